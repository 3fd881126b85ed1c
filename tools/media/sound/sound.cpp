/*
 * Builds mono sounds as vectors of samples and writes them out as 16-bit WAV files. A Curve is
 * evaluated at the time of each sample, to make a wave, move a pitch or shape a level. The mixing,
 * filtering and echo steps change the samples in place and return the same object, so calls chain
 * and their order is audible. Saving works on a copy, which is filtered and trimmed before its
 * level is measured, so that the gain fits what is really written.
 */
#include "media/sound/sound.h"

#include "common/sheet.h"
#include "media/riff.h"

namespace dunmarch::art {
namespace {

// As the sharpness of a filter this is one over the root of two, the greatest value that gives no
// bump at the cutoff.
constexpr double flatResponse = std::numbers::sqrt2 / 2;
constexpr double lowestPitch = 45;
constexpr double highestPitch = 5200;
// Two sounds with this peak add up to full scale at most.
constexpr double peakLimit = 0.5;

// Fractions of a sample are cut off: 0.0371 s gives 818.06, thus 818 samples. The time must not be
// negative.
std::size_t sampleCount(double seconds) {
    return static_cast<std::size_t>(seconds * Sound::sampleRate);
}
double timeOf(std::size_t sample) {
    return static_cast<double>(sample) / Sound::sampleRate;
}

// Samples must lie within -1 to 1 to fit 16 bits. The peak limit in save sees to that: 0.5 becomes
// 16384.
QByteArray waveFile(const std::vector<double>& samples) {
    constexpr int pcm = 1, channels = 1, bytesPerSample = 2;
    const QByteArray format = riff::fields<quint16>({pcm, channels}) +
                              riff::fields<quint32>({Sound::sampleRate, Sound::sampleRate * bytesPerSample}) +
                              riff::fields<quint16>({bytesPerSample, 8 * bytesPerSample});
    QByteArray data;
    for (const double sample : samples) data += riff::fields<qint16>({std::lround(sample * 32767)});
    return riff::file("WAVE", riff::chunk("fmt ", format) + riff::chunk("data", data));
}

}  // namespace

Curve steady(double value) {
    return [=](double) { return value; };
}

// After `seconds` a share of 1/e, about 37%, of the distance is left. From 190 to 330 in 0.05 s,
// the value at 0.05 s is about 278.
Curve glide(double from, double to, double seconds) {
    return [=](double time) { return to + (from - to) * std::exp(-time / seconds); };
}

// Both branches give 1 at the time `attack`, so the level does not jump there.
Curve strike(double attack, double decay) {
    return [=](double time) { return time < attack ? time / attack : std::exp((attack - time) / decay); };
}

// The second ease has its bounds reversed, so it falls from 1 at `peak` to 0 at `end`. The clamp
// in ease keeps it at 1 before the peak.
Curve swell(double peak, double end) {
    return [=](double time) { return ease(0, peak, time) * ease(end, peak, time); };
}

Sound::Sound(double seconds, const Curve& wave) : samples(sampleCount(seconds)) {
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = wave(timeOf(i));
}

// Draws once for every sample, so a change of length also changes what later users of the same
// dice get.
Sound Sound::noise(double seconds, Dice& dice) {
    return {seconds, [&](double) { return dice.between(-1, 1); }};
}

Sound Sound::tone(double seconds, const Curve& pitch, const std::vector<double>& harmonics) {
    double phase = 0;
    return {seconds, [&](double time) {
                // The phase is summed step by step because the pitch may move; multiplying the
                // pitch by the time would make the phase jump. This relies on the constructor
                // asking for each sample once, in order.
                phase += fullTurn * pitch(time) / sampleRate;
                double sum = 0;
                for (int multiple = 1; const double strength : harmonics)
                    sum += strength * std::sin(multiple++ * phase);
                return sum;
            }};
}

Sound& Sound::add(const Sound& other, double start, double gain) {
    const std::size_t offset = sampleCount(start);
    samples.resize(std::max(samples.size(), offset + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) samples[offset + i] += gain * other.samples[i];
    return *this;
}

Sound& Sound::shape(const Curve& envelope) {
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= envelope(timeOf(i));
    return *this;
}

Sound& Sound::lowPass(const Curve& cutoff) {
    return filter(Band::Low, cutoff, flatResponse);
}

Sound& Sound::bandPass(const Curve& centre, double sharpness) {
    return filter(Band::Middle, centre, sharpness);
}

// A state-variable filter with trapezoidal integrators: it stays stable however fast its frequency moves.
Sound& Sound::filter(Band band, const Curve& frequency, double sharpness) {
    const double damping = 1 / sharpness;
    double middleState = 0;
    double lowState = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The tangent makes up for the filter's distortion of high frequencies. The frequency must
        // stay below half the sample rate, 11025 Hz, where the tangent has its pole.
        const double rate = std::tan(std::numbers::pi * frequency(timeOf(i)) / sampleRate);
        const double middle = (middleState + rate * (samples[i] - lowState)) / (1 + rate * (rate + damping));
        const double low = lowState + rate * middle;
        const double high = samples[i] - damping * middle - low;
        middleState = 2 * middle - middleState;
        lowState = 2 * low - lowState;
        samples[i] = band == Band::Low ? low : band == Band::Middle ? middle : high;
    }
    return *this;
}

// Needs a sample other than zero, as the gain is the reciprocal of the peak.
Sound& Sound::normalize() {
    return shape(steady(1 / peak()));
}

Sound& Sound::reverberate(double amount, double seconds) {
    constexpr double dulling = 0.55;
    // The room for the tail comes before the copy, so the loops below run on through silence while
    // the echo dies away.
    samples.resize(samples.size() + sampleCount(seconds));
    const std::vector<double> dry = samples;
    for (const double delay : {0.0371, 0.0457, 0.0593, 0.0719, 0.0893, 0.1087}) {
        // Each pass through the line takes `delay` seconds, so the feedback multiplies up to
        // 0.001, or -60 dB, after `seconds`. A delay of 0.0371 in 0.9 s gives about 0.75.
        const double feedback = std::pow(0.001, delay / seconds);
        std::vector<double> line(sampleCount(delay));
        double echo = 0;
        for (std::size_t i = 0; i < dry.size(); ++i) {
            // The line is a ring: this slot still holds what was written one delay ago, and must
            // be read before it is overwritten.
            double& delayed = line[i % line.size()];
            // A simple low pass within the loop, so the high notes of the echo fade sooner than
            // the low ones.
            echo = dulling * echo + (1 - dulling) * delayed;
            delayed = dry[i] + feedback * echo;
            samples[i] += amount * echo;
        }
    }
    return *this;
}

void Sound::save(const QString& name, double loudness) const {
    Sound master = *this;
    master.filter(Band::High, steady(lowestPitch), flatResponse).lowPass(steady(highestPitch)).trimSilence();

    // The smaller gain wins. At -20 dB the target is 0.1: a loudest level of 0.25 asks for 0.4, a
    // peak of 1 allows 0.5, and the result is 0.4.
    const double gain = std::min(std::pow(10, loudness / 20) / master.loudestLevel(), peakLimit / master.peak());
    const double end = timeOf(master.samples.size());
    // The fades come after trimming, since trimming moves the end that the last 0.08 s lead down
    // to.
    master.shape([=](double time) { return gain * ease(0, 0.002, time) * ease(end, end - 0.08, time); });
    writeFile("Media/" + name + ".wav", waveFile(master.samples));
}

void Sound::trimSilence() {
    // The limit is 0.5% of the peak, so the loop stops at the loudest sample at the latest. There
    // must be at least one sample.
    const double audible = peak() / 200;
    while (std::abs(samples.back()) < audible) samples.pop_back();
}

double Sound::peak() const {
    double greatest = 0;
    for (const double sample : samples) greatest = std::max(greatest, std::abs(sample));
    return greatest;
}

// The greatest root mean square over a fifth of a second, which is about how the ear judges a short sound.
double Sound::loudestLevel() const {
    const std::size_t window = sampleCount(0.2);
    double energy = 0;
    double greatest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        // The sum slides along: the newest square comes in and the one that leaves the window goes
        // out, so one pass is enough.
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        greatest = std::max(greatest, energy);
    }
    // A sound shorter than the window is still divided by the whole window, and so counts as
    // quieter.
    return std::sqrt(greatest / static_cast<double>(window));
}

}  // namespace dunmarch::art
