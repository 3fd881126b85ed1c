#pragma once

#include <string>
#include <string_view>

class QWidget;

// Help files are Markdown, found like any data file; a keyword is the text of a heading, in any case. The viewer
// belongs to `owner`, so it can be used while `owner` is a modal dialog. A missing file or topic is explained in the
// viewer.
namespace dunmarch {

/// The file behind every dialog's Help button. Set at start-up.
void setApplicationHelpFile(std::string_view fileName);
const std::string& applicationHelpFile();

/// Opens a help file at its beginning, with the contents and the search field beside it.
void showHelpContents(QWidget* owner, std::string_view fileName = applicationHelpFile());
void showHelpTopic(QWidget* owner, std::string_view keyword, std::string_view fileName = applicationHelpFile());

}  // namespace dunmarch
