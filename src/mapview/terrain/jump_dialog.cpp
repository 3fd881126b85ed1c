/*
 * Shows the whole map in small and turns a click on it into a point on the full map. The size is
 * fixed from the map's proportions at construction, a timer repaints once a second, and a left
 * click stores mapPoint and closes the dialog as accepted.
 */
#include "mapview/jump_dialog.h"

#include <QMouseEvent>
#include <chrono>

#include "mapview/map_view_overview.h"

namespace dunmarch {
namespace {

/// Other players may move while the dialog is open.
constexpr std::chrono::seconds refreshPeriod{1};
constexpr QSize largestSize{640, 480};

}  // namespace

JumpDialog::JumpDialog(QWidget* parent, MapViewOverview& mapView)
    : Dialog(parent, "JumpDialog", "Jump Dialog", Buttons::None), mapView(mapView) {
    setFixedSize(sizeForMap(mapView.map.size()));
    setCursor(Qt::CrossCursor);
    connect(&refreshTimer, &QTimer::timeout, this, [this] { update(); });
    refreshTimer.setTimerType(Qt::PreciseTimer);
    refreshTimer.start(refreshPeriod);
}

// A map of 60 by 40 hexes first gets 640 by 512, which is too high, then 600 by 480, and as a
// small map half of that, 300 by 240. Rows and columns must not be zero; the minimum of one pixel
// catches very long, narrow maps.
QSize JumpDialog::sizeForMap(MapSize size) {
    // A hex is taken to be a fifth higher than wide.
    const auto [columns, rows] = size;
    int width = largestSize.width();
    int height = rows * (largestSize.width() * 6 / 5) / columns;
    if (height > largestSize.height()) {
        width = columns * (largestSize.height() * 5 / 6) / rows;
        height = largestSize.height();
    }
    const int quarters = columns < 64 && rows < 48 ? 2 : columns < 96 && rows < 72 ? 3 : 4;
    return QSize(width * quarters / 4, height * quarters / 4).expandedTo({1, 1});
}

void JumpDialog::paintEvent(QPaintEvent* /*event*/) {
    MemoryDC overview(size());
    mapView.drawOverviewWithMarkers(overview, size());
    QPainter(this).drawImage(QPoint(0, 0), overview.picture());
}

void JumpDialog::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;

    refreshTimer.stop();
    mapPoint = rescaled(event->pos(), size(), {mapView.mapPixelWidth(), mapView.mapPixelHeight()});
    accept();
}

}  // namespace dunmarch
