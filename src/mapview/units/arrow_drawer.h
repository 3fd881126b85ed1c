#pragma once

#include "platform/drawing/image_dc.h"

namespace dunmarch {

/// The 3D views show the ground at half its height.
enum class Perspective { Plan, Flattened };

/// Draws the outlines of broad arrows that lie on the ground.
class ArrowDrawer {
public:
    ArrowDrawer(ImageDC& dc, QPen pen, Perspective perspective)
        : dc(dc), pen(std::move(pen)), flattening(perspective == Perspective::Flattened ? 2 : 1) {}

    /// The shaft is `size` wide; the head is as long, and twice as wide. An arrow without length is a ring.
    void draw(QPoint from, QPoint to, int size);

private:
    void drawRing(QPoint centre, int radius);
    void drawOutline(QPoint from, QPoint to, int size);

    ImageDC& dc;
    QPen pen;
    int flattening;
};

}  // namespace dunmarch
