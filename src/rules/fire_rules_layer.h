#pragma once

#include "rules/unit_command_layer.h"

namespace dunmarch {

enum class Munition { Ordinary, Chemicals, Mines };

/// Whether a check that fails leaves its reason in `fireRulesMessage`.
enum class Reason { NotWanted, Wanted };

/// Who may fire at what. Chemicals and mines are fired at the ground: they need no target and no observer.
///
/// A check whose reason is wanted, and which fails for lack of a line of sight, leaves the `blockingHex` set; every
/// other outcome of such a check clears it. A check without a reason leaves it alone.
class FireRulesLayer : public UnitCommandLayer {
public:
    bool canFire(const HexUnit& unit, Reason reason = Reason::NotWanted) const;
    /// Would that much more stacking value be more than may fire from the hex in one turn?
    bool exceedsHexFireLimit(int stackingValue, HexCoord hex) const;

    bool validateFireAtHex(const HexUnit& unit, HexCoord from, HexCoord target, Munition munition = Munition::Ordinary,
                           Reason reason = Reason::NotWanted) const;
    bool validateFireAtUnit(const HexUnit& unit, HexCoord from, const HexUnit& targetUnit, HexCoord target,
                            Reason reason = Reason::NotWanted) const;
    /// HQs among the units are passed over.
    bool validateFireGroup(HexCoord from, Selection positions, HexCoord target, Munition munition,
                           Reason reason = Reason::NotWanted) const;

    /// The check of a fire order: returns the refusal, or turns the units toward the target and returns an empty text.
    /// Takes any hexes and positions.
    HeapString prepareFire(HexCoord from, Selection positions, HexCoord target, Munition munition);
    void faceTarget(HexCoord from, Selection positions, HexCoord target);
    static void turnUnitToward(HexUnit& unit, HexCoord from, HexCoord target);

    // Must the player pick one unit of the target hex?
    bool needsTargetChoice(HexCoord from, Selection positions, HexCoord target, Munition munition) const;
    bool needsAirTargetChoice(const HexUnit& airUnit, HexCoord target) const;

    /// Some selected unit is of a kind that fires chemicals or mines.
    bool hasSpecialMunitionUnits(HexCoord hex, Selection positions) const;
    /// Some selected unit fires this munition, and its side has some left.
    bool canFireSpecialMunition(HexCoord hex, Selection positions, Munition munition) const;

    mutable HeapString fireRulesMessage;

private:
    /// One shot that is being checked.
    struct Shot {
        const HexUnit& firer;
        HexCoord from;
        HexCoord target;
        bool hasLineOfSight;
        Munition munition;
        Reason reason;
    };

    /// Always false.
    bool refuseFire(Reason reason, std::string_view text) const;
    const char* fireRefusal(const HexUnit& unit) const;
    bool checkFirer(const HexUnit& unit, HexCoord from, Reason reason) const;
    bool sightsTarget(HexCoord from, HexCoord target, Reason reason) const;
    bool checkFireFromHex(const Shot& shot) const;
    bool checkFireGeometry(const Shot& shot) const;
    bool checkTargetValues(const Shot& shot, const HexUnit& targetUnit) const;
};

}  // namespace dunmarch
