#pragma once

#include <QTimer>

#include "platform/dialog.h"

namespace dunmarch {

class MapViewOverview;
struct MapSize;

/// Shows the whole map, and ends with OK at the first click.
class JumpDialog : public Dialog {
public:
    JumpDialog(QWidget* parent, MapViewOverview& mapView);

    /// The clicked place, in map pixels of the current view mode.
    QPoint mapPoint;

    static QSize sizeForMap(MapSize size);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    MapViewOverview& mapView;
    QTimer refreshTimer;
};

}  // namespace dunmarch
