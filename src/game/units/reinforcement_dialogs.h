#pragma once

#include "game/units/record_list.h"
#include "model/scenario_layer.h"

namespace dunmarch {

/// " at (3, 4) (Para) Israeli A Company, 1st Brigade, ..." The group must hold units.
HeapString groupText(const ReinforcementGroup& group);

/// The reinforcements that are still to come.
class ScheduleDialog : public BrowsingDialog {
public:
    ScheduleDialog(QWidget* parent, const ScenarioLayer& battle, bool useGraphicalIcons,
                   const CallbackWith<HexCoord>& onSelect);
};

/// The groups of the side to move that wait to be placed. They are named by their position in its list, from 1.
class ArrivedDialog : public BrowsingDialog {
public:
    /// Closes itself when `onPlace` has placed the last group.
    ArrivedDialog(QWidget* parent, const ScenarioLayer& state, const CallbackWith<int>& onPlace);

    /// 0 for none.
    int selectedGroup() const;

private:
    void refill();

    const ScenarioLayer& battle;
    RecordList<int>* list;
};

class ReleaseDialog : public BrowsingDialog {
public:
    ReleaseDialog(QWidget* parent, const ScenarioLayer& battle, const CallbackWith<const OobEntry*>& onSelect);
};

class WithdrawDialog : public BrowsingDialog {
public:
    WithdrawDialog(QWidget* parent, const ScenarioLayer& battle, const CallbackWith<const OobEntry*>& onSelect);
};

}  // namespace dunmarch
