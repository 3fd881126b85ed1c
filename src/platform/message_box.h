#pragma once

#include <string_view>

class QWidget;

// Modal boxes. Their text is always plain text. The owner may be null; an empty caption is the program's name.
namespace dunmarch {

enum class Answer { Yes, No, Cancel };

/// Without an icon.
void showMessage(QWidget* owner, std::string_view text, std::string_view caption = {});
void showWarning(QWidget* owner, std::string_view text, std::string_view caption = {});

/// True for Yes.
bool askYesNo(QWidget* owner, std::string_view question, std::string_view caption = {});
/// True for OK.
bool askOkCancel(QWidget* owner, std::string_view question, std::string_view caption = {});
Answer askYesNoCancel(QWidget* owner, std::string_view question, std::string_view caption = {});

/// The system's beep.
void beep();

}  // namespace dunmarch
