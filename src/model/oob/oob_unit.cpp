/*
 * Reads and writes a unit's line, sorts the unit into categories and computes its point value. The
 * predicates combine unit type, movement class and capabilities, and several depend on
 * `strengthCategory`, which decides whether strength stands for men, guns, vehicles or something
 * else. That function in turn uses `isBridgeLayer`, `isHardTarget`, `isVehicle` and `isAircraft`,
 * so none of these may call `countsMen`, or the calls would never end.
 */
#include "model/oob/oob_unit.h"

#include <tuple>

#include "model/base/text_stream.h"

namespace dunmarch {
namespace {

/// The numbers of a unit's line, in the order of the file.
auto numbersOf(auto& unit) {
    // Reading and writing share this tuple, which keeps the two in step. It holds references into
    // the unit, so `read` fills the fields through it.
    return std::tie(unit.strength, unit.quality, unit.hardAttack, unit.hardRange, unit.hardMinRange, unit.softAttack,
                    unit.softRange, unit.softMinRange, unit.aaAttack, unit.aaRange, unit.aaMinRange, unit.defense,
                    unit.assault, unit.speed, unit.flags);
}

struct ValueBonus {
    Capability capability;
    int points;
};

// Bonuses add up in `unitValue`: a unit with `Paradrop` and `ThermalImaging` gains 14.
constexpr auto valueBonuses = std::to_array<ValueBonus>({
    {Capability::IndirectFire, 2},
    {Capability::MineClearing, 2},
    {Capability::Amphibious, 2},
    {Capability::Paradrop, 4},
    {Capability::BridgeEngineer, 6},
    {Capability::ThermalImaging, 10},
});

}  // namespace

bool OobUnit::read(std::istream& in) {
    readField(in, id);

    HeapString token;
    token.readWord(in);
    unitType = unitTypeIndex(token);
    if (unitType == UnitType::None) return false;
    token.readWord(in);
    movementClass = movementClassIndex(token);
    if (movementClass == UnitClass::None) return false;

    if (!std::apply([&](auto&... numbers) { return readFields(in, numbers...); }, numbersOf(*this))) return false;
    // The rest of the line goes into the name first, and the split then moves the equipment out of
    // it.
    name.readLine(skipSeparator(in));
    splitNameAndComponent(name, component);
    return true;
}

bool OobUnit::write(std::ostream& out, int depth) const {
    writeLineStart(out, depth);
    out << ' ' << unitTypeToken(unitType) << ' ' << movementClassToken(movementClass) << ' ';
    std::apply([&](const auto&... numbers) { writeFields(out, numbers...); }, numbersOf(*this));
    // The comma is written even when the component is empty; the split then yields an empty
    // component again.
    out << ' ' << name << ", " << component << '\n';
    return !out.fail();
}

// A battleship of strength 6 adds 1 to the turrets and leaves `unitCount` alone; infantry of
// strength 6 adds 6 to the men and 1 to `unitCount`.
void OobUnit::tallyStrength(StrengthTally& tally) const {
    const StrengthCategory category = strengthCategory();
    if (category == StrengthCategory::Turrets) {
        ++tally.totals[category];
    } else if (category != StrengthCategory::None) {
        tally.totals[category] += strength;
        ++tally.unitCount;
    }
}

bool OobUnit::isInfantry() const {
    using enum UnitType;
    return is(Infantry, Paratroop, Commando) || (is(Engineer, Recon) && countsMen());
}

bool OobUnit::isManeuverType() const {
    using enum UnitType;
    return is(Infantry, Armor, Paratroop, Commando) ||
           (is(Artillery, HeavyWeapons) && isHardTarget() && !has(Capability::IndirectFire));
}

bool OobUnit::isAntiTankType() const {
    using enum UnitType;
    return is(Armor, AntiTank, HeavyAntiAircraft, GuidedMissile);
}

bool OobUnit::isTowedGun() const {
    using enum UnitType;
    return is(Artillery, HeavyArtillery, AntiTank, HeavyAntiAircraft) && !isHardTarget();
}

bool OobUnit::isBridgeLayer() const {
    return is(UnitType::Engineer) && is(UnitClass::Tracked) && has(Capability::BridgeEngineer);
}

// The `countsMen` test keeps out horse-drawn guns, whose strength is counted in guns.
bool OobUnit::isFootMobile() const {
    using enum UnitClass;
    return is(Foot) || (is(Ski, Bicycle, Horse) && countsMen());
}

// Infantry on skis or bicycles passes both this and `isFootMobile`. An HQ counts as men too, hence
// its explicit exclusion.
bool OobUnit::isMountedMen() const {
    return countsMen() && !is(UnitClass::Foot) && !isHq();
}

bool OobUnit::usesFuel() const {
    using enum UnitClass;
    return !isHq() && !is(UnitType::Supply) && !is(Foot, Ski, Bicycle, Horse, Rail, Naval);
}

// Only this unit's echelon is tested, and unit type is not compared. A unit also passes against
// itself.
bool OobUnit::canCombineWith(const OobUnit& other) const {
    return isCompanyOrPlatoon() && parent == other.parent && component == other.component && quality == other.quality;
}

StrengthCategory OobUnit::strengthCategory() const {
    using enum UnitType;
    // These types must be caught before the naval test, which would otherwise count them as ships.
    if (is(Destroyer, Battleship)) return StrengthCategory::Turrets;
    if (is(UnitClass::Naval)) return StrengthCategory::Ships;

    // `isHardTarget` leaves out helicopters, so they are added here: a helicopter with guided
    // missiles counts as vehicles, not guns.
    const bool hard = isHardTarget() || is(UnitClass::Helicopter);
    switch (unitType) {
        case Headquarters:
        case Infantry:
        case MachineGun:
        case Paratroop:
        case Commando: return StrengthCategory::Men;
        case Armor:
        case Supply: return StrengthCategory::Vehicles;
        case Artillery:
        case HeavyArtillery:
        case Rocket:
        case AntiTank:
        case HeavyAntiAircraft:
        case Mortar:
        case GuidedMissile: return hard ? StrengthCategory::Vehicles : StrengthCategory::Guns;
        case Engineer: return isBridgeLayer() ? StrengthCategory::Vehicles : StrengthCategory::Men;
        case Recon:
        case HeavyWeapons: return hard ? StrengthCategory::Vehicles : StrengthCategory::Men;
        // `isVehicle` is wider than `hard`: a motorized anti-aircraft unit counts as vehicles,
        // while a motorized anti-tank unit counts as guns.
        case AntiAircraft: return isVehicle() ? StrengthCategory::Vehicles : StrengthCategory::Guns;
        default: return isAircraft() ? StrengthCategory::Planes : StrengthCategory::None;
    }
}

int OobUnit::unitValue() const {
    // Each division drops its remainder before the sum. Speed 14, soft range 3, hard range 3,
    // assault 4, defense 5, soft attack 10 and hard attack 6 give 2 + 1 + 1 + 4 + 5 + 10 + 6 = 29,
    // and 29 / 6 makes 4 before quality and bonuses.
    const int combatValues =
        speed / 5 + softRange / 2 + hardRange / 2 + assault + defense + aaRange + aaAttack + softAttack + hardAttack;
    int value = combatValues / 6 + toInt(quality);
    for (auto [capability, points] : valueBonuses) {
        if (has(capability)) value += points;
    }
    if (is(UnitClass::Helicopter)) value += 10;
    if (isHq()) value += 10;
    // This comes after the bonuses, so they shrink as well. A value of 7 becomes 0, which the last
    // line raises to 1.
    if (is(UnitClass::Naval) && has(Capability::SingleUse)) value /= 10;
    return value == 0 ? 1 : value;
}

// The component is copied before the name is cut, since the cut discards it. In "1st Rifle , T-55"
// the comma is at 10; the name is cut to 10 characters and then to 9, which drops the blank. If
// only white space precedes the comma, `npos` + 1 wraps to 0 and the name becomes empty.
void splitNameAndComponent(HeapString& name, HeapString& component) {
    constexpr const char* whiteSpace = " \t\n\v\f\r";
    const std::size_t comma = name.find(',');
    component.clear();
    if (comma == HeapString::npos) return;

    component = name.substr(comma + 1);
    component.erase(0, component.find_first_not_of(whiteSpace));
    name.resize(comma);
    name.resize(name.find_last_not_of(whiteSpace) + 1);
}

}  // namespace dunmarch
