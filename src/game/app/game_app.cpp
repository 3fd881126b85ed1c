/*
 * Runs start-up in a fixed order: applyStartupSettings comes before the main frame is constructed,
 * and createWindow comes last, once distance unit, reaction base, title and size are set.
 */
#include "game/app/game_app.h"

#include <QApplication>

#include "platform/help.h"
#include "shell/document/icon_painter.h"

namespace dunmarch {

GameApp::GameApp(const StartOptions& start) {
    QApplication::setApplicationName("Dunmarch");
    QApplication::setWindowIcon(programIcon());
    setApplicationHelpFile("tvr.hlp");
    applyStartupSettings();

    mainFrame = std::make_unique<MainFrame>(start);
    mainFrame->infoPanel->setDistanceUnit("mi");
    mainFrame->gameState.reactionBase = GameState::gameReactionBase;
    mainFrame->setWindowTitle("Dunmarch");
    mainFrame->resize(1024, 700);
    mainFrame->createWindow();
}

}  // namespace dunmarch
