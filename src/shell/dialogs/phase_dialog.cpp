/*
 * Shows a report with a picture of the current phase and waits until the player closes it. Each
 * showing runs its own event loop and keeps its outcome in a local object, which the dialog
 * reaches through one pointer. Hiding the dialog, by whatever way, records the outcome and ends
 * that loop. Lines that name a hex are passed on to a listener when selected.
 */
#include "shell/dialogs/phase_dialog.h"

#include <QPointer>

#include "platform/drawing/pens_and_fonts.h"
#include "platform/pause.h"
#include "shell/frame/report_text.h"

namespace dunmarch {
namespace {

constexpr QRect pictureRect{0, 0, 100, 150};
constexpr QPoint turnPlace{42, 126};
constexpr QPoint lastTurnPlace{78, 126};
constexpr QRgb numberColour = qRgb(255, 204, 0);

}  // namespace

PhaseDialog::PhaseDialog(QWidget* parent, const ScenarioLayer& state)
    : Dialog(parent, "PhaseDialog", "Command Report", Buttons::Ok),
      battle(state),
      phaseSheet("phasebox.bmp"),
      numberFont(newFont("MS Sans Serif", 14)) {
    Controls sides = body().row();
    picture = sides.label("", "picture");
    picture->setFixedSize(pictureRect.size());
    list = sides.list("reports", {440, pictureRect.height()});
    list->onSelected({this, &PhaseDialog::onLineSelected});
    body().label("Select a report to scroll to the given location");
    setReport("Command Report", "");
}

void PhaseDialog::setReport(std::string_view title, std::string_view reportText) {
    setCaption(title);
    list->removeLines();
    for (const HeapString& line : reportLines(reportText)) list->addLine(line);
    if (reportText.empty()) list->addLine("*** No changes in command ***");
}

void PhaseDialog::endOpenShowing() {
    if (showing != nullptr) accept();
}

bool PhaseDialog::showReport() {
    endOpenShowing();
    // The picture is drawn anew for each showing, since the turn and phase may have moved on.
    picture->setPixmap(phasePicture());
    list->selectRow(-1);
    okButton()->setFocus();

    // QDialog::exec refuses to run while an earlier run has not returned yet, so each showing has a loop of its own.
    const QPointer<PhaseDialog> alive(this);
    Showing shown;
    showing = &shown;
    // If the dialog is deleted while the loop runs, this ends the loop, and the check after it
    // returns before any member is touched.
    connect(this, &QObject::destroyed, &shown.loop, &QEventLoop::quit);
    setAttribute(Qt::WA_ShowModal);
    show();
    shown.loop.exec(QEventLoop::DialogExec);
    if (!alive) return false;

    updateWindows();
    repaintUncovered(frameGeometry());
    return shown.accepted;
}

void PhaseDialog::setVisible(bool visible) {
    // The pointer is null outside a showing, so hiding the dialog then has nothing to end.
    Dialog::setVisible(visible);
    if (visible || showing == nullptr) return;
    // The outcome is copied into this showing because a later one, started from within its loop,
    // may change result() before the earlier call returns.
    showing->accepted = result() == Accepted;
    showing->loop.quit();
    // The showing lives on the stack of showReport, so the pointer must not outlast it.
    showing = nullptr;
}

QPixmap PhaseDialog::phasePicture() const {
    const GameClock& clock = battle.clock;
    const int column = toInt(clock.phase) + (battle.isPhased() ? 1 : 0);
    const int row = otherSide(clock.sideToMove);

    QPixmap result(pictureRect.size());
    result.fill(Qt::darkGray);
    QPainter painter(&result);
    // Pictures lie side by side in cells of 100 by 150, read one pixel further right: column 2
    // starts at x = 201.
    phaseSheet.draw(painter, pictureRect, {column * pictureRect.width() + 1, row * pictureRect.height()});
    painter.setFont(numberFont);
    drawTextAt(painter, turnPlace, joinText(clock.turn), numberColour, Qt::AlignHCenter | Qt::AlignTop);
    drawTextAt(painter, lastTurnPlace, joinText(clock.lastTurn), numberColour, Qt::AlignHCenter | Qt::AlignTop);
    return result;
}

void PhaseDialog::onLineSelected() {
    const QListWidgetItem* line = list->item(list->selectedRow());
    const std::optional<HexCoord> hex = line != nullptr ? hexNamedIn(toBytes(line->text())) : std::nullopt;
    // A line may name no hex, or one outside the map; neither reaches the listener.
    if (hex && battle.map.contains(*hex)) hexListener(*hex);
}

}  // namespace dunmarch
