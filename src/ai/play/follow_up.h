#pragma once

#include <optional>
#include <vector>

#include "ai/game_state.h"

namespace dunmarch {

/// One shot of opportunity or AA fire.
struct ReactionShot {
    HexCoord firingHex;
    /// From 1 at the top of the stack.
    int firerPosition = 0;
    HexCoord targetHex;
    /// At a flying helicopter or an air unit.
    bool atAircraft = false;
};

/// Is told what a `FollowUp` does, to show it and record it. A "before" finds the battle still unchanged. The reports
/// are the rules' own, with both alternatives.
class FollowUpObserver {
public:
    virtual ~FollowUpObserver() = default;

    virtual void beforeOpportunityFire(const ReactionShot& /*shot*/) {}
    virtual void afterOpportunityFire(const ReactionShot& /*shot*/, const HeapString& /*report*/) {}

    /// Over its target, whether or not it is fired at.
    virtual void aircraftArrives(const HexUnit& /*airUnit*/) {}
    virtual void beforeAaShot(const ReactionShot& /*shot*/) {}
    virtual void afterAaShot(const ReactionShot& /*shot*/) {}
    /// One report for all the shots.
    virtual void afterAaFire(const HeapString& /*report*/) {}

    virtual void beforeMineAttack(HexCoord /*hex*/) {}
    virtual void afterMineAttack(HexCoord /*hex*/, Selection /*survivors*/, const HeapString& /*report*/) {}

    virtual void beforeInterdiction(HexCoord /*hex*/) {}
    virtual void afterInterdiction(HexCoord /*hex*/, const HeapString& /*report*/) {}

    virtual void afterDeception(HexCoord /*hex*/, const HeapString& /*report*/) {}
};

/// "Air mission intercepted by enemy air units" or "... by enemy SAM units".
const char* interceptionText(Interceptor interceptor);
/// The air unit has flown for this turn; a single-use one, for good.
void markFlown(HexUnit& airUnit);

/// What an action sets off that the acting side did not order. Each check is true when its event happened.
class FollowUp {
public:
    FollowUp(GameState& playedBattle, FollowUpObserver& toldObserver) : battle(playedBattle), observer(toldObserver) {}

    // --- After a player's action

    /// Shot after shot at the hex, until no one else fires.
    bool checkOpportunityFire(HexCoord hex, bool afterMovement);
    /// Afterwards `positions` names the survivors. Takes any hex.
    bool checkMineAttack(HexCoord hex, StackPositions& positions);
    bool checkInterdiction(HexCoord hex);
    /// Takes any hex.
    bool checkDeception(HexCoord hex, Selection positions);
    std::optional<Interceptor> checkInterception(const HexUnit& airUnit, HexCoord target);
    bool checkAaFire(HexUnit& airUnit, HexCoord target);

    // --- In the computer's turn

    /// Carries out the mine attack, fire, interdiction and deception at which the move has stopped.
    void afterAiMove(const MoveAction& move);
    /// Before `performAssault`: the defenders fire at each hex of attackers.
    void beforeAiAssault(HexCoord defendingHex);
    /// Before `performAirMission`: marks the aircraft as flown and takes it through interception and AA fire. The
    /// mission goes on when there is no interceptor.
    std::optional<Interceptor> launchAiAirMission(const AirMissionChoice& mission);
    /// After `performFire` with the firing hex; after an air mission, intercepted or not, with its target.
    void afterAiAttack(HexCoord hex) { checkOpportunityFire(hex, false); }

private:
    ReactionShot pendingShot(bool atAircraft) const;
    void carryOutOpportunityFire(bool afterMovement);
    /// The position of the unit in the hex that the pending shot is aimed at, if there is one.
    StackPositions pendingTargetPositions(HexCoord hex) const;
    /// The pending shot, at the unit in the hex that it was aimed at wherever that now stands in the stack.
    void carryOutAimedFire(HexCoord hex, const TrackedUnits& aimedAt);
    void carryOutInterdiction(HexCoord hex);
    void carryOutDeception(HexCoord hex, Selection positions);

    GameState& battle;
    FollowUpObserver& observer;
};

}  // namespace dunmarch
