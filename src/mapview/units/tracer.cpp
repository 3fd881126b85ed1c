/*
 * Animates a dashed line that runs from one point to another and wipes itself out behind. After
 * start, each call of step may erase the oldest dash and draw the next, until step returns false.
 * The dashes share a ring of slots that hold the picture beneath them.
 */
#include "mapview/units/tracer.h"

#include <algorithm>
#include <cstdlib>

namespace dunmarch {
namespace {

constexpr std::array dashColours{qRgb(245, 160, 0), qRgb(245, 190, 0), qRgb(245, 180, 0), qRgb(245, 170, 0)};

/// `whole` times `part / total`, rounded toward zero.
QPoint shareOf(QPoint whole, int part, int total) {
    // The product is taken in long long, since it could overflow an int.
    const auto share = [&](long long length) { return static_cast<int>(length * part / total); };
    return {share(whole.x()), share(whole.y())};
}

QPoint movedBetweenColumns(QPoint from, QPoint to, int left, int right) {
    const bool entersLeft = from.x() < left && to.x() >= left;
    const bool entersRight = from.x() > right && to.x() <= right;
    if (!entersLeft && !entersRight) return from;
    // Entering means that the two columns differ, so the divisor is not 0. From (-10, 0) to (10,
    // 20) with left at 0 gives (0, 10).
    return from + shareOf(to - from, (entersLeft ? left : right) - from.x(), to.x() - from.x());
}

}  // namespace

// The segment length must be above 0, or step would never arrive.
void Tracer::start(QPoint from, QPoint to, int segmentLength) {
    *this = {};
    origin = from;
    course = to - from;
    dashLength = std::min(segmentLength, maxSegmentLength);
}

int Tracer::majorLength() const {
    return std::max(std::abs(course.x()), std::abs(course.y()));
}

QPoint Tracer::pointAt(int distance) const {
    return origin + shareOf(course, distance, majorLength());
}

bool Tracer::step(ImageDC& dc) {
    // Comes before drawing: when the ring is full, the oldest dash holds the slot that the next
    // one needs.
    if (erasing && erased < drawn) underDashes[erased++ % visibleDashes].restore(dc);

    // Gaps are as long as dashes: with length 10 they start at 0, 20, 40. A course of length 0
    // arrives at once, so pointAt never divides by 0.
    const int distance = 2 * drawn * dashLength;
    const bool arrived = distance >= majorLength();
    if (!arrived) drawDash(dc, distance);

    erasing = erasing || arrived || drawn == erased + visibleDashes;
    return erased < drawn;
}

void Tracer::drawDash(ImageDC& dc, int distance) {
    const QPoint tail = pointAt(distance);
    const QPoint head = pointAt(distance + dashLength);
    const int slot = drawn++ % visibleDashes;

    // Saved before the line is drawn, with one pixel to spare on each side.
    underDashes[slot].saveUnder(dc, QRect::span(tail, head).adjusted(-1, -1, 1, 1));
    dc.setPen(newPen(1, dashColours[slot]));
    dc.line(tail, head);
}

QPoint entryPoint(QPoint from, QPoint to, const QRect& rect) {
    const QPoint inColumns = movedBetweenColumns(from, to, rect.left(), rect.right());
    // Transposing swaps x and y, so the column code also handles rows. A start inside the
    // rectangle comes back unchanged.
    return movedBetweenColumns(inColumns.transposed(), to.transposed(), rect.top(), rect.bottom()).transposed();
}

}  // namespace dunmarch
