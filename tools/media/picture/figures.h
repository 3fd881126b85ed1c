#pragma once

#include <QColor>
#include <QPainter>

// Silhouettes. Each is drawn facing right and standing on the origin, in units of which a man is about 40 tall.

namespace dunmarch::art {

using Figure = void (*)(QPainter&);

namespace figures {

void tank(QPainter& painter);
void truck(QPainter& painter);
void howitzer(QPainter& painter);
void marchingSoldier(QPainter& painter);
void chargingSoldier(QPainter& painter);
void standingSoldier(QPainter& painter);
void machineGunner(QPainter& painter);
void jet(QPainter& painter);
void muzzleFlash(QPainter& painter);
void pine(QPainter& painter);
void broadleaf(QPainter& painter);
void house(QPainter& painter);
void tower(QPainter& painter);

}  // namespace figures

struct Placement {
    QPointF position;
    double scale = 1;
    /// Clockwise, in degrees.
    double tilt = 0;
};

void drawFigure(QPainter& painter, Figure figure, const Placement& placement, const QColor& colour);

}  // namespace dunmarch::art
