#pragma once

#include "platform/dialog.h"
#include "rules/turn_start_layer.h"

namespace dunmarch {

/// A line of the artillery dialog. Its unit may since have moved or been lost.
struct ArtilleryEntry {
    HexCoord hex;
    /// In the order of battle.
    int id = 0;
    bool hasTarget = false;
};

/// Stays open beside the map, and lists the units of the side to move that can fire indirectly. Those without a target
/// are grey.
class ArtDialog : public Dialog {
public:
    /// `selectListener` is called when the selection changes, and when the dialog closes.
    ArtDialog(QWidget* parent, const TurnStartLayer& state, Callback selectListener, const Callback& findListener);

    /// Lists the units afresh. Without any it hides the dialog and returns false.
    bool showArtillery();
    /// Drops the units that can fire no more, and hides the dialog with the last.
    void afterFire();
    /// Null when the dialog is hidden or no line is selected.
    const ArtilleryEntry* selectedEntry() const;

    void setGraphicalIcons(bool on);

protected:
    void onInitDialog() override { positionAtThreeQuartersOfScreen(); }
    void onOk() override { onCancel(); }
    void onCancel() override;

private:
    class ArtListBox;

    const TurnStartLayer& battle;
    ArtListBox* list;
    Callback onSelect;
};

}  // namespace dunmarch
