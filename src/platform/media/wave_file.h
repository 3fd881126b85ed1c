#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace dunmarch {

/// What opening or reading a wave file came to.
enum class WaveResult {
    Success = 0,
    CannotOpen = 0xE100,
    /// Not a RIFF WAVE file, or one with a malformed format.
    NotWave = 0xE101,
    CannotReadFormat = 0xE102,
    /// The file ends before the sample data that it announces.
    DataEndedEarly = 0xE103,
    NoDataChunk = -1,
};

/// The format chunk as it stands in the file.
struct WaveFormat {
    static constexpr int pcmTag = 1;

    int tag = pcmTag;
    int channels = 0;
    int samplesPerSecond = 0;
    int averageBytesPerSecond = 0;
    int blockAlign = 0;
    int bitsPerSample = 0;
    /// The bytes that a format other than PCM adds.
    std::string extra;

    /// PCM, mono or stereo, of 8, 16, 24 or 32 bits, at a rate that a sound card knows: what `readFrame` decodes.
    bool isPlayable() const;
};

/// One moment of sound, as 16-bit values.
struct StereoFrame {
    std::int16_t left = 0;
    std::int16_t right = 0;

    bool operator==(const StereoFrame&) const = default;
};

struct WaveRead {
    WaveResult result = WaveResult::Success;
    /// 0 at the end of the data, and after any failure.
    std::size_t bytes = 0;
};

/// Reads the sample data of a RIFF WAVE file as they are needed.
class WaveFile {
public:
    /// Parses the head of the file and positions the reading at its first sample. Whatever fails leaves it closed.
    WaveResult open(std::unique_ptr<std::istream> stream);
    /// A data file, found as `openDataFile` finds it.
    WaveResult open(std::string_view path);
    bool isOpen() const { return in != nullptr; }

    const WaveFormat& format() const { return waveFormat; }
    /// Up to the size of `buffer`, never more than the data that remain.
    WaveRead read(std::span<char> buffer);
    /// Nothing at the end of the data, after a failed read, or in a format that is not playable.
    std::optional<StereoFrame> readFrame();
    /// The first failure of `readFrame`, or success.
    WaveResult readFailure() const { return failure; }

private:
    std::unique_ptr<std::istream> in;
    WaveFormat waveFormat;
    std::uint32_t bytesLeft = 0;
    WaveResult failure = WaveResult::Success;
};

}  // namespace dunmarch
