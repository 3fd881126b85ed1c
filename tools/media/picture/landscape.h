#pragma once

#include <QColor>
#include <QPainter>
#include <QSize>

#include "model/base/side.h"

// The valley of the cover, the victory pictures and the clips: mountains, a plain of hexes and a dark ridge before it.
// The layers are drawn from back to front in the order of their declarations; a scene puts its actors between them.

namespace dunmarch::art {

inline constexpr QSize sceneSize{1200, 720};
/// Where the plain meets the mountains.
inline constexpr double horizon = 448;

/// The time of day.
struct Light {
    QColor zenith;
    QColor sky;
    QColor glow;
    QColor sun;
    /// What distant things fade into.
    QColor haze;
    /// How far the colours of the land sink into the dark, from 0 to 1.
    double gloom;
    QPointF sunPosition;
};

/// The light on the way from one time of day to another.
Light blend(const Light& from, const Light& to, double part);

void drawSky(QPainter& painter, const Light& light);
void drawMountains(QPainter& painter, const Light& light);
void drawPlain(QPainter& painter, const Light& light);
/// A side's arrow of advance on the plain; at a `progress` of 1 it reaches the river.
void drawAdvance(QPainter& painter, Side side, double progress);
void drawRidge(QPainter& painter);

/// The point of the ridge's crest at `x`, and its slope there in degrees.
QPointF ridgeCrest(double x);
double ridgeSlope(double x);

}  // namespace dunmarch::art
