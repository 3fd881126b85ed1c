#include "platform/media/wave_file.h"

#include <string>
#include <string_view>

#include "platform/little_endian.h"

namespace dunmarch {
namespace {

constexpr int pcmTag = 1;
constexpr std::uint32_t pcmFormatSize = 16;
constexpr std::uint32_t lowestRate = 1'000;
constexpr std::uint32_t highestRate = 384'000;
constexpr std::streamoff firstChunk = 12;

std::string readTag(std::istream& in) {
    std::string tag(4, '\0');
    in.read(tag.data(), std::ssize(tag));
    return tag;
}

/// Leaves the stream at the chunk's content and gives its size.
std::optional<std::uint32_t> findChunk(std::istream& in, std::string_view wanted) {
    in.seekg(firstChunk);
    while (true) {
        const std::string tag = readTag(in);
        const auto size = readLittleEndian<std::uint32_t>(in);
        if (!in) return std::nullopt;
        if (tag == wanted) return size;
        in.ignore(std::streamsize{size} + size % 2);
    }
}

std::optional<WaveFormat> readFormat(std::istream& in) {
    if (findChunk(in, "fmt ").value_or(0) < pcmFormatSize) return std::nullopt;
    const int tag = readLittleEndian<std::uint16_t>(in);
    const int channels = readLittleEndian<std::uint16_t>(in);
    const auto rate = readLittleEndian<std::uint32_t>(in);
    in.ignore(6);  // The bytes of a second and of a frame, which follow from the rest.
    const int bits = readLittleEndian<std::uint16_t>(in);

    const bool playable = tag == pcmTag && (channels == 1 || channels == 2) && rate >= lowestRate &&
                          rate <= highestRate && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    if (!in || !playable) return std::nullopt;
    return WaveFormat{.channels = channels, .samplesPerSecond = static_cast<int>(rate), .bitsPerSample = bits};
}

}  // namespace

std::optional<WaveFile> WaveFile::open(std::unique_ptr<std::istream> stream) {
    if (readTag(*stream) != "RIFF" || readTag(stream->ignore(4)) != "WAVE") return std::nullopt;
    const auto format = readFormat(*stream);
    if (!format) return std::nullopt;
    const auto dataSize = findChunk(*stream, "data");
    if (!dataSize) return std::nullopt;

    WaveFile file;
    file.in = std::move(stream);
    file.waveFormat = *format;
    file.framesLeft = *dataSize / (format->channels * format->bitsPerSample / 8);
    return file;
}

std::optional<StereoFrame> WaveFile::read() {
    if (framesLeft == 0) return std::nullopt;
    --framesLeft;
    const std::int16_t left = readSample();
    const std::int16_t right = waveFormat.channels == 2 ? readSample() : left;
    if (!*in) return std::nullopt;
    return StereoFrame{left, right};
}

std::int16_t WaveFile::readSample() {
    // Samples of 8 bits are unsigned; all longer ones are signed, and only their upper 16 bits are kept.
    if (waveFormat.bitsPerSample == 8) return static_cast<std::int16_t>((in->get() - 128) * 256);
    for (int bits = waveFormat.bitsPerSample; bits > 16; bits -= 8) in->get();
    return static_cast<std::int16_t>(readLittleEndian<std::uint16_t>(*in));
}

}  // namespace dunmarch
