#include <vector>

#include "media/media.h"
#include "media/sound/sound.h"

// A picture stays up for as long as its tune plays, so the tunes are only a few bars.

namespace dunmarch::art {
namespace {

constexpr double loudness = -20;

/// MIDI note numbers.
// clang-format off
enum Pitch {
    G2 = 43, A2 = 45, Bb2,
    C3 = 48, D3 = 50, E3 = 52, F3, G3 = 55, A3 = 57, Bb3,
    C4 = 60, D4 = 62, E4 = 64, F4, Fs4, G4, A4 = 69, B4 = 71,
    C5, D5 = 74,
};
// clang-format on

/// Notes that sound together: the melody first, then its harmony, and the bass last.
struct Chord {
    double beats;
    std::vector<Pitch> notes;
};

double frequency(Pitch note) {
    return 440 * std::exp2((note - A4) / 12.0);
}

/// Two mellow horns in unison, which open up after the attack.
Sound horns(Pitch note, double seconds) {
    constexpr double release = 0.16;
    const double pitch = frequency(note);
    Sound sound;
    for (const double tuning : {0.999, 1.0015}) {
        const Curve lipped = [=](double time) {
            return glide(0.985 * pitch, pitch, 0.03)(time) * (tuning + 0.0015 * std::sin(fullTurn * 5 * tuning * time));
        };
        sound.add(Sound::tone(seconds + release, lipped, {1, 0.7, 0.5, 0.32, 0.2, 0.12, 0.06}), 0,
                  tuning < 1 ? 1 : 0.4);
    }
    return sound.lowPass(glide(pitch, 3.2 * pitch, 0.06))
        .shape([=](double time) {
            return ease(0, 0.05, time) * glide(1, 0.7, 0.4)(time) * ease(seconds + release, 0.75 * seconds, time);
        })
        .normalize();
}

Sound kettledrum(Pitch note) {
    Sound sound;
    for (const double partial : {1.0, 1.5, 1.98, 2.44}) {
        sound.add(Sound::tone(1.6, steady(frequency(note) * partial)).shape(strike(0.004, 0.3 / partial)), 0,
                  1 / partial);
    }
    return sound.normalize();
}

/// The drum marks every chord that has a harmony.
Sound play(double beatsPerMinute, const std::vector<Chord>& chords) {
    Sound tune;
    double time = 0;
    for (const Chord& chord : chords) {
        const double seconds = chord.beats * 60 / beatsPerMinute;
        for (const Pitch note : chord.notes)
            tune.add(horns(note, seconds), time, note == chord.notes.front() ? 1 : 0.42);
        if (chord.notes.size() > 1) tune.add(kettledrum(chord.notes.back()), time, 0.7);
        time += seconds;
    }
    return tune.reverberate(0.13, 1.4);
}

}  // namespace

void writeMusic() {
    play(132, {{0.75, {D4}}, {0.25, {D4}}, {1, {A4, F4, D3}}, {1, {G4, E4, C3}}, {2, {A4, Fs4, D4, D3}}})
        .save("cover", loudness);

    play(116, {{0.5, {G3}},
               {0.5, {C4}},
               {1.5, {E4, G3, C3}},
               {0.5, {G4}},
               {1, {A4, C4, F3}},
               {1, {B4, D4, G2}},
               {3, {C5, G4, E4, C3}}})
        .save("avictory", loudness);

    play(116, {{0.75, {D4}},
               {0.25, {A3}},
               {1, {D4, A3, D3}},
               {1, {F4, D4, Bb2}},
               {0.5, {G4, E4, C3}},
               {0.5, {A4}},
               {1, {C5, G4, C3}},
               {3, {D5, A4, Fs4, D3}}})
        .save("xvictory", loudness);

    // It ends on a bare fifth, neither major nor minor.
    play(84, {{1, {A4}}, {1, {F4, A3, D3}}, {1, {G4, Bb3, G2}}, {2.5, {E4, A3, E3, A2}}})
        .save("nvictory", loudness - 2);
}

}  // namespace dunmarch::art
