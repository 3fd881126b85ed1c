/*
 * Parses the head of a RIFF WAVE file and decodes its samples, one frame at a time, to 16-bit
 * stereo. `open` takes over the stream, format and data size only after every check has passed,
 * leaving the stream at the first sample. From there `readFrame` draws on `read`, which counts
 * `bytesLeft` down, and it stops for good at its first failure.
 */
#include "platform/media/wave_file.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "model/base/data_file.h"
#include "platform/little_endian.h"

namespace dunmarch {
namespace {

constexpr std::uint32_t pcmFormatSize = 16;
constexpr int lowestRate = 1'000;
constexpr int highestRate = 384'000;
// Behind the "RIFF" tag, a size of four bytes and the "WAVE" tag.
constexpr std::streamoff firstChunk = 12;
// Two channels of 32 bits, the most that `isPlayable` admits; `readFrame` relies on this for its
// buffer.
constexpr std::size_t largestFrame = 2 * 4;

std::string readTag(std::istream& in) {
    std::string tag(4, '\0');
    in.read(tag.data(), std::ssize(tag));
    return tag;
}

/// Leaves the stream at the chunk's content and gives its size.
std::optional<std::uint32_t> findChunk(std::istream& in, std::string_view wanted) {
    // Each search starts over at the first chunk, so the chunks may stand in any order. The state
    // is cleared first because a failed stream does not seek.
    in.clear();
    in.seekg(firstChunk);
    while (true) {
        const std::string tag = readTag(in);
        const auto size = readLittleEndian<std::uint32_t>(in);
        if (!in) return std::nullopt;
        if (tag == wanted) return size;
        // Chunks are padded to an even length: a size of 5 skips 6 bytes. The sum is made in the
        // wider type, so the largest size does not wrap round.
        in.ignore(std::streamsize{size} + size % 2);
    }
}

WaveResult readFormat(std::istream& in, WaveFormat& format) {
    // A missing chunk counts as size 0 and is rejected like one that is too short.
    if (findChunk(in, "fmt ").value_or(0) < pcmFormatSize) return WaveResult::NotWave;
    format.tag = readLittleEndian<std::uint16_t>(in);
    format.channels = readLittleEndian<std::uint16_t>(in);
    format.samplesPerSecond = static_cast<int>(readLittleEndian<std::uint32_t>(in));
    format.averageBytesPerSecond = static_cast<int>(readLittleEndian<std::uint32_t>(in));
    format.blockAlign = readLittleEndian<std::uint16_t>(in);
    format.bitsPerSample = readLittleEndian<std::uint16_t>(in);
    if (!in) return WaveResult::CannotReadFormat;
    if (format.tag == WaveFormat::pcmTag) return WaveResult::Success;

    // The count follows the common part whatever size the chunk gives.
    const auto extraSize = readLittleEndian<std::uint16_t>(in);
    if (!in) return WaveResult::CannotReadFormat;
    format.extra.resize(extraSize);
    in.read(format.extra.data(), extraSize);
    return in ? WaveResult::Success : WaveResult::NotWave;
}

}  // namespace

bool WaveFormat::isPlayable() const {
    // A rate too large for `int` has become negative and fails the lower bound. The default
    // format, with no channels, is not playable either, so a closed file gives no frames.
    return tag == pcmTag && (channels == 1 || channels == 2) && samplesPerSecond >= lowestRate &&
           samplesPerSecond <= highestRate &&
           (bitsPerSample == 8 || bitsPerSample == 16 || bitsPerSample == 24 || bitsPerSample == 32);
}

WaveResult WaveFile::open(std::unique_ptr<std::istream> stream) {
    *this = {};
    if (!stream || !*stream) return WaveResult::CannotOpen;
    // The operands run in order: the first tag is read, then four bytes are skipped to reach the
    // second.
    if (readTag(*stream) != "RIFF" || readTag(stream->ignore(4)) != "WAVE") return WaveResult::NotWave;

    WaveFormat format;
    if (const WaveResult result = readFormat(*stream, format); result != WaveResult::Success) return result;
    const auto dataSize = findChunk(*stream, "data");
    if (!dataSize) return WaveResult::NoDataChunk;

    in = std::move(stream);
    waveFormat = std::move(format);
    bytesLeft = *dataSize;
    return WaveResult::Success;
}

WaveResult WaveFile::open(std::string_view path) {
    return open(std::make_unique<std::ifstream>(openDataFile(path)));
}

WaveRead WaveFile::read(std::span<char> buffer) {
    if (!in) return {};
    const std::uint32_t count = std::min<std::uint32_t>(static_cast<std::uint32_t>(buffer.size()), bytesLeft);
    bytesLeft -= count;
    in->read(buffer.data(), count);
    // A short read reports no bytes, even if some arrived.
    if (in->gcount() != std::streamsize{count}) return {.result = WaveResult::DataEndedEarly};
    return {.bytes = count};
}

std::optional<StereoFrame> WaveFile::readFrame() {
    if (failure != WaveResult::Success || !waveFormat.isPlayable()) return std::nullopt;
    const std::size_t sampleBytes = waveFormat.bitsPerSample / 8;
    std::array<char, largestFrame> bytes{};
    const std::span<char> frame(bytes.data(), waveFormat.channels * sampleBytes);
    const WaveRead got = read(frame);
    failure = got.result;
    // An incomplete last frame is dropped without a failure: 6 bytes of 16-bit stereo give one
    // frame, and the other 2 bytes are discarded.
    if (got.bytes < frame.size()) return std::nullopt;

    // Samples of 8 bits are unsigned; all longer ones are signed, and only their upper 16 bits are kept.
    const auto sample = [&](std::size_t channel) {
        const auto* first = reinterpret_cast<const unsigned char*>(frame.data()) + channel * sampleBytes;
        // Moves the middle to zero and widens: 0 becomes -32,768, 128 becomes 0 and 255 becomes
        // 32,512.
        if (sampleBytes == 1) return static_cast<std::int16_t>((first[0] - 128) * 256);
        // The last two bytes are the highest: the 24-bit sample 12 34 56 (hexadecimal, as stored)
        // becomes 0x5634.
        return static_cast<std::int16_t>(first[sampleBytes - 2] | first[sampleBytes - 1] << 8);
    };
    const std::int16_t left = sample(0);
    return StereoFrame{left, waveFormat.channels == 2 ? sample(1) : left};
}

}  // namespace dunmarch
