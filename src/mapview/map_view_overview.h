#pragma once

#include "mapview/map_view_terrain.h"

namespace dunmarch {

/// The same place in a picture of another size.
constexpr QPoint rescaled(QPoint point, QSize from, QSize to) {
    return {static_cast<int>(qint64{point.x()} * to.width() / from.width()),
            static_cast<int>(qint64{point.y()} * to.height() / from.height())};
}

/// The layer of the map window that paints the whole battlefield into a small picture.
class MapViewOverview : public MapViewTerrain {
public:
    using MapViewTerrain::MapViewTerrain;

    /// Paints at (0, 0). The terrain is kept from call to call while the size stays the same.
    virtual void drawOverview(ImageDC& dc, QSize size);
    /// The same with the window's frame and the hot spot.
    void drawOverviewWithMarkers(ImageDC& dc, QSize size);

protected:
    void dropOverview() override { overviewPicture = {}; }
    /// Where a map pixel lies in an overview of that size.
    QPoint pixelToOverview(QPoint pixel, QSize size) const;

private:
    BitmapSurface overviewPicture;
};

}  // namespace dunmarch
