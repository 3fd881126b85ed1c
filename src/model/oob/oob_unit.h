#pragma once

#include <algorithm>

#include "model/oob/oob_entry.h"
#include "model/oob/unit_values.h"

namespace dunmarch {

/// A unit as the order of battle describes it. What happens to it in a battle is kept in a `HexUnit`.
class OobUnit final : public OobEntry, public UnitValues {
public:
    bool read(std::istream& in) override;
    bool write(std::ostream& out, int depth) const override;
    bool isUnit() const override { return true; }
    void tallyStrength(StrengthTally& tally) const override;

    /// True when the unit has any of the capabilities.
    bool has(Capabilities wanted) const { return flags.has(wanted); }
    /// `unit.is(UnitType::Mortar, UnitType::MachineGun)`, `unit.is(UnitClass::Naval)`: any of these.
    template <class... More>
    bool is(UnitType type, More... more) const {
        return isAnyOf(unitType, type, more...);
    }
    template <class... More>
    bool is(UnitClass kind, More... more) const {
        return isAnyOf(movementClass, kind, more...);
    }

    bool isHq() const { return is(UnitType::Headquarters); }
    bool isAircraft() const { return is(UnitType::Fighter, UnitType::Bomber) || isHeavyBomberOrReconAircraft(); }
    bool isHeavyBomberOrReconAircraft() const { return is(UnitType::HeavyBomber, UnitType::ReconAircraft); }
    bool isInfantry() const;
    bool isManeuverType() const;
    bool isAntiTankType() const;
    bool isTowedGun() const;
    bool isBridgeLayer() const;

    bool isFootClass() const { return is(UnitClass::Foot, UnitClass::Ski, UnitClass::Bicycle); }
    bool isFootMobile() const;
    bool isMountedMen() const;
    bool isUnarmoredClass() const { return !is(UnitClass::ArmoredCar, UnitClass::HardHalftrack, UnitClass::Tracked); }
    bool isHardTarget() const { return !isUnarmoredClass() || is(UnitClass::Naval); }
    bool isVehicle() const {
        return !isUnarmoredClass() || is(UnitClass::Motorized, UnitClass::SoftHalftrack, UnitClass::Helicopter);
    }
    bool usesFuel() const;

    bool hasAttackValue() const { return hardAttack != 0 || softAttack != 0 || aaAttack != 0; }
    /// This is a company or platoon with the same parent, component and quality as the other.
    bool canCombineWith(const OobUnit& other) const;

    int maxRange() const { return std::max(hardRange, softRange); }
    /// A hex this far away lies within the range of the hard or the soft attack, and not nearer than both minimums.
    bool isInRange(int distance) const {
        return distance <= maxRange() && distance >= std::min(hardMinRange, softMinRange);
    }
    // An HQ and a supply unit keep these in place of their soft range.
    int commandValue() const { return softRange; }
    int supplyRange() const { return softRange; }
    StrengthCategory strengthCategory() const;
    bool countsMen() const { return strengthCategory() == StrengthCategory::Men; }
    /// The victory points for one step of strength.
    int unitValue() const;

    /// The unit's equipment.
    HeapString component;
    Quality quality = Quality::D;
};

/// Cuts "1st Rifle, T-55" at its first comma. Without a comma the component becomes empty.
void splitNameAndComponent(HeapString& name, HeapString& component);

}  // namespace dunmarch
