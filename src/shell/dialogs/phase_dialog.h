#pragma once

#include <QEventLoop>
#include <QFont>

#include "model/scenario_layer.h"
#include "platform/dialog.h"
#include "platform/drawing/masked_bitmap.h"

namespace dunmarch {

/// The command report at the start of a phase, beside a picture of the phase. It stays where the player puts it.
class PhaseDialog : public Dialog {
public:
    PhaseDialog(QWidget* parent, const ScenarioLayer& state);

    void setReport(std::string_view title, std::string_view reportText);
    /// Ends a showing that is still open as if OK were pressed. Its caller gets OK once the showing that a message or
    /// timer started from within its loop is over.
    void endOpenShowing();
    /// Shows the last report that was set, after ending a showing that is still open. True when it was closed with OK.
    bool showReport();

    void setVisible(bool visible) override;

    /// The player selected a line that names a hex of the map.
    CallbackWith<HexCoord> hexListener;

protected:
    void onInitDialog() override { positionAtThreeQuarters(); }

private:
    struct Showing {
        QEventLoop loop;
        bool accepted = false;
    };

    QPixmap phasePicture() const;
    void onLineSelected();

    const ScenarioLayer& battle;
    const FileBitmap phaseSheet;
    const QFont numberFont;
    QLabel* picture;
    ListBox* list;
    /// The one that is open: the latest, since a later one ends those before it.
    Showing* showing = nullptr;
};

}  // namespace dunmarch
