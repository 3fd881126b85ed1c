#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>

namespace dunmarch {

struct WaveFormat {
    int channels = 0;
    int samplesPerSecond = 0;
    int bitsPerSample = 0;
};

/// One moment of sound, as 16-bit values.
struct StereoFrame {
    std::int16_t left = 0;
    std::int16_t right = 0;

    bool operator==(const StereoFrame&) const = default;
};

/// Reads the samples of a RIFF WAVE file as they are needed: PCM, mono or stereo, of 8, 16, 24 or 32 bits.
class WaveFile {
public:
    /// Nothing when the stream holds no such file, or one with an impossible format.
    static std::optional<WaveFile> open(std::unique_ptr<std::istream> stream);

    const WaveFormat& format() const { return waveFormat; }
    /// Nothing at the end of the data, or of a file that was cut short.
    std::optional<StereoFrame> read();

private:
    WaveFile() = default;
    std::int16_t readSample();

    std::unique_ptr<std::istream> in;
    WaveFormat waveFormat;
    std::uint32_t framesLeft = 0;
};

}  // namespace dunmarch
