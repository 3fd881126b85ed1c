#pragma once

#include <array>

#include "platform/drawing/sprite_animation.h"

namespace dunmarch {

/// The moving dashed line of a shot. It puts back every pixel that it covers.
class Tracer {
public:
    /// Dashes and gaps are `segmentLength` long, measured along the longer axis.
    void start(QPoint from, QPoint to, int segmentLength);
    /// Adds a dash at the front and takes one from the tail. False when none is left.
    bool step(ImageDC& dc);

private:
    static constexpr int maxSegmentLength = 12;
    static constexpr int visibleDashes = 4;

    int majorLength() const;
    QPoint pointAt(int distance) const;
    void drawDash(ImageDC& dc, int distance);

    QPoint origin;
    QPoint course;
    int dashLength = 0;
    bool erasing = false;
    int drawn = 0;
    int erased = 0;
    std::array<BackgroundSaveDC, visibleDashes> underDashes;
};

/// Where a shot enters the rectangle, when it comes from outside; otherwise `from`.
QPoint entryPoint(QPoint from, QPoint to, const QRect& rect);

}  // namespace dunmarch
