/*
 * Carries out what an action provokes: opportunity fire, mines, interdiction, deception,
 * interception and AA fire. A check asks the battle whether the event happens, lets the battle
 * resolve it through a report call, and tells the observer. The battle holds the shot that is due
 * in `reaction`, which `pendingShot` copies before it is resolved. After a computer move the
 * battle already knows of fire, interdiction and deception, so `afterAiMove` carries these out
 * without asking again; mines alone are still checked there.
 */
#include "ai/play/follow_up.h"

#include <algorithm>

namespace dunmarch {

const char* interceptionText(Interceptor interceptor) {
    return interceptor == Interceptor::Fighters ? "Air mission intercepted by enemy air units"
                                                : "Air mission intercepted by enemy SAM units";
}

void markFlown(HexUnit& airUnit) {
    airUnit.set(Status::MissionFlown | Status::Active);
    if (airUnit.has(Capability::SingleUse)) airUnit.set(Status::Fixed);
}

bool FollowUp::checkOpportunityFire(HexCoord hex, bool afterMovement) {
    const bool drawsFire = battle.opportunityFire(hex, afterMovement);
    if (drawsFire) carryOutOpportunityFire(afterMovement);
    battle.clearBypassMarks(hex);
    return drawsFire;
}

ReactionShot FollowUp::pendingShot(bool atAircraft) const {
    return {battle.reaction.firingHex, battle.reaction.firerPosition, battle.reaction.targetHex, atAircraft};
}

// Needs a pending shot on entry. The copy in `shot` gives the observer the same shot before and
// after it is resolved, and keeps the target hex for the next query, which sets up the following
// shot or ends the loop.
void FollowUp::carryOutOpportunityFire(bool afterMovement) {
    for (bool isPending = true; isPending;) {
        const ReactionShot shot = pendingShot(battle.targetIsFlyingHelicopter());
        observer.beforeOpportunityFire(shot);
        observer.afterOpportunityFire(shot, battle.fireReport());
        isPending = battle.opportunityFire(shot.targetHex, afterMovement);
    }
}

bool FollowUp::checkMineAttack(HexCoord hex, StackPositions& positions) {
    if (!battle.map.contains(hex) || !battle.triggersMineAttack(hex, positions)) return false;

    observer.beforeMineAttack(hex);
    // Making the report carries out the attack and reduces `positions` to the survivors. It needs
    // its own statement: as an argument of the call below it could be evaluated after `positions`
    // had been read.
    const HeapString report = battle.mineAttackReport(hex, positions);
    observer.afterMineAttack(hex, positions, report);
    return true;
}

bool FollowUp::checkInterdiction(HexCoord hex) {
    if (!battle.interdiction(hex)) return false;
    carryOutInterdiction(hex);
    return true;
}

void FollowUp::carryOutInterdiction(HexCoord hex) {
    observer.beforeInterdiction(hex);
    observer.afterInterdiction(hex, battle.interdictionReport(hex));
}

bool FollowUp::checkDeception(HexCoord hex, Selection positions) {
    if (!battle.map.contains(hex) || !battle.deception(hex, positions)) return false;
    carryOutDeception(hex, positions);
    return true;
}

void FollowUp::carryOutDeception(HexCoord hex, Selection positions) {
    const HeapString report = battle.deceptionReport(hex, positions);
    // The selection is empty when mines have destroyed all the movers. The report is still made,
    // but the observer hears nothing of it.
    if (!positions.empty()) observer.afterDeception(hex, report);
}

std::optional<Interceptor> FollowUp::checkInterception(const HexUnit& airUnit, HexCoord target) {
    return battle.interception(target, airUnit.has(Capability::JetAircraft));
}

bool FollowUp::checkAaFire(HexUnit& airUnit, HexCoord target) {
    observer.aircraftArrives(airUnit);
    const bool fliesHigh = airUnit.unit->isHeavyBomberOrReconAircraft();
    if (!battle.aaFire(target, fliesHigh)) return false;

    HeapString report;
    // Strength is tested before the next query, so an aircraft that has been shot down draws no
    // more fire. The reports of the shots are joined into one.
    do {
        const ReactionShot shot = pendingShot(true);
        observer.beforeAaShot(shot);
        report += battle.aaFireReport(airUnit);
        observer.afterAaShot(shot);
    } while (airUnit.strength != 0 && battle.aaFire(target, fliesHigh));
    battle.clearAaFiredMarks(target);
    observer.afterAaFire(report);
    return true;
}

void FollowUp::afterAiMove(const MoveAction& move) {
    if (move.route.empty()) return;
    const HexCoord hex = move.route[move.route.size() - 1];
    // Mines can remove units and shift the rest up the stack, so the movers are remembered as
    // units and not by position. If units 1 and 2 moved and the mines destroy the first, the
    // second is found again at position 1.
    const TrackedUnits movers(battle.stackAt(hex), move.positions);

    // The reaction fire was aimed when the move ended, before the mines went off.
    const TrackedUnits aimedAt(battle.stackAt(hex), pendingTargetPositions(hex));
    // A copy, because the mine attack cuts the list down to the survivors.
    StackPositions positions = move.positions;
    checkMineAttack(hex, positions);
    if (battle.hasPendingFire()) carryOutAimedFire(hex, aimedAt);
    battle.clearBypassMarks(hex);
    if (battle.interdictionHit) carryOutInterdiction(hex);
    if (battle.deceptionHit) carryOutDeception(hex, movers.positionsIn(battle.stackAt(hex)));
}

StackPositions FollowUp::pendingTargetPositions(HexCoord hex) const {
    if (!battle.hasPendingFire() || battle.reaction.targetHex != hex) return {};
    return {battle.reaction.targetPosition};
}

void FollowUp::carryOutAimedFire(HexCoord hex, const TrackedUnits& aimedAt) {
    // A shot at some other hex is fired as it was aimed, since the mines went off in this one.
    if (battle.reaction.targetHex != hex) return carryOutOpportunityFire(true);
    // The shot follows its target up the stack, and is lost with it: it must not fall on another unit.
    const StackPositions target = aimedAt.positionsIn(battle.stackAt(hex));
    if (target.empty()) {
        battle.reaction.firingHex = noHex;
        battle.clearLastFire();
        return;
    }
    // At most one unit is tracked here, because `pendingTargetPositions` returns a single position
    // or none.
    battle.reaction.targetPosition = target.front();
    carryOutOpportunityFire(true);
}

void FollowUp::beforeAiAssault(HexCoord defendingHex) {
    for (const Neighbor& next : battle.map.neighbors(defendingHex))
        if (battle.isAnyUnitAssaulting(next.hex)) checkOpportunityFire(next.hex, false);
}

std::optional<Interceptor> FollowUp::launchAiAirMission(const AirMissionChoice& mission) {
    HexUnit& airUnit = *battle.airUnits.atPosition(mission.airUnitIndex);
    // Marked before interception is checked, so an aircraft that is turned back has used up its
    // mission too.
    markFlown(airUnit);
    const auto interceptor = checkInterception(airUnit, mission.targetHex);
    if (!interceptor) checkAaFire(airUnit, mission.targetHex);
    return interceptor;
}

}  // namespace dunmarch
