#pragma once

#include <optional>

#include "platform/drawing/image_dc.h"
#include "platform/drawing/masked_bitmap.h"

namespace dunmarch {

/// Keeps the pixels under a rectangle, to put them back later.
class BackgroundSaveDC {
public:
    void saveUnder(const ImageDC& dc, const QRect& rect);
    /// Does nothing before the first save.
    void restore(ImageDC& dc) const;

private:
    QImage saved;
    QPoint savedAt;
};

/// Plays a strip of equally wide frames at one place. The caller presents and pauses between the steps.
class SpriteAnimation {
public:
    /// `sheetPoint` is the first frame's corner. After the last frame the strip goes on at `loopFrame`, if there is
    /// one. The sheet must outlive the animation.
    void start(const ImageDC& dc, const QRect& targetRect, const MaskedBitmap& sheet, QPoint sheetPoint, int frameCount,
               std::optional<int> loopFrame = std::nullopt);

    /// Takes the former frame away and draws the next. False when there was none left to draw.
    bool step(ImageDC& dc);
    void setFrame(int number) { frame = number; }

private:
    const MaskedBitmap* sheet = nullptr;
    QPoint stripStart;
    QRect targetRect;
    int frame = 0;
    int frameCount = 0;
    std::optional<int> loopFrame;
    BackgroundSaveDC background;
};

}  // namespace dunmarch
