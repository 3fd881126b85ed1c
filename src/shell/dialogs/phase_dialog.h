#pragma once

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
    /// Shows the last report that was set. True when it was closed with OK.
    bool showReport();

    /// The player selected a line that names a hex of the map.
    CallbackWith<HexCoord> hexListener;

protected:
    void onInitDialog() override { positionAtThreeQuarters(); }

private:
    QPixmap phasePicture() const;
    void onLineSelected();

    const ScenarioLayer& battle;
    const FileBitmap phaseSheet;
    const QFont numberFont;
    QLabel* picture;
    ListBox* list;
};

}  // namespace dunmarch
