#pragma once

#include <QImage>
#include <QRect>

// All pictures here have 32 bits a pixel. A colour key is applied once, by making the pixels of that colour
// transparent.
namespace dunmarch {

/// The rectangle that leaves out its right and bottom edge. (`QRect::right()` is the last pixel inside.)
constexpr QRect rectFromEdges(int left, int top, int right, int bottom) {
    return {left, top, right - left, bottom - top};
}

enum class BlitMode {
    Opaque,
    Keyed  ///< Transparent pixels are left out.
};

/// Copies the part of `source` that starts at `sourcePoint` to `destRect`, cut to both pictures and to `clip`.
void blit(QImage& target, const QRect& destRect, const QImage& source, QPoint sourcePoint, BlitMode mode,
          const QRect& clip);

/// Moves the pixels within `area`; those that nothing moves onto stay as they are.
void shiftPixels(QImage& picture, const QRect& area, QPoint distance);

/// The picture with every pixel of its top-left pixel's colour made transparent.
QImage keyedByCorner(QImage picture);

}  // namespace dunmarch
