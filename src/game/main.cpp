/*
 * Creates the Qt application before the game, whose window needs it, and passes on the arguments
 * joined by spaces.
 */
#include <QApplication>

#include "game/app/game_app.h"

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    const QString commandLine = QApplication::arguments().mid(1).join(' ');
    dunmarch::GameApp game(dunmarch::parseCommandLine(commandLine.toStdString()));
    game.frame().showMaximized();
    return QApplication::exec();
}
