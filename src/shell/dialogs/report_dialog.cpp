/*
 * Shows report text in a read-only box that can close itself after a delay. Modal kinds only take
 * the text and wait to be run, while the modeless kind shows itself with each report. The
 * automatic closing starts when the dialog is initialised and ends in acceptance, unless the
 * button stops it first.
 */
#include "shell/dialogs/report_dialog.h"

#include <QPlainTextEdit>
#include <QScreen>
#include <utility>

#include "shell/frame/report_text.h"

namespace dunmarch {

ReportOKDialog::ReportOKDialog(QWidget* parent, Kind kind)
    : Dialog(parent, kind == Kind::ModalWithCancel ? "ReportOKCancelDialog" : "ReportOKDialog", "Report",
             kind == Kind::ModalWithCancel ? Buttons::OkCancel : Buttons::Ok),
      kind(kind),
      edit(body().add("report", new QPlainTextEdit)) {
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setFixedSize(520, 190);
    setAttribute(Qt::WA_ShowWithoutActivating, kind == Kind::Modeless);
    closeTimer.setSingleShot(true);
    closeTimer.setTimerType(Qt::PreciseTimer);
    closeTimer.callOnTimeout([this] { done(Accepted); });
}

void ReportOKDialog::setReport(std::string_view text, std::string_view caption) {
    edit->setPlainText(toQString(reportBoxText(text, autoClose ? ReportDetails::Dropped : ReportDetails::Shown)));
    if (!caption.empty()) setCaption(caption);
    if (kind != Kind::Modeless) return;
    // Only the first report places the window, so later ones leave it where the user has moved it.
    show();
    // The window's frame is known only once it is shown.
    if (!std::exchange(placedAside, true)) placeAside();
}

void ReportOKDialog::placeAside() {
    const QRect screenArea = screen()->geometry();
    const QSize outside = outsideSize();
    // On a screen of 1920 by 1080 at the origin, a window of 540 by 280 goes to 480 - 270 = 210
    // and 810 - 140 = 670.
    move(screenArea.left() + screenArea.width() / 4 - outside.width() / 2,
         screenArea.top() + screenArea.height() * 3 / 4 - outside.height() / 2);
}

void ReportOKDialog::onInitDialog() {
    if (kind == Kind::Modeless) {
        adjustSize();
        placeAside();
    }
    if (autoClose) {
        closeTimer.start(delayMs);
        okButton()->setText("Stop");
    }
}

void ReportOKDialog::onOk() {
    // While the timer runs, the button means Stop: the first press cancels the closing and
    // restores OK, and a second press closes the box.
    if (!closeTimer.isActive()) {
        Dialog::onOk();
        return;
    }
    closeTimer.stop();
    autoClose = false;
    okButton()->setText("OK");
}

}  // namespace dunmarch
