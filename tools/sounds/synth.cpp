#include "tools/sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace sounds {
namespace {

/// Even a struck thing takes a moment to speak; without it every note would start with a tick.
constexpr double attack_seconds = 0.001;

std::size_t samples_in(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sample_rate));
}

/// The sine of a fraction of a full turn, from 0 to 1, by its power series.
double sine(double turn) {
    constexpr int highest_power = 19;
    const double x = (0.5 - turn) * 2 * std::numbers::pi;
    double term = x;
    double sum = x;
    for (int power = 3; power <= highest_power; power += 2) {
        term *= -x * x / (power * (power - 1));
        sum += term;
    }
    return sum;
}

/// What is left after one sample of something that halves in the given time.
double decay(double half_life) { return 1 - std::numbers::ln2 / (half_life * sample_rate); }

/// An S-curve that climbs from 0 to 1 in the given time, and stays there.
double ramp(std::size_t sample, double seconds) {
    const double x = std::min(1.0, static_cast<double>(sample) / (seconds * sample_rate));
    return x * x * (3 - 2 * x);
}

/// Mixes in the samples that `next` gives, as something struck at `start`.
void strike(Sound& sound, double start, double half_life, double level, auto next) {
    const std::size_t first = samples_in(start);
    for (std::size_t i = first; i < sound.size(); ++i) {
        sound[i] += next() * level * ramp(i - first, attack_seconds);
        level *= decay(half_life);
    }
}

}  // namespace

double Noise::between(double low, double high) {
    // A 32-bit xorshift.
    state_ ^= state_ << 13U;
    state_ ^= state_ >> 17U;
    state_ ^= state_ << 5U;
    return low + (high - low) * state_ / std::numeric_limits<std::uint32_t>::max();
}

Sound silence(double seconds) { return Sound(samples_in(seconds)); }

void add(Sound& sound, const Tone& tone) {
    double turn = 0;
    double bend = tone.hertz - tone.final_hertz;
    strike(sound, tone.start, tone.half_life, tone.level, [&] {
        turn += (tone.final_hertz + bend) / sample_rate;
        if (turn >= 1) turn -= 1;
        bend *= decay(tone.half_life);
        return sine(turn);
    });
}

void add(Sound& sound, const Burst& burst, Noise& noise) {
    // A state-variable filter, which stays stable up to about a sixth of the sample rate.
    const double tuning = 2 * sine(burst.hertz / (2 * sample_rate));
    double low = 0;
    double band = 0;
    strike(sound, burst.start, burst.half_life, burst.level, [&] {
        low += tuning * band;
        band += tuning * (noise.between(-1, 1) - low - band / burst.sharpness);
        return band;
    });
}

void saturate(Sound& sound, double drive) {
    normalise(sound, drive);
    for (double& sample : sound) sample /= 1 + std::abs(sample);
}

void fade(Sound& sound, double in_seconds, double out_seconds) {
    for (std::size_t i = 0; i < sound.size(); ++i)
        sound[i] *= ramp(i, in_seconds) * ramp(sound.size() - 1 - i, out_seconds);
}

void normalise(Sound& sound, double peak) {
    double largest = 0;
    for (const double sample : sound) largest = std::max(largest, std::abs(sample));
    for (double& sample : sound) sample *= peak / largest;
}

}  // namespace sounds
