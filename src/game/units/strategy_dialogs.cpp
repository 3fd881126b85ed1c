/*
 * Leads the player down three levels by double clicks: from a decision to its strategies, and from
 * a strategy to its reinforcement groups, whose units can then be viewed. Each dialog fills its
 * list while it is constructed and runs the next one modally as its child. The caller's callback
 * is copied from level to level and is called only at the last, with the entry hex of the selected
 * group.
 */
#include "game/units/strategy_dialogs.h"

#include "game/info/counter_list_dialog.h"
#include "game/units/reinforcement_dialogs.h"

namespace dunmarch {

StrategyDialog::StrategyDialog(QWidget* parent, const ScenarioLayer& battle, const CallbackWith<HexCoord>& onSelect)
    : Dialog(parent, "StrategyDialog", "Strategy Dialog", Buttons::OkHelp) {
    auto* list = addRecordList<StrategyDecision>(body(), "decisions", "Available strategies (Double-click to view):");
    for (const StrategyDecision& decision : battle.strategyDecisions) {
        // Fog is tested here for the decision as a whole; the dialogs opened from it don't test it
        // again.
        if (battle.sidePlaysUnderFog(decision.side)) continue;
        list->addRecord(decision, formatText("%s: %s %s (%d Operations)", sideName(decision.side), decision.name,
                                             decision.date.text(), decision.strategies.size()));
    }
    list->selectRow(0);
    list->onRecordDoubleClicked([this, onSelect](const StrategyDecision& decision) {
        ViewStrategyDialog(this, decision, onSelect).runModal();
    });
}

ViewStrategyDialog::ViewStrategyDialog(QWidget* parent, const StrategyDecision& decision,
                                       const CallbackWith<HexCoord>& onSelect)
    : BrowsingDialog(parent, "ViewStrategyDialog", "View Strategy Dialog", Buttons::OkHelp) {
    body().label(decision.name);
    // Kept as a member because chosenStrategy() reads its current row.
    list = addRecordList<Strategy>(body(), "strategies", "Operations (Double-click to view):");
    for (const Strategy& strategy : decision.strategies) {
        // Every strategy gets a line, in the order of the decision. chosenStrategy() relies on
        // this: row 2 is the third strategy and gives 3, so skipping or sorting lines here would
        // make it name the wrong one.
        list->addRecord(strategy, formatText("%s (%d Reinforcements)", strategy.name, strategy.operations.size()));
    }
    list->selectRow(0);
    list->onRecordDoubleClicked(
        [this, onSelect](const Strategy& strategy) { ViewOperationDialog(this, strategy, onSelect).runModal(); });
}

ViewOperationDialog::ViewOperationDialog(QWidget* parent, const Strategy& strategy,
                                         const CallbackWith<HexCoord>& onSelect)
    : Dialog(parent, "ViewOperationDialog", "View Operation Dialog", Buttons::Ok) {
    auto* list =
        addRecordList<ReinforcementGroup>(body(), "groups", "Reinforcements (Select to scroll, double-click to view):");
    for (const auto& [group, date, percent] : strategy.operations) {
        // An empty group must be skipped, since groupText() reads its first unit. Unlike in the
        // schedule, the chance is shown as a number whatever the fog.
        if (!group.units.empty()) list->addRecord(group, joinText(date.text(), " (", percent, "%)", groupText(group)));
    }
    list->onRecordSelected([onSelect](const ReinforcementGroup& group) { onSelect(group.entryHex); });
    list->onRecordDoubleClicked(
        [this](const ReinforcementGroup& group) { CounterListDialog(this, group.units).runModal(); });
}

}  // namespace dunmarch
