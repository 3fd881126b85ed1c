/*
 * Holds a picture that is loaded from a file or filled with black, and passes blits into it on to
 * `blit`, cut to its own bounds. A picture that turns out null is reported in a box.
 */
#include "platform/drawing/bitmap_surface.h"

#include "model/base/heap_string.h"
#include "platform/drawing/dib.h"
#include "platform/message_box.h"

namespace dunmarch {
namespace {

void reportFailure(std::string_view detail) {
    showMessage(nullptr, joinText("Failure to create bitmap surface", detail), "Direct Draw Message");
}

}  // namespace

BitmapSurface::BitmapSurface(std::string_view fileName) : surface(loadBitmap(fileName)) {
    if (empty()) reportFailure(joinText(": ", fileName));
}

BitmapSurface::BitmapSurface(int width, int height) : surface(width, height, QImage::Format_RGB32) {
    surface.fill(Qt::black);
    if (empty()) reportFailure("");
}

// The mode must change along with the pixels: an opaque blit would copy the cleared key pixels as
// zeros instead of leaving them out.
void BitmapSurface::setColorKeyFromCorner() {
    surface = keyedByCorner(std::move(surface));
    mode = BlitMode::Keyed;
}

void BitmapSurface::blitFrom(const QRect& destRect, const BitmapSurface& source, QPoint sourcePoint) {
    blit(surface, destRect, source.surface, sourcePoint, source.mode, surface.rect());
}

void BitmapSurface::blitFrom(const QRect& destRect, const QImage& source, QPoint sourcePoint) {
    blit(surface, destRect, source, sourcePoint, BlitMode::Opaque, surface.rect());
}

}  // namespace dunmarch
