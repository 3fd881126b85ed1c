#pragma once

#include "game/app/start_options.h"
#include "game/file/file_preview.h"
#include "platform/dialog.h"

class QPlainTextEdit;

namespace dunmarch {

/// Asks how to start: the play mode, and a scenario or a saved battle of the working directory.
class FileSelDialog : public Dialog {
public:
    explicit FileSelDialog(QWidget* parent);

    StartOptions choice() const;

private:
    enum class Status { New, OldByName, OldByDate };

    Status status() const { return static_cast<Status>(statusButtons->choice()); }
    bool newSelected() const { return status() == Status::New; }
    StartMode mode() const;
    QString selectedFile() const;

    void onModeChosen();
    void fillList();
    FilePreview readPreview() const;
    void showPreview();
    void onDelete();

    RadioGroup* statusButtons;
    RadioGroup* modeButtons;
    ListBox* files;
    QLineEdit* title;
    QLineEdit* turns;
    QLineEdit* designer;
    QPlainTextEdit* description;
    QPushButton* deleteButton;
    StartMode listedMode = StartMode::Normal;
};

}  // namespace dunmarch
