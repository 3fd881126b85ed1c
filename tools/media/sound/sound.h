#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "media/variation.h"

namespace dunmarch::art {

/// A value that changes with the time in seconds.
using Curve = std::function<double(double)>;

Curve steady(double value);
/// Starts at `from` and closes in on `to`, covering about two thirds of the way in `seconds`.
Curve glide(double from, double to, double seconds);
/// Rises from 0 to 1 in `attack` seconds, then dies away with the time constant `decay`.
Curve strike(double attack, double decay);
/// Rises from 0 to 1 at the time `peak`, and is back at 0 at the time `end`.
Curve swell(double peak, double end);

/// A mono sound under construction. Times are in seconds and pitches in hertz; the operations chain.
class Sound {
public:
    static constexpr int sampleRate = 22050;

    Sound() = default;
    Sound(double seconds, const Curve& wave);

    static Sound noise(double seconds, Dice& dice);
    /// A tone whose harmonics have the given strengths, the fundamental first.
    static Sound tone(double seconds, const Curve& pitch, const std::vector<double>& harmonics = {1});

    /// Mixes `other` in from the time `start`, growing as needed.
    Sound& add(const Sound& other, double start = 0, double gain = 1);
    Sound& shape(const Curve& envelope);
    Sound& lowPass(const Curve& cutoff);
    /// The greater `sharpness`, the more the result rings at the pitch `centre`.
    Sound& bandPass(const Curve& centre, double sharpness);
    /// Scales the greatest sample to 1.
    Sound& normalize();
    /// Adds the echo of open country, which dies away within about `seconds`.
    Sound& reverberate(double amount, double seconds);

    /// Writes "Media/<name>.wav", cleaned of rumble, hiss and end clicks. Its loudest moment has the level `loudness`
    /// (decibels below full scale), or less if the peaks would leave no room for other sounds played along with it.
    void save(const QString& name, double loudness) const;

private:
    enum class Band { Low, Middle, High };

    Sound& filter(Band band, const Curve& frequency, double sharpness);
    void trimSilence();
    double peak() const;
    double loudestLevel() const;

    std::vector<double> samples;
};

}  // namespace dunmarch::art
