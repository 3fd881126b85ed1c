/*
 * Copies and moves rectangles of 32-bit pixels row by row, straight in the pictures' memory. The
 * rectangles are cut to the pictures first, so the row loops need no bounds checks. Keying has two
 * halves: `keyedByCorner` turns the key colour into zero pixels once, and a keyed blit then looks
 * at nothing but the alpha.
 */
#include "platform/drawing/blit.h"

#include <cstdint>
#include <cstring>
#include <span>

namespace dunmarch {
namespace {

constexpr int bytesPerPixel = 4;

/// Alpha is 0 or 255, so a pixel's sign bit says whether it is drawn; spread over the pixel, that bit is its mask.
template <class Pixels>
void drawOpaquePixels(uchar* to, const uchar* from) {
    Pixels over;
    Pixels under;
    std::memcpy(&over, from, sizeof over);
    std::memcpy(&under, to, sizeof under);
    // The elements are signed, so the shift spreads the top bit: 0xFF204060 gives a mask of all
    // ones and replaces the target pixel, 0 gives 0 and keeps it.
    const Pixels mask = over >> 31;
    under = (over & mask) | (under & ~mask);
    std::memcpy(to, &under, sizeof under);
}

void drawKeyedRow(uchar* to, const uchar* from, int bytes) {
    using OnePixel = std::int32_t;
    using FourPixels = std::int32_t __attribute__((vector_size(16)));
    constexpr int stride = sizeof(FourPixels);

    int done = 0;
    // Four pixels at a time, then the rest singly: a row of 6 pixels (24 bytes) takes one wide
    // step and two single ones.
    for (; done + stride <= bytes; done += stride) drawOpaquePixels<FourPixels>(to + done, from + done);
    for (; done < bytes; done += bytesPerPixel) drawOpaquePixels<OnePixel>(to + done, from + done);
}

qsizetype offsetOf(const QImage& picture, QPoint point) {
    return point.y() * picture.bytesPerLine() + point.x() * bytesPerPixel;
}

}  // namespace

void blit(QImage& target, const QRect& destRect, const QImage& source, QPoint sourcePoint, BlitMode mode,
          const QRect& clip) {
    // QRect would turn an inverted rectangle round.
    if (destRect.isEmpty()) return;
    QRect area = destRect & clip;
    if (area.isEmpty()) return;
    // Leads from source to target points. With `destRect` at (50, 40) and `sourcePoint` (10, 0) it
    // is (40, 40); if the clip then starts at x = 55, reading starts at 55 - 40 = 15.
    const QPoint shift = destRect.topLeft() - sourcePoint;
    area &= target.rect() & source.rect().translated(shift);
    if (area.isEmpty()) return;

    uchar* const to = target.bits() + offsetOf(target, area.topLeft());
    const uchar* const from = source.constBits() + offsetOf(source, area.topLeft() - shift);
    const qsizetype toPitch = target.bytesPerLine();
    const qsizetype fromPitch = source.bytesPerLine();
    const int bytes = area.width() * bytesPerPixel;
    for (int row = 0; row < area.height(); ++row) {
        if (mode == BlitMode::Keyed) {
            drawKeyedRow(to + row * toPitch, from + row * fromPitch, bytes);
        } else {
            std::memmove(to + row * toPitch, from + row * fromPitch, bytes);
        }
    }
}

void shiftPixels(QImage& picture, const QRect& area, QPoint distance) {
    const QRect inside = area & picture.rect();
    // The places whose new pixel also comes from inside the area. For columns 0 to 99 and a
    // distance of -10 these are 0 to 89; 90 to 99 keep their pixels.
    const QRect covered = inside & inside.translated(distance);
    if (covered.isEmpty()) return;

    uchar* const bits = picture.bits();
    for (int row = 0; row < covered.height(); ++row) {
        // Against the direction of the move, so that no row is overwritten before it has moved.
        const QPoint to(covered.left(), distance.y() > 0 ? covered.bottom() - row : covered.top() + row);
        std::memmove(bits + offsetOf(picture, to), bits + offsetOf(picture, to - distance),
                     covered.width() * bytesPerPixel);
    }
}

QImage keyedByCorner(QImage picture) {
    if (picture.isNull()) return picture;

    picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    const std::span pixels(reinterpret_cast<QRgb*>(picture.bits()), picture.sizeInBytes() / bytesPerPixel);
    // A copy, because the loop clears the first pixel too.
    const QRgb key = pixels.front();
    for (QRgb& pixel : pixels) pixel = pixel == key ? 0 : pixel;
    return picture;
}

}  // namespace dunmarch
