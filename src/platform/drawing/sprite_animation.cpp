/*
 * Plays frames over a saved background: `start` saves the pixels under the target, so it must run
 * before the first `step` and while no sprite is drawn there.
 */
#include "platform/drawing/sprite_animation.h"

namespace dunmarch {

void BackgroundSaveDC::saveUnder(const ImageDC& dc, const QRect& rect) {
    saved = dc.copy(rect);
    savedAt = rect.topLeft();
}

void BackgroundSaveDC::restore(ImageDC& dc) const {
    if (!saved.isNull()) dc.drawImage(savedAt, saved);
}

void SpriteAnimation::start(const ImageDC& dc, const QRect& targetRect, const MaskedBitmap& sheet, QPoint sheetPoint,
                            int frameCount, std::optional<int> loopFrame) {
    this->sheet = &sheet;
    this->targetRect = targetRect;
    this->frameCount = frameCount;
    this->loopFrame = loopFrame;
    stripStart = sheetPoint;
    frame = 0;
    background.saveUnder(dc, targetRect);
}

bool SpriteAnimation::step(ImageDC& dc) {
    // With 3 frames and no loop, three steps draw and return true; the fourth only restores the
    // background and returns false, and later ones draw nothing.
    if (frame > 0 && frame <= frameCount) background.restore(dc);
    if (frame >= frameCount && loopFrame) setFrame(*loopFrame);
    if (frame < frameCount) sheet->draw(dc, targetRect, stripStart + QPoint(frame * targetRect.width(), 0));
    ++frame;
    return frame <= frameCount;
}

}  // namespace dunmarch
