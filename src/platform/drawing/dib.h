#pragma once

#include <QImage>
#include <istream>
#include <ostream>
#include <string_view>

namespace dunmarch {

/// A picture as a `.bmp` file holds it. It reads uncompressed bottom-up files of 1, 4, 8 or 24 bits and writes 24 bits.
class Dib {
public:
    Dib() = default;
    /// Empty when the data file is missing or unreadable.
    explicit Dib(std::string_view path);
    explicit Dib(const QImage& picture) : pixels(picture.convertToFormat(QImage::Format_RGB32)) {}

    /// Any failure leaves the picture empty.
    bool read(std::istream& in);
    bool write(std::ostream& out) const;
    /// A failure leaves a former file of that name whole.
    bool save(std::string_view path) const;

    bool empty() const { return pixels.isNull(); }
    int width() const { return pixels.width(); }
    int height() const { return pixels.height(); }
    const QImage& image() const { return pixels; }

private:
    QImage pixels;
};

/// Reads a `.bmp` data file, also of the kinds that `Dib` rejects. Null when it is missing or damaged.
QImage loadBitmap(std::string_view path);

}  // namespace dunmarch
