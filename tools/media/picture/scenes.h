#pragma once

#include <QPainter>

#include "model/base/side.h"

// The full-screen pictures, each of `sceneSize`. A `progress` runs from 0 to 1 over the length of a clip.

namespace dunmarch::art {

/// Day breaks over the valley and the armies move out. At the end this is the cover.
void drawDaybreak(QPainter& painter, double progress);
void drawVictory(QPainter& painter, Side winner);
void drawStalemate(QPainter& painter);
/// A flash behind the mountains, a rising cloud, and darkness.
void drawNuclearEnd(QPainter& painter, double progress);

}  // namespace dunmarch::art
