/*
 * Reads and writes bitmap files. Reading goes from the header through the colour table to the
 * rows, in one pass over the stream, so each step must leave it exactly where the next begins.
 * `Dib` decodes the plain kinds itself; `loadBitmap` looks at the header first and leaves the
 * other kinds to Qt. Sizes are checked before memory is taken for the pixels, since a damaged
 * header can claim anything.
 */
#include "platform/drawing/dib.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "model/base/data_file.h"
#include "platform/little_endian.h"
#include "platform/safe_file.h"

namespace dunmarch {
namespace {

// The letters "BM" as a little-endian word, 0x4D42.
constexpr std::uint16_t bitmapType = 'B' | 'M' << 8;
constexpr std::uint32_t fileHeaderSize = 14;
constexpr std::uint32_t infoHeaderSize = 40;
/// A small file of 1 bit a pixel must not ask for gigabytes.
constexpr std::int64_t maxPixels = 64 << 20;

using ColourTable = std::array<QRgb, 256>;

// Zero and nothing differ here: 24 bits is a supported depth without a colour table, while nothing
// marks a depth that `Dib` does not decode.
std::optional<std::uint32_t> colourCountForDepth(int depth) {
    if (depth == 1 || depth == 4 || depth == 8) return 1U << depth;
    if (depth == 24) return 0;
    return std::nullopt;
}

// Rows are padded to a multiple of 4 bytes. Three pixels of 24 bits are 72 bits: (72 + 31) / 32 =
// 3 double words, so 12 bytes for 9 bytes of colour.
std::int64_t rowSize(std::int64_t width, int depth) {
    return (width * depth + 31) / 32 * 4;
}

struct Header {
    std::uint32_t pixelOffset = 0;
    std::uint32_t infoSize = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    int depth = 0;
    std::uint32_t compression = 0;
    std::uint32_t usedColours = 0;

    // A negative height means that the rows are stored from the top down, which `Dib::read` does
    // not handle.
    bool isPlain() const { return compression == 0 && colourCountForDepth(depth) && height > 0; }
};

std::optional<Header> readHeader(std::istream& in) {
    const auto word = [&] { return readLittleEndian<std::uint16_t>(in); };
    const auto doubleWord = [&] { return readLittleEndian<std::uint32_t>(in); };

    Header header;
    if (word() != bitmapType) return std::nullopt;
    in.ignore(8);  // The file's size and two reserved words.
    header.pixelOffset = doubleWord();
    header.infoSize = doubleWord();
    header.width = static_cast<std::int32_t>(doubleWord());
    header.height = static_cast<std::int32_t>(doubleWord());
    const int planes = word();
    header.depth = word();
    header.compression = doubleWord();
    in.ignore(12);  // The image's size and resolution.
    header.usedColours = doubleWord();
    doubleWord();  // How many of them are important.

    const std::int64_t pixels = header.width * std::abs(std::int64_t{header.height});
    // A failed stream stays failed, so one test after the last field is enough. The product is 64
    // bits wide and cannot overflow; a negative width makes it negative and is refused here,
    // whereas a negative height passes.
    if (!in || planes != 1 || header.infoSize < infoHeaderSize || pixels <= 0 || pixels > maxPixels)
        return std::nullopt;
    return header;
}

/// Leaves the stream at the first row. Colours that the file does not define are black.
ColourTable readColourTable(std::istream& in, const Header& header) {
    const std::uint32_t fullCount = colourCountForDepth(header.depth).value_or(0);
    // A count of 0 stands for the full table. A larger count is cut to what the depth can address,
    // which also keeps the loop below within the array.
    const std::uint32_t colourCount = header.usedColours == 0 ? fullCount : std::min(header.usedColours, fullCount);

    ColourTable colours;
    colours.fill(qRgb(0, 0, 0));
    // Skips what a longer header has beyond the 40 bytes already read. `readHeader` refuses
    // shorter ones, so the unsigned difference cannot wrap round.
    in.ignore(header.infoSize - infoHeaderSize);
    // An entry is blue, green, red and a spare byte, which read as a little-endian number has the
    // layout of `QRgb`. Combining it with black makes the alpha 255.
    for (std::uint32_t i = 0; i < colourCount; ++i) colours[i] |= readLittleEndian<std::uint32_t>(in);

    // With 256 colours and a 40-byte header the table ends at 14 + 40 + 1024 = 1078; if the pixels
    // start at 1100, 22 bytes are skipped.
    const std::int64_t tableEnd = std::int64_t{fileHeaderSize} + header.infoSize + 4 * colourCount;
    if (header.pixelOffset > tableEnd) in.ignore(header.pixelOffset - tableEnd);
    return colours;
}

void decodeRow(const uchar* row, int depth, const ColourTable& colours, QRgb* pixels, int width) {
    if (depth == 24) {
        for (int x = 0; x < width; ++x, row += 3) pixels[x] = qRgb(row[2], row[1], row[0]);
        return;
    }
    for (int x = 0; x < width; ++x) {
        const int bit = x * depth;
        // The leftmost pixel is in the highest bits. At 4 bits, x = 0 shifts its byte by 4 and x =
        // 1 by 0, and the mask 15 keeps one half of the byte.
        pixels[x] = colours[row[bit / 8] >> (8 - depth - bit % 8) & ((1 << depth) - 1)];
    }
}

}  // namespace

Dib::Dib(std::string_view path) {
    std::ifstream file = openDataFile(path);
    read(file);
}

bool Dib::read(std::istream& in) {
    pixels = {};
    const auto header = readHeader(in);
    if (!header || !header->isPlain()) return false;

    const ColourTable colours = readColourTable(in, *header);
    const std::int64_t rowBytes = rowSize(header->width, header->depth);
    if (rowBytes * header->height > bytesLeft(in)) return false;

    QImage picture(header->width, header->height, QImage::Format_RGB32);
    if (picture.isNull()) return false;
    std::vector<uchar> row(rowBytes);
    for (int y = header->height - 1; y >= 0; --y) {
        if (!in.read(reinterpret_cast<char*>(row.data()), rowBytes)) return false;
        decodeRow(row.data(), header->depth, colours, reinterpret_cast<QRgb*>(picture.scanLine(y)), header->width);
    }
    // Set only after the last row has been read, so that a failure on the way leaves the picture
    // empty rather than half filled.
    pixels = std::move(picture);
    return true;
}

bool Dib::write(std::ostream& out) const {
    if (empty()) return false;
    const auto word = [&](std::uint16_t value) { writeLittleEndian(out, value); };
    const auto doubleWord = [&](std::uint32_t value) { writeLittleEndian(out, value); };

    constexpr int depth = 24;
    constexpr std::uint32_t pixelOffset = fileHeaderSize + infoHeaderSize;
    std::vector<char> row(rowSize(width(), depth));
    const auto imageSize = static_cast<std::uint32_t>(row.size() * height());

    word(bitmapType);
    doubleWord(pixelOffset + imageSize);
    doubleWord(0);  // Reserved.
    doubleWord(pixelOffset);
    doubleWord(infoHeaderSize);
    doubleWord(width());
    doubleWord(height());
    word(1);  // Planes.
    word(depth);
    doubleWord(0);  // No compression.
    doubleWord(imageSize);
    for (int i = 0; i < 4; ++i) doubleWord(0);  // No resolution and no colour table.

    const QImage ordered = pixels.convertToFormat(QImage::Format_BGR888);
    for (int y = height() - 1; y >= 0; --y) {
        // Only the colour bytes are replaced; the padding at the end of `row` keeps the zeros it
        // was made with.
        std::copy_n(ordered.constScanLine(y), 3 * width(), row.begin());
        out.write(row.data(), std::ssize(row));
    }
    return out.good();
}

bool Dib::save(std::string_view path) const {
    return writeFileSafely(path, [this](std::ostream& out) { return write(out); }) == WriteResult::Written;
}

QImage loadBitmap(std::string_view path) {
    const auto found = findDataFile(path);
    std::ifstream file = openDataFile(path);
    const auto header = readHeader(file);
    if (!found || !header) return {};
    // Qt reads more kinds, but takes a file that was cut short for a whole one.
    if (header->isPlain()) return Dib(path).image();
    // Converted because the blits count on 4 bytes a pixel, whatever format Qt chose for the file.
    return QImage(QString::fromStdString(found->string()), "BMP").convertToFormat(QImage::Format_RGB32);
}

}  // namespace dunmarch
