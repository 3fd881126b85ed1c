/*
 * Plays a battle by asking it for one action after another until it has none left, then moving on
 * to the next phase. `playTurn` repeats `playPhase` until the turn number changes; `playPhase`
 * settles due decisions, walks the steps from `startStep`, and has `act` choose and perform each
 * action. What an action provokes goes through `followUp`, before or after the action as its kind
 * demands. Actions and phase changes run inside `timed`, which keeps the longest duration.
 */
#include "ai/play/battle_driver.h"

#include <algorithm>

namespace dunmarch {
namespace {

// Far more than a phase takes, in which a unit acts a few times.
constexpr int leastActionLimit = 2000;
constexpr int actionLimitPerUnit = 50;

}  // namespace

int countUnitsOnMap(const ScenarioLayer& battle) {
    int count = 0;
    for (HexCoord hex : battle.occupiedHexes()) count += battle.stackAt(hex).count();
    return count;
}

// Hands the result of the work through, so that a loop can time an action and test it in one
// expression. The work must therefore return a bool.
template <class Work>
bool BattleDriver::timed(Work work) {
    const auto start = std::chrono::steady_clock::now();
    const bool result = work();
    slowest = std::max(slowest, std::chrono::steady_clock::now() - start);
    return result;
}

BattleDriver::BattleDriver(GameState& playedBattle) : battle(playedBattle) {
    for (Side side : {battle.ownSide(), battle.enemySide()}) {
        if (battle.isAutomatic(side)) continue;
        timed([&] {
            battle.setAutomatic(side, battle.sidePlaysUnderFog(side));
            return true;
        });
    }
}

BattleDriver::Progress BattleDriver::playTurn() {
    const int turn = battle.clock.turn;
    Progress progress = Progress::GoesOn;
    while (progress == Progress::GoesOn && battle.clock.turn == turn) progress = playPhase();
    return progress;
}

BattleDriver::Progress BattleDriver::playPhase() {
    while (takeDueStrategyDecision(battle)) {
    }

    // One allowance covers all steps of the phase. It is worked out after the strategy decisions,
    // so it counts the units as those leave them.
    int actionsLeft = actionLimit();
    for (std::optional step = startStep(battle); step; step = nextStep(battle, *step)) {
        while (timed([&] { return act(*step); }))
            if (--actionsLeft == 0) return Progress::Stuck;
    }
    return timed([&] { return advancePhase(); }) ? Progress::GoesOn : Progress::BattleOver;
}

// Units that still wait to be placed count as well. With 60 units on the map, 10 air units and 30
// to be placed, the limit is 2000 + 50 * 100 = 7000 actions.
int BattleDriver::actionLimit() const {
    int units = countUnitsOnMap(battle) + battle.airUnits.count();
    for (const ReinforcementGroup& group : battle.placementList()) units += group.units.count();
    return leastActionLimit + actionLimitPerUnit * units;
}

bool BattleDriver::act(AiStep step) {
    battle.clearUndo();
    battle.clearAssault();
    switch (activityOf(step)) {
        case AiActivity::Fire: return fire(fireModeOf(step));
        case AiActivity::Movement: return move();
        case AiActivity::AirMission: return flyMission();
        case AiActivity::Assault: return assault();
    }
    return false;
}

bool BattleDriver::move() {
    const auto action = battle.step();
    if (action) followUp.afterAiMove(*action);
    return action.has_value();
}

bool BattleDriver::fire(AiFireMode mode) {
    if (!battle.chooseFire(mode)) return false;
    followUp.afterAiAttack(battle.performFire().firingHex);
    return true;
}

bool BattleDriver::flyMission() {
    const auto mission = battle.chooseAirMission();
    if (!mission) return false;
    // An intercepted mission is not performed, but it still draws fire at its target hex and
    // counts as an action.
    if (!followUp.launchAiAirMission(*mission)) battle.performAirMission();
    followUp.afterAiAttack(mission->targetHex);
    return true;
}

bool BattleDriver::assault() {
    const auto choice = battle.chooseAssault();
    if (!choice) return false;
    followUp.beforeAiAssault(choice->defendingHex);
    battle.performAssault();
    return true;
}

bool BattleDriver::advancePhase() {
    // When the battle is over no next phase is started, and `playPhase` reports `BattleOver`.
    if (!battle.endPhase()) return false;
    PhaseStartEvents events;
    battle.startNextPhase(events);
    return true;
}

}  // namespace dunmarch
