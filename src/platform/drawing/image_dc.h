#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <span>
#include <string_view>

#include "platform/drawing/blit.h"
#include "platform/drawing/pens_and_fonts.h"

namespace dunmarch {

/// A `QPainter` on an off-screen picture, with lines and boxes that are exact to the pixel: they come out the same
/// wherever the picture is scrolled or clipped. It starts with a thin black pen and a white brush. As with any painter,
/// text has the pen's colour.
///
/// The shapes added here follow `translate`, but no other transformation and no clip that is set on the painter later.
class ImageDC : public QPainter {
public:
    ImageDC(const ImageDC&) = delete;
    ImageDC& operator=(const ImageDC&) = delete;
    ~ImageDC();

    /// Leaves out the last pixel.
    void line(QPoint from, QPoint to);
    void polyline(std::span<const QPoint> points);
    /// Filled with the brush and outlined with the pen along its outermost pixels.
    void rectangle(const QRect& rect);
    void ellipse(const QRect& rect);

    /// The pixels under `rect`; black where it lies off the picture.
    QImage copy(const QRect& rect) const;

protected:
    ImageDC() = default;
    /// `origin` is the point of the picture where (0, 0) is drawn. The picture must outlive the context.
    void attach(QImage& picture, QPoint origin, const QRegion& clipRegion);

private:
    QPoint origin() const;
    void fillPixels(const QRect& rect, QRgb colour);

    /// Shares the picture's memory, so that several contexts can be open on one picture.
    QImage canvas;
    QRegion clip;
};

/// A context with a picture of its own, which starts black. To show it: `painter.drawImage(point, dc.picture())`.
class MemoryDC : public ImageDC {
public:
    explicit MemoryDC(QSize size);
    ~MemoryDC();

    QImage picture() const { return bitmap.copy(); }

private:
    QImage bitmap;
};

}  // namespace dunmarch
