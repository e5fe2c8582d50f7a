#include "tools/sounds/effects.h"

#include <array>
#include <span>

namespace sounds {
namespace {

/// The last touches. Each sound's drive and peak are chosen so that the four are about equally loud.
struct Finish {
    double drive = 0;
    double fade_in = 0.002;
    double fade_out = 0;
    double peak = 0;
};

Sound finished(Sound sound, const Finish& finish) {
    saturate(sound, finish.drive);
    fade(sound, finish.fade_in, finish.fade_out);
    normalise(sound, finish.peak);
    return sound;
}

/// One of the ways in which a piece of metal rings, relative to its lowest note.
struct Partial {
    double pitch;
    double half_life;
    double level;
};

/// Far from whole multiples, which is what makes a clang.
constexpr std::array<Partial, 6> iron_bars{{{1, 1, 0.5},
                                            {1.47, 0.9, 0.45},
                                            {2.76, 0.8, 0.4},
                                            {4.09, 0.6, 0.3},
                                            {5.4, 0.5, 0.22},
                                            {8.93, 0.3, 0.15}}};

/// The second is a shade above the first, so that the note shimmers.
constexpr std::array<Partial, 6> bell{
    {{1, 1, 1}, {1.006, 1, 0.3}, {2, 0.7, 0.5}, {3, 0.5, 0.3}, {4.2, 0.3, 0.2}, {5.4, 0.2, 0.1}}};

void ring(Sound& sound, std::span<const Partial> metal, const Tone& note) {
    for (const Partial& partial : metal) {
        add(sound, Tone{.start = note.start,
                        .hertz = note.hertz * partial.pitch,
                        .half_life = note.half_life * partial.half_life,
                        .level = note.level * partial.level});
    }
}

}  // namespace

Sound slam() {
    Sound sound = silence(0.55);
    Noise noise(0x51A3B00F);
    const auto hit = [&](double start, double level) {
        add(sound, Tone{.start = start, .hertz = 170, .final_hertz = 55, .half_life = 0.04, .level = level});
        add(sound, Burst{.start = start, .hertz = 1500, .half_life = 0.014, .level = 2.5 * level}, noise);
        ring(sound, iron_bars, {.start = start, .hertz = 233, .half_life = 0.085, .level = 0.8 * level});
    };
    hit(0, 1);
    hit(0.11, 0.35);  // it bounces once
    return finished(sound, {.drive = 2, .fade_out = 0.15, .peak = 0.85});
}

Sound scrape() {
    constexpr double length = 0.28;  // the 17 frames of a push
    Sound sound = silence(length);
    Noise noise(0x5C4A9E11);
    add(sound, Burst{.hertz = 150, .sharpness = 3, .half_life = 1, .level = 1.2}, noise);

    // Stone sticks and slips: a quick, uneven run of small catches, duller as the row comes to rest.
    double start = 0;
    while (start < length) {
        const double hertz = noise.between(450, 800) * (1 - start);
        const double level = noise.between(0.6, 1.4);
        add(sound, Burst{.start = start, .hertz = hertz, .sharpness = 3, .half_life = 0.007, .level = level},
            noise);
        add(sound,
            Burst{.start = start, .hertz = 2300, .sharpness = 2, .half_life = 0.004, .level = level / 4},
            noise);
        start += noise.between(0.007, 0.017);
    }
    return finished(sound, {.drive = 1, .fade_in = 0.015, .fade_out = 0.06, .peak = 0.65});
}

Sound crunch() {
    constexpr double length = 0.5;
    Sound sound = silence(length);
    Noise noise(0xC4A7C3ED);
    add(sound, Tone{.hertz = 220, .final_hertz = 60, .half_life = 0.05, .level = 0.6});
    add(sound, Burst{.hertz = 600, .half_life = 0.07, .level = 1.5}, noise);

    // Cracks, thick at first, then thinning out into crumbs.
    double start = 0;
    while (start < length) {
        const double left = 1 - start / length;
        const double hertz = noise.between(700, 3000);
        const double level = noise.between(0.6, 1.8) * left * left;
        add(sound, Burst{.start = start, .hertz = hertz, .sharpness = 3, .half_life = 0.005, .level = level},
            noise);
        start += noise.between(0.006, 0.022) + start / 10;
    }
    return finished(sound, {.drive = 2.5, .fade_out = 0.08, .peak = 0.85});
}

Sound warning() {
    // Two notes a tritone apart, in turn like an alarm.
    constexpr double a4 = 440;
    constexpr double e_flat5 = 622.25;
    constexpr double beat = 0.14;
    Sound sound = silence(0.9);
    ring(sound, bell, {.start = 0, .hertz = a4, .half_life = 0.06});
    ring(sound, bell, {.start = beat, .hertz = e_flat5, .half_life = 0.06});
    ring(sound, bell, {.start = 2 * beat, .hertz = a4, .half_life = 0.06});
    ring(sound, bell, {.start = 3 * beat, .hertz = e_flat5, .half_life = 0.12});
    return finished(sound, {.drive = 0.3, .fade_out = 0.2, .peak = 0.6});
}

}  // namespace sounds
