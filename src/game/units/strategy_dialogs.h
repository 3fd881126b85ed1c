#pragma once

#include "game/units/record_list.h"
#include "model/scenario_layer.h"

// Each of these opens the next by a double click. `onSelect` hears of the entry hex of a selected reinforcement.

namespace dunmarch {

/// The decisions that are still to be taken.
class StrategyDialog : public Dialog {
public:
    StrategyDialog(QWidget* parent, const ScenarioLayer& battle, const CallbackWith<HexCoord>& onSelect);
};

/// The strategies of one decision, which the player knows as operations.
class ViewStrategyDialog : public BrowsingDialog {
public:
    ViewStrategyDialog(QWidget* parent, const StrategyDecision& decision, const CallbackWith<HexCoord>& onSelect);

    /// From 1; 0 when there is none to choose.
    int chosenStrategy() const { return list->currentRow() + 1; }

private:
    RecordList<Strategy>* list;
};

/// The reinforcements of one strategy.
class ViewOperationDialog : public Dialog {
public:
    ViewOperationDialog(QWidget* parent, const Strategy& strategy, const CallbackWith<HexCoord>& onSelect);
};

}  // namespace dunmarch
