#include "shell/dialogs/report_dialog.h"

#include <QPlainTextEdit>
#include <QScreen>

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
    if (kind == Kind::Modeless) show();
}

void ReportOKDialog::onInitDialog() {
    if (kind == Kind::Modeless) {
        const QRect area = screen()->availableGeometry();
        const QPoint centre(area.left() + area.width() / 4, area.top() + area.height() * 3 / 4);
        move(centre - QRect({}, sizeHint()).center());
    }
    if (autoClose) {
        closeTimer.start(delayMs);
        okButton()->setText("Stop");
    }
}

void ReportOKDialog::onOk() {
    if (!closeTimer.isActive()) {
        Dialog::onOk();
        return;
    }
    closeTimer.stop();
    autoClose = false;
    okButton()->setText("OK");
}

}  // namespace dunmarch
