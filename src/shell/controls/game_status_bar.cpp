/*
 * Shows the state of the game along the bottom of a window. The status text takes all spare width,
 * while the control icon, day clock and coordinates are permanent widgets to its right. Each
 * setter changes its own pane and leaves the others alone.
 */
#include "shell/controls/game_status_bar.h"

#include <QLabel>

#include "mapview/map_view_terrain.h"
#include "mapview/units/symbol_sheets.h"
#include "model/base/format_text.h"
#include "platform/text.h"

namespace dunmarch {
namespace {

QPixmap pictureOf(ControlIcon state) {
    // Indexed by the enum's value, so the order must match ControlIcon. The leading 0 only fills
    // the place of None, which returns before the lookup.
    constexpr std::array cells{0, cell2D::localControl, cell2D::localLastMinute, cell2D::remoteLastMinute,
                               cell2D::remoteControl};
    // The empty pixmap clears the icon that was shown before.
    if (state == ControlIcon::None || sharedSymbolBitmap().empty()) return {};
    return QPixmap::fromImage(sharedSymbolBitmap().image().copy(symbolCellRect(cells[toInt(state)])));
}

QLabel* newPane(const char* name) {
    auto* pane = new QLabel;
    pane->setObjectName(name);
    pane->setTextFormat(Qt::PlainText);
    return pane;
}

}  // namespace

GameStatusBar::GameStatusBar(QWidget* parent)
    : QStatusBar(parent),
      textPane(newPane("status")),
      iconPane(newPane("control")),
      dayClock(new DayClock),
      hexPane(newPane("coordinates")) {
    textPane->setText("Ready");
    // A long text must not widen the window.
    textPane->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    iconPane->setFixedSize(symbolCellSize, 20);
    iconPane->setAlignment(Qt::AlignCenter);
    hexPane->setAlignment(Qt::AlignCenter);
    // Room for three digits in each coordinate keeps the pane from changing width as the current
    // hex changes.
    hexPane->setMinimumWidth(fontMetrics().horizontalAdvance(" (000, 000) "));

    addWidget(textPane, 1);
    addPermanentWidget(iconPane);
    addPermanentWidget(dayClock);
    addPermanentWidget(hexPane);
}

void GameStatusBar::setStatusText(std::string_view text) {
    // A temporary message hides the normal widgets of a QStatusBar, so it has to go for the new
    // text to be seen.
    clearMessage();
    textPane->setText(toQString(text).replace('\n', ' '));
}

QString GameStatusBar::statusText() const {
    return textPane->text();
}

void GameStatusBar::setHexCoordinates(HexCoord hex) {
    hexPane->setText(toQString(formatText("(%d, %d)", hex.x, hex.y)));
}

void GameStatusBar::setControlIcon(ControlIcon state) {
    controlState = state;
    iconPane->setPixmap(pictureOf(state));
}

}  // namespace dunmarch
