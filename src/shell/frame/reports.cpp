/*
 * Shows refusals in the status bar and reports in boxes that take their parent, delay and closing
 * from reportContext. Callers change that context with a push and restore it with the matching
 * pop.
 */
#include <utility>

#include "platform/message_box.h"
#include "shell/dialogs/phase_dialog.h"
#include "shell/dialogs/report_dialog.h"
#include "shell/main_frame_base.h"

namespace dunmarch {

void MainFrameBase::showRefusal(std::string_view text) {
    setStatusText(text);
    if (mapView->beepOnError) beep();
}

void MainFrameBase::showReport(std::string_view text, std::string_view caption) {
    if (reportContext.delay == 0) return;
    ReportOKDialog box(reportContext.parent);
    box.autoClose = reportContext.autoClose;
    box.delayMs = reportContext.delay;
    box.setReport(text, caption);
    box.runModal();
}

void MainFrameBase::pushReportContext(QWidget* parent, bool autoClose, int delay) {
    // Automatic closing can be turned on here but not off: if the former context had it, the new
    // one has it too.
    savedReportContext = std::exchange(reportContext, {parent, autoClose || reportContext.autoClose, delay});
}

void MainFrameBase::popReportContext() {
    reportContext = savedReportContext;
}

void MainFrameBase::pushReportDelay(int milliseconds) {
    // This overwrites the delay that pushReportContext() saved. Nested in one, 1500 would be lost
    // and the inner delay would remain after both pops.
    savedReportContext.delay = std::exchange(reportContext.delay, milliseconds);
}

void MainFrameBase::popReportDelay() {
    reportContext.delay = savedReportContext.delay;
}

bool MainFrameBase::showCommandReport(const HeapString& report, Side side) {
    // A report that is not shown counts as accepted, whereas a minimized window below gives false.
    if (continuousMode || gameState.sidePlaysUnderFog(side)) return true;

    phaseDialog->endOpenShowing();
    phaseDialog->setReport(joinText(sideName(side), " Command Report"), report);
    const bool accepted = !minimized && phaseDialog->showReport();
    infoPanel->refresh();
    return accepted;
}

void MainFrameBase::onPhaseReportHexChosen(HexCoord hex) {
    selectHexAndScroll(hex, ScrollGoal::InView);
}

}  // namespace dunmarch
