// Times the map window on a battle, in each view mode: `map_bench FILE.scn`.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "ai/game_state.h"
#include "mapview/map_view.h"
#include "model/base/data_file.h"

namespace {

using namespace dunmarch;

constexpr QSize viewSize{1920, 1080};
// An odd number gives a true middle: after sorting, `times[20]` has 20 runs on either side.
constexpr int repetitions = 41;

struct NamedMode {
    ViewMode mode;
    const char* name;
};

constexpr auto modes = std::to_array<NamedMode>({{ViewMode::Normal2D, "2D Normal"},
                                                 {ViewMode::ZoomOut2D, "2D Zoom-Out"},
                                                 {ViewMode::Normal3D, "3D Normal"},
                                                 {ViewMode::ZoomOut3D, "3D Zoom-Out"}});

/// The median, with the time taken to paint the window.
double millisecondsFor(const std::function<void()>& action) {
    std::vector<double> times;
    for (int run = 0; run < repetitions; ++run) {
        QElapsedTimer timer;
        timer.start();
        action();
        // Inside the timed stretch on purpose: an action may only request a repaint, and the
        // painting is then done while the events are processed.
        QApplication::processEvents();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::ranges::sort(times);
    // A few slow runs, such as a first one that fills caches, hardly shift the median, while they
    // would raise a mean.
    return times[times.size() / 2];
}

/// The occupied hex nearest to the middle of the map, so that the view has units in it.
HexCoord busyHex(const GameState& battle) {
    const HexCoord middle{battle.map.columns() / 2, battle.map.rows() / 2};
    HexCoord nearest = noHex;
    for (HexCoord hex : battle.occupiedHexes()) {
        // The strict comparison keeps the first of several equally near hexes, so the choice is
        // stable. Testing for `noHex` first keeps it out of the distance.
        if (nearest == noHex || hexDistance(hex, middle) < hexDistance(nearest, middle)) nearest = hex;
    }
    return nearest == noHex ? middle : nearest;
}

bool load(GameState& battle, const QFileInfo& file) {
    // Moves the whole process into the scenario's folder, which is why the file is then opened by
    // its bare name. `main` has to change the folder again before the art is used.
    if (!QDir::setCurrent(file.absolutePath())) return false;
    std::ifstream in = openDataFile(file.fileName().toStdString());
    return battle.loadScenario(in, {});
}

void timeMode(MapView& view, const NamedMode& mode, HexCoord hex) {
    view.changeViewMode(mode.mode, hex);
    // The home position is read after the change of mode, since the runs must start from where
    // this mode shows the hex.
    const int column = view.columnPosition();
    const int row = view.rowPosition();
    // Back and forth, and toward the side that has room.
    const auto step = [](int position, int home) { return position != home ? home : home > 0 ? home - 1 : home + 1; };

    const double full = millisecondsFor([&] { view.redrawAll(); });
    const double across =
        millisecondsFor([&] { view.scrollTo(step(view.columnPosition(), column), view.rowPosition()); });
    const double down = millisecondsFor([&] { view.scrollTo(view.columnPosition(), step(view.rowPosition(), row)); });
    const double oneHex = millisecondsFor([&] { view.redrawHex(hex); });
    std::printf("%-12s %12.2f %14.2f %12.2f %8.3f\n", mode.name, full, across, down, oneHex);
}

}  // namespace

int main(int argc, char** argv) {
    // Must precede the `QApplication`, which picks its platform when it is built. A value set by
    // the user is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    // Built from the program's own folder, so it stays valid when `load` changes the current one.
    const QString gameFolder = QApplication::applicationDirPath() + "/../game";
    if (arguments.size() != 2) {
        std::fputs("usage: map_bench FILE.scn\n", stderr);
        return 2;
    }

    applyStartupSettings();
    GameState battle;
    if (!load(battle, QFileInfo(arguments[1]))) {
        std::fprintf(stderr, "map_bench: cannot read %s\n", qPrintable(arguments[1]));
        return 1;
    }
    if (!QDir::setCurrent(gameFolder) || !QDir(mapArtFolder).exists()) {
        std::fprintf(stderr, "map_bench: no art in %s\n", qPrintable(gameFolder));
        return 1;
    }

    MapView view(battle);
    view.setFrameShape(QFrame::NoFrame);
    // Without bars and frame, the map gets the full `viewSize`, and the figures stay comparable.
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Blinking could add repaints of its own to the timed event processing.
    view.setBlinkHotSpot(false);
    view.resize(viewSize);
    view.show();
    view.setGroundCondition(battle.groundCondition, MapView::Redraw::Later);
    view.reset();

    std::printf("%d x %d hexes in a view of %d x %d; milliseconds\n", battle.map.columns(), battle.map.rows(),
                view.clientSize().width(), view.clientSize().height());
    std::printf("%-12s %12s %14s %12s %8s\n", "view", "full redraw", "scroll across", "scroll down", "one hex");
    // The battle does not change between modes, so all of them are timed around the same hex.
    for (const NamedMode& mode : modes) timeMode(view, mode, busyHex(battle));
    return 0;
}
