#pragma once

// The parts that the sounds are built from. They use nothing but the four basic operations, which give the
// same result everywhere; the maths library's sine and exponential do not.

#include <cstdint>
#include <vector>

namespace sounds {

constexpr int sample_rate = 22050;

/// Samples, with full scale at -1 and 1.
using Sound = std::vector<double>;

/// A sine that glides from one pitch towards another as it dies away.
struct Tone {
    double start = 0;  ///< seconds
    double hertz = 0;
    double final_hertz = hertz;
    double half_life = 0;  ///< seconds
    double level = 1;
};

/// A band of noise that dies away.
struct Burst {
    double start = 0;  ///< seconds
    double hertz = 0;
    double sharpness = 1;  ///< 1 is a hiss, 10 nearly a note
    double half_life = 0;  ///< seconds
    double level = 1;
};

/// The same run of random numbers for the same seed, which must not be 0.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    double between(double low, double high);

private:
    std::uint32_t state_;
};

Sound silence(double seconds);
void add(Sound& sound, const Tone& tone);
void add(Sound& sound, const Burst& burst, Noise& noise);

/// Rounds off the peaks, more so with more `drive`, which makes a sound fuller for the same peak.
void saturate(Sound& sound, double drive);
/// Brings both ends smoothly to zero, so that neither clicks.
void fade(Sound& sound, double in_seconds, double out_seconds);
/// Scales the sound so that its largest sample is `peak`.
void normalise(Sound& sound, double peak);

}  // namespace sounds
