#pragma once

#include <QImage>
#include <QPainter>
#include <string_view>

#include "platform/drawing/blit.h"
#include "platform/drawing/dib.h"

namespace dunmarch {

/// A picture that any painter can draw parts of. One whose file cannot be read is empty and draws nothing, silently.
class FileBitmap {
public:
    FileBitmap() = default;
    explicit FileBitmap(std::string_view path) : bitmap(Dib(path).image()) {}

    bool empty() const { return bitmap.isNull(); }
    const QImage& image() const { return bitmap; }

    /// Draws the part that starts at `sourcePoint` into `destRect`, unscaled.
    void draw(QPainter& dc, const QRect& destRect, QPoint sourcePoint) const {
        const QRect part = QRect(sourcePoint, destRect.size()) & bitmap.rect();
        if (!destRect.isEmpty() && !part.isEmpty()) {
            dc.drawImage(destRect.topLeft() + part.topLeft() - sourcePoint, bitmap, part);
        }
    }

protected:
    QImage bitmap;
};

/// The same, with the colour of the top-left pixel transparent.
class MaskedBitmap : public FileBitmap {
public:
    MaskedBitmap() = default;
    explicit MaskedBitmap(const Dib& dib) { bitmap = keyedByCorner(dib.image()); }
};

}  // namespace dunmarch
