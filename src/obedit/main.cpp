/*
 * Starts the editor with the file named on the command line, if there is one.
 */
#include <QApplication>
#include <filesystem>

#include "obedit/editor_frame.h"
#include "platform/help.h"

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QApplication::setOrganizationName("Brackwater");
    // The full path, because the file dialogs move the working directory.
    dunmarch::setApplicationHelpFile(std::filesystem::absolute("obedit.hlp").string());

    // Joining the arguments restores an unquoted path that contains single spaces.
    std::string commandLine = QApplication::arguments().mid(1).join(' ').toStdString();
    // When nothing but spaces is there, the search gives npos and the whole text is erased.
    commandLine.erase(0, commandLine.find_first_not_of(' '));
    dunmarch::EditorFrame frame(commandLine);
    frame.showMaximized();
    return QApplication::exec();
}
