#pragma once

#include <optional>

#include "rules/fire/loss_rolls.h"
#include "rules/fire_rules_layer.h"

namespace dunmarch {

/// From where to where the map draws the line of fire.
struct LastFire {
    /// Where in their hexes the two units stand.
    HexDirection firerEdge = HexDirection::Up;
    HexDirection targetEdge = HexDirection::Up;
    /// `noHex` also when fog of war hides the firer.
    HexCoord firingHex = noHex;
    HexCoord targetHex = noHex;
};

/// One unit that fires at another. An aircraft fires from the target's hex.
struct Engagement {
    const HexUnit& firer;
    HexCoord from;
    const HexUnit& target;
    HexCoord hex;

    int distance() const { return hexDistance(from, hex); }
};

/// Whether a unit is the one that was aimed at, or only shares its hex.
enum class Aim { ChosenTarget, SpillOver };

struct BridgeDamageResult {
    /// Empty when the attempt was made, whether or not it did damage.
    HeapString refusal;
    /// The attempt was foiled, and has cost the engineer its movement.
    bool failedByDeception = false;
};

/// Carries fire out. Its reports have detail lines that begin with "!", and "<first|second>" where the two sides are
/// told different things.
class FireLayer : public FireRulesLayer {
public:
    // --- Fire orders (fire/fire_resolution.cpp)

    /// For fire that `prepareFire` has accepted. Returns the report.
    HeapString resolveFire(HexCoord from, HexCoord target, Selection positions, int targetPosition, Munition munition);
    /// Counting from 1. Null for 0, and past the bottom of the stack.
    HexUnit* stackUnitAt(HexCoord hex, int position) { return position > 0 ? stacks[hex].unitAt(position) : nullptr; }
    /// The firer, and for a platoon the others of its component that can fire with it.
    StackPositions collectFiringGroup(HexCoord from, HexCoord target, int firerPosition) const;

    void setLastFire(HexDirection firerEdge, HexCoord from, HexDirection targetEdge, HexCoord target);
    void setLastFireForUnits(HexCoord from, Selection positions, HexCoord target, int targetPosition);
    void clearLastFire() { lastFire.firingHex = lastFire.targetHex = noHex; }

    LastFire lastFire;

    // --- The numbers (fire/fire_strength.cpp). Modifiers are in percent.

    int fireStrength(const Engagement& fire, Aim aim) const;
    int aaFireStrength(const Engagement& fire) const;
    int fireModifier(const Engagement& fire) const;
    int terrainModifier(HexCoord hex, const HexUnit& target) const;
    int elevationModifier(HexCoord from, HexCoord hex) const;
    int hexsideModifier(HexCoord from, HexCoord hex, const HexUnit& target) const;
    int targetDefenceDivisor(const HexUnit& target, HexCoord hex) const;
    /// For the side that suffers it; in men, or in tenths of anything else.
    int fireLossDraw(int value, int modifier, Side side) const;

    // --- Demolition (fire/bridge_damage.cpp)

    /// Of the bridge or ditch on that side of the hex, or the bridge hex across it. Takes any hex and positions.
    BridgeDamageResult damageBridge(HexCoord hex, Selection positions, HexDirection hexside);
    BridgeDamageResult attemptBridgeDamage(HexCoord hex, Selection positions, HexDirection hexside);
    int bridgeStrength(HexCoord hex, HexDirection hexside) const;

protected:
    /// Adds the draws of one attack. `shock` multiplies the loss for the disruption test alone.
    void addHit(FireResult& result, const HexUnit& target, int value, int modifier, int shock = 1) const;
    /// Takes the losses, but leaves a unit without strength where it is.
    HeapString fireEffectText(FireResult result, HexUnit& target);
    /// The target may be gone from the hex afterwards.
    HeapString applyFireResult(const FireResult& result, HexUnit& target, HexCoord hex);
    HeapString firerDetailText(const Engagement& fire, int strength, int modifier) const;
    void checkRubble(int value, int modifier, HexCoord hex);
    /// By mines or chemicals: the report for one unit.
    HeapString attackOnUnit(HexUnit& unit, HexCoord hex, int density);
    HeapString munitionAttackOnUnit(HexUnit& unit, HexCoord hex);
    /// The units as they are now, to go through while fire removes some.
    SelectedUnits listUnits(HexCoord hex) { return selectedUnits(hex, stacks[hex].allPositions()); }

private:
    bool isWholeHexFire(HexCoord from, Selection positions, const HexUnit& chosen, HexCoord hex) const;
    bool firerFiresAt(const HexUnit& firer, Aim aim) const;
    HeapString fireAtUnit(HexCoord from, Selection positions, HexUnit& target, HexCoord hex, Aim aim);
    HeapString rangeText(HexCoord from, HexCoord hex, Side targetSide) const;
    HeapString specialMunitionFire(HexCoord from, HexCoord hex, Selection positions, Munition munition);
    void markFiringUnits(HexCoord from, Selection positions, int stackingValue);
    HeapString retreatAfterFire(HexUnit& target, HexCoord hex);
    std::optional<HexCoord> findRetreatHex(const HexUnit& unit, HexCoord hex) const;

    int firerValue(const Engagement& fire) const;
    int areaFireValue(const Engagement& fire, Aim aim, int value) const;
    /// Above 0 when only the firer sees through the dark or the haze, below when only the target does.
    int thermalAdvantage(const Engagement& fire) const;
    bool hasMissileAdvantage(const Engagement& fire) const;
};

}  // namespace dunmarch
