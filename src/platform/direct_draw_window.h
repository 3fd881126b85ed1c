#pragma once

#include <QImage>
#include <QRegion>
#include <optional>
#include <vector>

#include "platform/drawing/blit.h"
#include "platform/drawing/image_dc.h"
#include "platform/scroll_window.h"

namespace dunmarch {

/// In a window with one back surface both name that one.
enum class BackSurface { First, Second };

/// The surfaces whose blits a change of the clip reaches: the second always, and the first only when it is named; else
/// the first keeps the clip that it had.
enum class ClipSurfaces { Second, FirstToo };

/// A scrolling window that is drawn off screen and then presented. It has one back surface, or two, of which the second
/// is shown.
///
/// Drawing is in content coordinates: pixels of the whole scrollable picture. The back surfaces hold the part that the
/// window shows, so a back-surface (or client) pixel is the content pixel less `scrollOffset()`.
class DirectDrawWindow : public ScrollWindow {
public:
    /// The surfaces start white, as large as the screen unless a size is given, and grow (keeping their pixels) before
    /// the `resizeEvent` of a client area that has outgrown them.
    explicit DirectDrawWindow(QWidget* parent = nullptr, QSize surfaceSize = {});

    /// While set, subclasses leave their surfaces as they are. Whoever clears it has the window redrawn.
    bool drawingSuspended = false;

    void createSecondBackSurface();
    /// In back-surface coordinates, and usually larger than the client area.
    const QImage& backSurface(BackSurface which) const;
    /// A copy of what the client area shows.
    QImage shownPicture() const;

    /// Has the client area, or a rectangle of it, painted from the shown surface: when the program is next idle, or at
    /// the next `updateWindows` or `animationPause`.
    void present() { presentRect(clientRect()); }
    void presentRect(const QRect& rect);

    /// Copies the part of `source` that starts at `sourcePoint` to `destRect`, cut to both pictures and to the clip.
    void blitAt(const QRect& destRect, const QImage& source, QPoint sourcePoint, BlitMode mode, BackSurface target);
    /// `rect` is in back-surface coordinates. The clip applies.
    void copyFirstToSecond(const QRect& rect);

    /// Narrows the clip to a region or rectangle in content coordinates, and applies the narrower clip to the blits
    /// of `surfaces`. Contexts made later use it on either surface. See also `ScopedClip`.
    void pushClipRegion(const QRegion& region, ClipSurfaces surfaces = ClipSurfaces::FirstToo);
    /// Goes back to the clip before the last push, and applies it to the blits of `surfaces`; once none is left they
    /// are no longer clipped. On an empty stack it only clears their clips again.
    void popClipRegion(ClipSurfaces surfaces = ClipSurfaces::FirstToo);

protected:
    /// These move the surfaces' pixels. A subclass that draws the exposed strip calls them first.
    void shiftBackSurfacesHorizontally(int dx) override { shiftBackSurfaces({dx, 0}); }
    void shiftBackSurfacesVertically(int dy) override { shiftBackSurfaces({0, dy}); }
    void presentExposedColumns(int dx) override { presentRect(exposedColumns(dx)); }
    void presentExposedRows(int dy) override { presentRect(exposedRows(dy)); }

    /// The client rectangle that a shift exposes: the whole client area when the shift is larger than that.
    QRect exposedColumns(int dx) const;
    QRect exposedRows(int dy) const;

    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    friend class SurfaceDC;

    QImage& surface(BackSurface which);
    /// The top of the stack, which contexts use.
    QRegion currentClip() const;
    /// The clip last applied to a surface's blits.
    QRegion blitClip(BackSurface which) const;
    void applyClip(ClipSurfaces surfaces);
    void shiftBackSurfaces(QPoint distance);
    void growBackSurfaces();

    QImage firstBackSurface;
    QImage secondBackSurface;
    /// In back-surface coordinates, each within the one below it. Empty: nothing is clipped.
    std::vector<QRegion> clipRegions;
    /// Nothing while a surface's blits are not clipped.
    std::optional<QRegion> firstBlitClip;
    std::optional<QRegion> secondBlitClip;
};

/// Narrows a window's clip for as long as it lives.
class ScopedClip {
public:
    ScopedClip(DirectDrawWindow& window, const QRegion& region, ClipSurfaces surfaces = ClipSurfaces::FirstToo)
        : window(window), surfaces(surfaces) {
        window.pushClipRegion(region, surfaces);
    }
    ScopedClip(const ScopedClip&) = delete;
    ScopedClip& operator=(const ScopedClip&) = delete;
    ~ScopedClip() { window.popClipRegion(surfaces); }

private:
    DirectDrawWindow& window;
    ClipSurfaces surfaces;
};

/// Draws on a back surface in content coordinates, within the clip that was current when it was made. Blits, presents
/// and other contexts may be used while it lives, but it must not outlive a scroll or a return to the event loop.
class SurfaceDC : public ImageDC {
public:
    explicit SurfaceDC(DirectDrawWindow& window, BackSurface which = BackSurface::Second);
};

}  // namespace dunmarch
