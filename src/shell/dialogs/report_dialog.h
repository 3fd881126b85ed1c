#pragma once

#include <QTimer>

#include "platform/dialog.h"

class QPlainTextEdit;

namespace dunmarch {

/// The box that shows the result of an action. One that closes itself has a "Stop" button that keeps it open.
class ReportOKDialog : public Dialog {
public:
    enum class Kind {
        Modal,
        /// Cancel asks for no more reports.
        ModalWithCancel,
        /// Lies aside, leaves the focus where it is, and shows each report as it is set.
        Modeless
    };

    explicit ReportOKDialog(QWidget* parent, Kind kind = Kind::Modal);

    /// Set `autoClose` first. An empty caption keeps the former one.
    void setReport(std::string_view text, std::string_view caption);

    bool autoClose = false;
    int delayMs = 1500;

protected:
    void onInitDialog() override;
    void onOk() override;

private:
    /// Its whole window is centred a quarter across the screen and three quarters down.
    void placeAside();

    Kind kind;
    QPlainTextEdit* edit;
    QTimer closeTimer;
    bool placedAside = false;
};

}  // namespace dunmarch
