#pragma once

#include <QImage>
#include <string_view>

#include "platform/direct_draw_window.h"

namespace dunmarch {

/// An off-screen picture to blit from: an art sheet, or a blank that the program draws itself. Copies are cheap.
class BitmapSurface {
public:
    /// Empty: it has no size and draws nothing.
    BitmapSurface() = default;
    /// Loads a `.bmp` data file. One that is missing or damaged is reported in a box and leaves the surface empty.
    explicit BitmapSurface(std::string_view fileName);
    /// Black.
    BitmapSurface(int width, int height);

    bool empty() const { return surface.isNull(); }
    int width() const { return surface.width(); }
    int height() const { return surface.height(); }
    const QImage& image() const { return surface; }

    /// From now on the colour of the top-left pixel is transparent.
    void setColorKeyFromCorner();

    /// Draws the part that starts at `sourcePoint` into `destRect` (content coordinates) of a back surface.
    void drawTo(const QRect& destRect, DirectDrawWindow& window, QPoint sourcePoint,
                BackSurface target = BackSurface::Second) const {
        window.blitAt(destRect, surface, sourcePoint, mode, target);
    }

    /// Draws a part of another surface, with its colour key, into this one; cut to both.
    void blitFrom(const QRect& destRect, const BitmapSurface& source, QPoint sourcePoint);
    /// The same for every pixel of an opaque picture, such as a window's `backSurface`.
    void blitFrom(const QRect& destRect, const QImage& source, QPoint sourcePoint);

private:
    friend class BitmapSurfaceDC;

    QImage surface;
    BlitMode mode = BlitMode::Opaque;
};

/// Draws on a `BitmapSurface`.
class BitmapSurfaceDC : public ImageDC {
public:
    explicit BitmapSurfaceDC(BitmapSurface& bitmap) { attach(bitmap.surface, {}, bitmap.surface.rect()); }
};

}  // namespace dunmarch
