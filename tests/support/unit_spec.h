/*
 * Describes a test unit through chained calls, filling an order of battle entry and a battle state
 * side by side. The functions at the end give ready-made units, which a test then adjusts. Each
 * setter writes its field at once and returns the same object, so a later call overrides an
 * earlier one; only `with` and `status` add to what is there. The current strength and the
 * parent's name are kept apart from both records, for the builder to apply.
 */
#pragma once

#include <optional>
#include <utility>

#include "model/battle/hex_unit.h"

namespace dunmarch {

/// The nation of a side's test units.
constexpr Nationality testNation(Side side) {
    // Every side other than 0 gets the second nation.
    return side == 0 ? Nationality::Israeli : Nationality::Egyptian;
}

/// A unit for `BattleBuilder`: `infantry().side(1).strength(300).status(Status::Disrupted)`.
/// It starts as a fresh battalion of side 0 and quality C, named "Unit 1", "Unit 2" ... in the order given to the
/// builder.
struct UnitSpec {
    // The type, class and full strength have no default and must be given; the remaining fields
    // keep those of `OobUnit` and `HexUnit` until set.
    UnitSpec(UnitType unitType, UnitClass unitClass, int steps) {
        entry.nationality = testNation(0);
        entry.quality = Quality::C;
        type(unitType).movementClass(unitClass).fullStrength(steps);
    }

    // In the order of battle.
    UnitSpec& name(HeapString text) { return set(entry.name, std::move(text)); }
    UnitSpec& component(HeapString text) { return set(entry.component, std::move(text)); }
    UnitSpec& in(HeapString organizationName) { return set(parentName, std::move(organizationName)); }
    // The side is stored only as a nationality, so `side` and `nationality` overwrite each other
    // and the last call counts.
    UnitSpec& side(Side which) { return nationality(testNation(which)); }
    UnitSpec& nationality(Nationality nation) { return set(entry.nationality, nation); }
    UnitSpec& echelon(Echelon size) { return set(entry.echelon, size); }
    UnitSpec& type(UnitType unitType) { return set(entry.unitType, unitType); }
    UnitSpec& movementClass(UnitClass unitClass) { return set(entry.movementClass, unitClass); }
    // Leaves `currentStrength` alone, so call it before `strength`, which raises the full strength
    // where needed: 500 followed by `strength(600)` gives 600 for both.
    UnitSpec& fullStrength(int steps) { return set(entry.strength, steps); }
    UnitSpec& quality(Quality grade) { return set(entry.quality, grade); }
    // Leaving out the range sets it to 1 and does not keep the old one: `armor().hardAttack(25)`
    // drops from range 2 to 1.
    UnitSpec& hardAttack(int value, int range = 1) { return set(entry.hardAttack, value).set(entry.hardRange, range); }
    UnitSpec& softAttack(int value, int range = 1) { return set(entry.softAttack, value).set(entry.softRange, range); }
    UnitSpec& aaAttack(int value, int range = 1) { return set(entry.aaAttack, value).set(entry.aaRange, range); }
    UnitSpec& defense(int value) { return set(entry.defense, value); }
    UnitSpec& assault(int value) { return set(entry.assault, value); }
    UnitSpec& speed(int value) { return set(entry.speed, value); }
    UnitSpec& with(Capabilities added) { return set(entry.flags, entry.flags | added); }

    // In the battle.
    /// What is left; more than the full strength raises that too.
    UnitSpec& strength(int steps) { return set(currentStrength, steps).fullStrength(std::max(entry.strength, steps)); }
    UnitSpec& fatigue(int value) { return set(state.fatigue, value); }
    UnitSpec& movementUsed(int points) { return set(state.movementUsed, points); }
    UnitSpec& facing(HexDirection direction) { return set(state.facing, direction); }
    UnitSpec& status(StatusFlags added) { return set(state.status, state.status | added); }

    OobUnit entry;
    HexUnit state;
    // Empty until `strength` is called, which keeps "not given" distinct from a strength of 0.
    std::optional<int> currentStrength;
    HeapString parentName;

private:
    // Returns a reference to this object. In a chain that starts with `infantry()` that is a
    // temporary, so store the result as a `UnitSpec`, not as a reference.
    template <class Field, class Value>
    UnitSpec& set(Field& field, Value value) {
        field = std::move(value);
        return *this;
    }
};

inline UnitSpec infantry() {
    return UnitSpec(UnitType::Infantry, UnitClass::Foot, 500)
        .hardAttack(4)
        .softAttack(10)
        .defense(16)
        .assault(10)
        .speed(4);
}
inline UnitSpec armor() {
    return UnitSpec(UnitType::Armor, UnitClass::Tracked, 30)
        .hardAttack(20, 2)
        .softAttack(10, 2)
        .defense(20)
        .assault(20)
        .speed(10);
}
// No assault value is set, so the default of `OobUnit` stays.
inline UnitSpec artillery() {
    return UnitSpec(UnitType::Artillery, UnitClass::Motorized, 12)
        .hardAttack(6, 8)
        .softAttack(20, 8)
        .defense(6)
        .speed(10)
        .with(Capability::IndirectFire);
}
// Only the anti-aircraft attack is set; hard and soft attack keep their defaults.
inline UnitSpec antiAircraft() {
    return UnitSpec(UnitType::AntiAircraft, UnitClass::Motorized, 12).aaAttack(10, 3).defense(6).speed(10);
}
inline UnitSpec headquarters() {
    return UnitSpec(UnitType::Headquarters, UnitClass::Foot, 100).defense(10).speed(4);
}
inline UnitSpec supplyUnit() {
    return UnitSpec(UnitType::Supply, UnitClass::Motorized, 10).defense(2).speed(10);
}
// Keeps the attack, defense, assault and speed of `infantry`; only the type changes, and the full
// strength from 500 to 200.
inline UnitSpec engineers() {
    return infantry().type(UnitType::Engineer).fullStrength(200);
}
// Still of type Armor, with that unit's attacks at range 2; what makes it a helicopter is the
// movement class.
inline UnitSpec helicopter() {
    return armor().movementClass(UnitClass::Helicopter).fullStrength(10).speed(40);
}
// Both attacks have the default range of 1, and no speed is set.
inline UnitSpec bomber() {
    return UnitSpec(UnitType::Bomber, UnitClass::Aircraft, 12).hardAttack(20).softAttack(20).defense(10);
}
inline UnitSpec destroyer() {
    return UnitSpec(UnitType::Destroyer, UnitClass::Naval, 4)
        .hardAttack(10, 8)
        .softAttack(20, 8)
        .defense(20)
        .speed(20)
        .with(Capability::IndirectFire);
}

}  // namespace dunmarch
