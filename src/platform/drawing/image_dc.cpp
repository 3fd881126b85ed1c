/*
 * Draws through a second `QImage` laid over the picture's own memory. `attach` has to come first:
 * it opens the painter and stores the clip. Lines and outlines are written straight into that
 * memory by `fillPixels`, where the painter's clip has no effect, so they are cut to the stored
 * clip; fills, ellipses and text go through the painter.
 */
#include "platform/drawing/image_dc.h"

#include <algorithm>
#include <cstdlib>

namespace dunmarch {

// The painter must end while `canvas` still exists: members are destroyed before the `QPainter`
// base, whose own destructor would come too late.
ImageDC::~ImageDC() {
    if (isActive()) end();
}

void ImageDC::attach(QImage& picture, QPoint origin, const QRegion& clipRegion) {
    if (picture.isNull()) {
        // Something to paint on, all of it clipped away.
        canvas = QImage(1, 1, QImage::Format_RGB32);
        canvas.fill(Qt::black);
    } else {
        canvas = QImage(picture.bits(), picture.width(), picture.height(), picture.bytesPerLine(), picture.format());
        clip = clipRegion & picture.rect();
    }
    begin(&canvas);
    // Set before `translate`, so that the region counts in pixels of the picture, as `fillPixels`
    // takes it.
    setClipRegion(clip);
    translate(origin);
    setBrush(Qt::white);
}

QPoint ImageDC::origin() const {
    return transform().map(QPoint());
}

void ImageDC::fillPixels(const QRect& rect, QRgb colour) {
    if (rect.isEmpty()) return;
    for (const QRect& allowed : clip) {
        const QRect part = rect & allowed;
        for (int y = part.top(); y <= part.bottom(); ++y) {
            std::fill_n(reinterpret_cast<QRgb*>(canvas.scanLine(y)) + part.left(), part.width(), colour);
        }
    }
}

void ImageDC::line(QPoint from, QPoint to) {
    if (pen().style() == Qt::NoPen) return;
    const int width = std::max(pen().width(), 1);
    const QRgb colour = pen().color().rgb();
    // The nib is a square around the point: width 3 reaches one pixel to each side, width 2 only
    // up and to the left.
    const QPoint nibCorner = origin() - QPoint(width / 2, width / 2);
    const QRect firstNib(from + nibCorner, QSize(width, width));
    if (!clip.boundingRect().intersects(firstNib | firstNib.translated(to - from))) return;

    // Bresenham's walk, which depends on nothing but the distance between the ends.
    const int across = std::abs(to.x() - from.x());
    const int down = std::abs(to.y() - from.y());
    const int stepX = to.x() > from.x() ? 1 : -1;
    const int stepY = to.y() > from.y() ? 1 : -1;
    int error = across - down;
    // From (0, 0) to (3, 1) the error starts at 3 - 1 = 2, and the walk draws (0, 0), (1, 0) and
    // (2, 1), then stops on reaching the end.
    for (QPoint point = from; point != to;) {
        fillPixels(firstNib.translated(point - from), colour);
        const int doubled = 2 * error;
        if (doubled > -down) {
            error -= down;
            point.rx() += stepX;
        }
        if (doubled < across) {
            error += across;
            point.ry() += stepY;
        }
    }
}

void ImageDC::polyline(std::span<const QPoint> points) {
    for (std::size_t i = 1; i < points.size(); ++i) line(points[i - 1], points[i]);
}

void ImageDC::rectangle(const QRect& rect) {
    if (rect.isEmpty()) return;
    fillRect(rect, brush());
    // Back to the first corner: a line omits its last pixel, so each corner is drawn by the side
    // that starts there.
    polyline({{rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft(), rect.topLeft()}});
}

void ImageDC::ellipse(const QRect& rect) {
    if (rect.isEmpty()) return;
    // Drawn apart, because Qt's curves come out differently where a picture's edge cuts them.
    const int margin = pen().width() + 1;
    QImage shape(rect.size() + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    QPainter painter(&shape);
    painter.setPen(pen());
    painter.setBrush(brush());
    // Qt's outline makes the shape larger by the pen's width, so with a pen of 1 the size less one
    // fills `rect` exactly.
    painter.drawEllipse(margin, margin, rect.width() - 1, rect.height() - 1);
    painter.end();
    drawImage(rect.topLeft() - QPoint(margin, margin), shape);
}

QImage ImageDC::copy(const QRect& rect) const {
    QImage pixels(rect.size(), QImage::Format_RGB32);
    pixels.fill(Qt::black);
    blit(pixels, pixels.rect(), canvas, rect.topLeft() + origin(), BlitMode::Opaque, pixels.rect());
    return pixels;
}

MemoryDC::MemoryDC(QSize size) : bitmap(size, QImage::Format_RGB32) {
    bitmap.fill(Qt::black);
    attach(bitmap, {}, bitmap.rect());
}

// `bitmap` is destroyed before the base class's destructor runs, and the painter still draws into
// its memory; so it ends here.
MemoryDC::~MemoryDC() {
    if (isActive()) end();
}

}  // namespace dunmarch
