/*
 * Fills list dialogs with the coming and arrived reinforcements, the releases and the withdrawals
 * of a battle, and hands the record behind a chosen line to the caller. The line text is joined
 * from small helpers, which name a group by its first unit and so need groups that hold units.
 * Events of a side that plays under fog get no line. The arrived groups are listed again after
 * each placing, while the other lists are filled once, during construction.
 */
#include "game/units/reinforcement_dialogs.h"

#include "game/info/counter_list_dialog.h"

namespace dunmarch {
namespace {

// The first flag that is set wins, in the order of the tests. The space after the word belongs to
// it, so that a group without any of these flags leaves no gap.
const char* landingText(PlacementFlags flags) {
    if (flags.has(PlacementFlag::Para)) return "(Para) ";
    if (flags.has(PlacementFlag::Glider)) return "(Glider) ";
    if (flags.has(PlacementFlag::Amphib)) return "(Amphib) ";
    return flags.has(PlacementFlag::Heli) ? "(Heli) " : "";
}

// Needs at least one unit, since it reads the first without a test; callers skip empty groups.
// Further units are only hinted at by ", ...".
HeapString unitsText(const ReinforcementGroup& group) {
    const OobUnit& first = *group.units.front().unit;
    return joinText(sideName(group.side()), ' ', first.name, ", ", commandFormationName(first),
                    group.units.size() > 1 ? ", ..." : "");
}

/// "* 06:00 5 June 1944 (50%)": the star marks what is overdue.
HeapString dueText(const ScenarioLayer& battle, const GameDate& date, int percent, Side side, const char* suffix = "") {
    const HeapString chance = battle.sidePlaysUnderFog(otherSide(side)) ? "??" : joinText(percent, '%', suffix);
    // An event that is due exactly now gets no star, because the comparison is strict.
    return joinText(date < battle.clock.date ? "* " : "", date.text(), " (", chance, ')');
}

// Callers must name Event themselves: it can't be deduced from a lambda, and once it is given the
// lambda converts to the plain function pointer. For that it may capture nothing.
template <class Event>
void listEvents(Dialog& dialog, const ScenarioLayer& battle, const SList<Event>& events,
                const CallbackWith<const OobEntry*>& onSelect, const char* (*suffixOf)(const Event&)) {
    auto* list = addRecordList<const OobEntry*>(dialog.body(), "events", "", LineOrder::AsAdded, {520, 180});
    for (const Event& event : events) {
        const Side side = event.entry->side();
        if (battle.sidePlaysUnderFog(side)) continue;
        // The record is the pointer alone, so the entry must outlive the dialog.
        list->addRecord(event.entry, joinText(dueText(battle, event.date, event.percent, side, suffixOf(event)), ' ',
                                              sideName(side), ' ', event.entry->name));
    }
    list->onRecordSelected(onSelect);
}

}  // namespace

HeapString groupText(const ReinforcementGroup& group) {
    return joinText(hexAtText(group.entryHex), ' ', landingText(group.placementFlags), unitsText(group));
}

ScheduleDialog::ScheduleDialog(QWidget* parent, const ScenarioLayer& battle, bool useGraphicalIcons,
                               const CallbackWith<HexCoord>& onSelect)
    : BrowsingDialog(parent, "ScheduleDialog", "Scheduled Dialog", Buttons::OkHelp) {
    auto* list = addRecordList<ReinforcementGroup>(
        body(), "groups", "Scheduled Reinforcements (Select to scroll, double-click to view):");
    for (const auto& [group, date, percent] : battle.scheduledReinforcements) {
        // The test for units has to come before the text is built, as groupText() reads the first
        // one.
        if (group.units.empty() || battle.sidePlaysUnderFog(group.side())) continue;
        list->addRecord(group, dueText(battle, date, percent, group.side()) + groupText(group));
    }
    // The callback is captured by copy, since the listener lives on after the constructor's
    // parameter is gone.
    list->onRecordSelected([onSelect](const ReinforcementGroup& group) { onSelect(group.entryHex); });
    list->onRecordDoubleClicked([this, useGraphicalIcons](const ReinforcementGroup& group) {
        CounterListDialog(this, group.units, useGraphicalIcons).runModal();
    });
}

ArrivedDialog::ArrivedDialog(QWidget* parent, const ScenarioLayer& state, const CallbackWith<int>& onPlace)
    : BrowsingDialog(parent, "ArrivedDialog", "Arrived Dialog"),
      battle(state),
      list(addRecordList<int>(body(), "groups", "Arrived Units (Double-click to place)")) {
    refill();
    // Placing can change the list of groups and with it their positions, so the lines are built
    // anew before the count decides whether to close.
    list->onRecordDoubleClicked([this, onPlace](int position) {
        onPlace(position);
        refill();
        if (list->count() == 0) accept();
    });
}

// 0 is free to mean none because refill() counts from 1.
int ArrivedDialog::selectedGroup() const {
    return list->selectedRecord() != nullptr ? *list->selectedRecord() : 0;
}

void ArrivedDialog::refill() {
    list->removeRecords();
    int position = 0;
    for (const ReinforcementGroup& group : battle.placementList()) {
        // Counted before the test below, so that a skipped group still uses up its number: with an
        // empty second group of three, the lines carry 1 and 3.
        ++position;
        if (!group.units.empty()) list->addRecord(position, unitsText(group) + hexAtText(group.entryHex));
    }
}

ReleaseDialog::ReleaseDialog(QWidget* parent, const ScenarioLayer& battle,
                             const CallbackWith<const OobEntry*>& onSelect)
    : BrowsingDialog(parent, "ReleaseDialog", "Release Dialog") {
    // A release on contact with a chance of 50 reads "(50%T)".
    listEvents<ReleaseEvent>(*this, battle, battle.releaseEvents, onSelect,
                             [](const ReleaseEvent& release) { return release.onContact ? "T" : ""; });
}

WithdrawDialog::WithdrawDialog(QWidget* parent, const ScenarioLayer& battle,
                               const CallbackWith<const OobEntry*>& onSelect)
    : BrowsingDialog(parent, "WithdrawDialog", "Withdrawal Dialog") {
    listEvents<WithdrawalEvent>(*this, battle, battle.withdrawalEvents, onSelect,
                                [](const WithdrawalEvent&) { return ""; });
}

}  // namespace dunmarch
