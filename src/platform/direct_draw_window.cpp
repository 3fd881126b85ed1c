/*
 * Keeps the window's picture in one or two off-screen images and paints the viewport from them.
 * Drawing goes to a back surface through blitAt() or a SurfaceDC; copyFirstToSecond() carries
 * finished parts over, and presentRect() asks for a repaint, which paintEvent() serves from the
 * second surface, or from the first if there is no second. Blits, drawing and clip regions use
 * scrolled coordinates and are shifted by the scroll offset, while the copying and presenting
 * functions take positions on the surface itself. Each pushed clip region needs its matching pop.
 */
#include "platform/direct_draw_window.h"

#include <QPaintEvent>
#include <QScreen>

namespace dunmarch {
namespace {

// Stands for no clipping. It starts at 0, so intersecting with it also cuts off negative
// coordinates.
constexpr QRect everywhere(0, 0, 1 << 20, 1 << 20);

QImage whiteSurface(QSize size) {
    QImage surface(size, QImage::Format_RGB32);
    surface.fill(Qt::white);
    return surface;
}

void grow(QImage& surface, QSize needed) {
    // A null image means that the window has no second surface, and it must stay null. Surfaces
    // never shrink: 800 by 600 with 700 by 900 needed becomes 800 by 900.
    if (surface.isNull() || surface.size().expandedTo(needed) == surface.size()) return;
    QImage larger = whiteSurface(surface.size().expandedTo(needed));
    blit(larger, surface.rect(), surface, {}, BlitMode::Opaque, everywhere);
    surface = std::move(larger);
}

}  // namespace

DirectDrawWindow::DirectDrawWindow(QWidget* parent, QSize surfaceSize)
    : ScrollWindow(parent), firstBackSurface(whiteSurface(surfaceSize.isEmpty() ? screen()->size() : surfaceSize)) {
    // paintEvent() covers the whole exposed area from the surface, so erasing the background first
    // would only cause flicker.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
}

void DirectDrawWindow::createSecondBackSurface() {
    // Create it before pushing clip regions, because applyClip() sets the second clip only while
    // this surface exists.
    secondBackSurface = whiteSurface(firstBackSurface.size());
}

const QImage& DirectDrawWindow::backSurface(BackSurface which) const {
    return which == BackSurface::First || secondBackSurface.isNull() ? firstBackSurface : secondBackSurface;
}

QImage& DirectDrawWindow::surface(BackSurface which) {
    return which == BackSurface::First || secondBackSurface.isNull() ? firstBackSurface : secondBackSurface;
}

QImage DirectDrawWindow::shownPicture() const {
    return backSurface(BackSurface::Second).copy(clientRect());
}

void DirectDrawWindow::presentRect(const QRect& rect) {
    // A request made while drawing is suspended is dropped, not kept for later.
    if (drawingSuspended) return;
    viewport()->update(rect & clientRect());
}

void DirectDrawWindow::blitAt(const QRect& destRect, const QImage& source, QPoint sourcePoint, BlitMode mode,
                              BackSurface target) {
    // With a scroll offset of 100, a destination at x = 150 lands at 50 on the surface. The source
    // point is not shifted.
    const QRect onSurface = destRect.translated(-scrollOffset());
    // One blit for each rectangle of the region. They do not overlap, so no pixel is drawn twice,
    // and an empty region draws nothing.
    for (const QRect& clip : blitClip(target)) blit(surface(target), onSurface, source, sourcePoint, mode, clip);
}

void DirectDrawWindow::copyFirstToSecond(const QRect& rect) {
    if (secondBackSurface.isNull()) return;
    for (const QRect& clip : blitClip(BackSurface::Second)) {
        blit(secondBackSurface, rect, firstBackSurface, rect.topLeft(), BlitMode::Opaque, clip);
    }
}

void DirectDrawWindow::pushClipRegion(const QRegion& region, ClipSurfaces surfaces) {
    // A nested region can only narrow the one below it. It is stored in surface coordinates, so
    // later scrolling does not move it.
    clipRegions.push_back(region.translated(-scrollOffset()) & currentClip());
    applyClip(surfaces);
}

// Pass the same `surfaces` as to the push: a region pushed with FirstToo and popped without it
// would go on clipping the first surface.
void DirectDrawWindow::popClipRegion(ClipSurfaces surfaces) {
    if (!clipRegions.empty()) clipRegions.pop_back();
    applyClip(surfaces);
}

QRegion DirectDrawWindow::currentClip() const {
    return clipRegions.empty() ? QRegion(everywhere) : clipRegions.back();
}

QRegion DirectDrawWindow::blitClip(BackSurface which) const {
    const bool first = which == BackSurface::First || secondBackSurface.isNull();
    return (first ? firstBlitClip : secondBlitClip).value_or(QRegion(everywhere));
}

void DirectDrawWindow::applyClip(ClipSurfaces surfaces) {
    // No value means unclipped, whereas an empty region lets nothing through.
    std::optional<QRegion> top;
    if (!clipRegions.empty()) top = clipRegions.back();
    // A window with one surface has no second one to clip.
    if (!secondBackSurface.isNull()) secondBlitClip = top;
    if (surfaces == ClipSurfaces::FirstToo) firstBlitClip = top;
}

void DirectDrawWindow::shiftBackSurfaces(QPoint distance) {
    shiftPixels(firstBackSurface, clientRect(), distance);
    shiftPixels(secondBackSurface, clientRect(), distance);
}

QRect DirectDrawWindow::exposedColumns(int dx) const {
    const QRect client = clientRect();
    // A shift of -30 in a client 800 wide uncovers the 30 columns from 770. The intersection
    // limits a shift wider than the client to the whole client.
    return client & QRect(dx > 0 ? 0 : client.width() + dx, 0, std::abs(dx), client.height());
}

QRect DirectDrawWindow::exposedRows(int dy) const {
    const QRect client = clientRect();
    return client & QRect(0, dy > 0 ? 0 : client.height() + dy, client.width(), std::abs(dy));
}

void DirectDrawWindow::growBackSurfaces() {
    grow(firstBackSurface, clientSize());
    grow(secondBackSurface, clientSize());
}

void DirectDrawWindow::paintEvent(QPaintEvent* event) {
    QPainter screen(viewport());
    screen.drawImage(event->rect().topLeft(), backSurface(BackSurface::Second), event->rect());
}

bool DirectDrawWindow::viewportEvent(QEvent* event) {
    // The surfaces grow before the base class handles the resize, so that drawing it sets off
    // finds room.
    if (event->type() == QEvent::Resize) growBackSurfaces();
    return ScrollWindow::viewportEvent(event);
}

SurfaceDC::SurfaceDC(DirectDrawWindow& window, BackSurface which) {
    // Uses currentClip(), not blitClip(), so the top region limits drawing on either surface, even
    // if it was pushed without FirstToo.
    attach(window.surface(which), -window.scrollOffset(), window.currentClip());
}

}  // namespace dunmarch
