/*
 * Chooses the picture for a unit in three styles: symbol, icon and figure. The table functions
 * turn a unit type into a `ByClass`, one usual picture with overrides for some movement classes,
 * and the functions at the end look up the unit's own class in it. Overrides apply in the order
 * written, so a later `with` replaces an earlier one for the same class, and several tables build
 * on that. Rail and travel mode are tested in those last functions, which then pick a deployed or
 * a travelling table. No state is kept: a table is built anew for each lookup.
 */
#include "mapview/units/unit_symbols.h"

namespace dunmarch {
namespace {

using Type = UnitType;
using Class = UnitClass;

/// The pictures of one unit type: a usual one, and others for some movement classes.
template <class Picture>
class ByClass {
public:
    // Not explicit on purpose of use: the table functions write `return Armor;` and rely on the
    // conversion to a table that has the same picture for all classes.
    constexpr ByClass(Picture picture) : usual(picture), pictures(PerUnitClass<Picture>::filledWith(picture)) {}

    // Returns a changed copy and leaves this table as it was. That lets `travellingFigures` extend
    // its one `towed` table in a different way for each type.
    template <class... Classes>
    constexpr ByClass with(Picture picture, Classes... classes) const {
        ByClass result = *this;
        ((result.pictures[classes] = picture), ...);
        return result;
    }

    // A class outside the table gets the picture given to the constructor, because `with` changes
    // the entries but not `usual`. After `weapons(FieldGun).with(SelfPropelledGun,
    // Class::Tracked)`, such a class still gives FieldGun.
    constexpr Picture operator[](Class movementClass) const {
        return isBelow(movementClass, unitClassCount) ? pictures[movementClass] : usual;
    }

private:
    Picture usual;
    PerUnitClass<Picture> pictures;
};

// --- Symbols

Symbol headquartersSymbol(const OobUnit& hq) {
    using enum Symbol;
    // Indexed by the echelon of the parent, not of the headquarters unit itself, so the entries
    // must stay in the order of the Echelon values.
    constexpr EnumArray<Echelon, Symbol, echelonCount> byEchelon{{ArmyGroupHq, ArmyHq, CorpsHq, DivisionHq, BrigadeHq,
                                                                  RegimentHq, BattalionHq, CompanyHq, ArmyGroupHq,
                                                                  KampfgruppeHq, CombatCommandHq, TaskForceHq}};
    // Without a parent there is no echelon to look up, so the task force symbol serves. A parent
    // whose echelon lies outside the table falls back to ArmyGroupHq.
    if (!hq.parent) return TaskForceHq;
    return isBelow(hq.parent->echelon, echelonCount) ? byEchelon[hq.parent->echelon] : ArmyGroupHq;
}

// Classes not named here, such as Foot, Horse and Ski, keep the towed symbol. Both halftrack
// classes share one symbol. Helicopters get AirmobileWeapons unless the caller overrides it, as
// infantry and recon do with AirmobileInfantry.
ByClass<Symbol> weaponSymbols(Symbol towed, Symbol motorized, Symbol armoredCar, Symbol halftrack, Symbol tracked) {
    return ByClass(towed)
        .with(motorized, Class::Motorized)
        .with(armoredCar, Class::ArmoredCar)
        .with(halftrack, Class::SoftHalftrack, Class::HardHalftrack)
        .with(tracked, Class::Tracked)
        .with(Symbol::AirmobileWeapons, Class::Helicopter);
}

// Passes `armored` for both armored cars and halftracks, then sets soft halftracks back to the
// motorized symbol. That second step has to come last, or soft halftracks would show as armored.
ByClass<Symbol> artillerySymbols(Symbol towed, Symbol motorized, Symbol armored, Symbol tracked) {
    return weaponSymbols(towed, motorized, armored, armored, tracked).with(motorized, Class::SoftHalftrack);
}

ByClass<Symbol> symbolsOf(const OobUnit& unit) {
    using enum Symbol;
    switch (unit.unitType) {
        case Type::Headquarters: return headquartersSymbol(unit);
        case Type::Infantry:
            return weaponSymbols(Infantry, MotorizedInfantry, MechanizedInfantry, MechanizedInfantry,
                                 MechanizedInfantry)
                .with(SkiInfantry, Class::Ski)
                .with(BicycleInfantry, Class::Bicycle)
                .with(Cavalry, Class::Horse)
                .with(MotorcycleInfantry, Class::Motorcycle)
                .with(AirmobileInfantry, Class::Helicopter);
        case Type::Armor: return Armor;
        case Type::Artillery:
            // Tested before the movement class matters: artillery without indirect fire has one
            // symbol however it moves. Heavy artillery has no such test.
            if (!unit.has(Capability::IndirectFire)) return DirectFireGuns;
            return artillerySymbols(Artillery, MotorizedArtillery, ArmoredArtillery, TrackedArtillery);
        case Type::HeavyArtillery:
            return artillerySymbols(HeavyArtillery, MotorizedHeavyArtillery, ArmoredHeavyArtillery,
                                    TrackedHeavyArtillery);
        case Type::Rocket:
            // Armored cars share the motorized symbol here, and halftracks share the armored one
            // with tracked launchers.
            return weaponSymbols(Rockets, MotorizedRockets, MotorizedRockets, ArmoredRockets, ArmoredRockets);
        case Type::AntiTank:
            return weaponSymbols(AntiTank, MotorizedAntiTank, MotorizedAntiTank, HalftrackAntiTank, TrackedAntiTank);
        case Type::Engineer:
            // Motorized and halftrack engineers keep the plain symbol, since just Tracked and
            // Helicopter are overridden.
            return ByClass(Engineers).with(ArmoredEngineers, Class::Tracked).with(AirmobileWeapons, Class::Helicopter);
        case Type::Recon:
            return weaponSymbols(Recon, MotorizedRecon, ArmoredCarRecon, HalftrackRecon, TrackedRecon)
                .with(AirmobileInfantry, Class::Helicopter);
        case Type::AntiAircraft: return weaponSymbols(Aa, MotorizedAa, ArmoredCarAa, HalftrackAa, TrackedAa);
        case Type::HeavyAntiAircraft:
            return weaponSymbols(HeavyAa, MotorizedHeavyAa, ArmoredCarHeavyAa, HalftrackHeavyAa, TrackedHeavyAa);
        case Type::HeavyWeapons:
        case Type::MachineGun: return MachineGuns;
        case Type::Mortar:
            // Motorized mortars borrow the motorized artillery symbol, and armored cars share
            // theirs with tracked mortars.
            return weaponSymbols(Mortars, MotorizedArtillery, ArmoredMortars, HalftrackMortars, ArmoredMortars);
        case Type::Paratroop: return Paratroops;
        case Type::Commando: return ByClass(Commandos).with(AirmobileInfantry, Class::Helicopter);
        case Type::Fighter:
        case Type::Bomber:
        case Type::HeavyBomber: return Aircraft;
        case Type::ReconAircraft: return ReconAircraft;
        case Type::Destroyer:
        case Type::Battleship: return Naval;
        case Type::Supply: return Supply;
        case Type::GuidedMissile:
            return weaponSymbols(Missiles, MotorizedMissiles, ArmoredCarMissiles, HalftrackMissiles, TrackedMissiles);
        // A type without a case gets the symbol whose value is zero.
        default: return Symbol{};
    }
}

// --- Icons and figures

/// Armored cars are always shown as such.
template <class Picture>
ByClass<Picture> troops(Picture deployed) {
    // Icon and Figure both go through these templates, so each enum must have enumerators with the
    // names used here and in the functions below.
    return ByClass(deployed).with(Picture::ArmoredCar, Class::ArmoredCar);
}

template <class Picture>
ByClass<Picture> weapons(Picture deployed) {
    return troops(deployed).with(Picture::Helicopter, Class::Helicopter);
}

// Builds on `weapons`, so armored cars and helicopters are already covered. Foot and Ski keep
// `marching`; callers that have a picture for skiers add it themselves.
template <class Picture>
ByClass<Picture> troopsOnTheMove(Picture marching) {
    return weapons(marching)
        .with(Picture::Bicycle, Class::Bicycle)
        .with(Picture::Cavalry, Class::Horse)
        .with(Picture::Motorcycle, Class::Motorcycle)
        .with(Picture::Truck, Class::Motorized)
        .with(Picture::SoftHalftrack, Class::SoftHalftrack)
        .with(Picture::Halftrack, Class::HardHalftrack)
        .with(Picture::Carrier, Class::Tracked);
}

// Differs from troops in two classes: horses pull a team instead of carrying cavalry, and the
// tracked picture can be chosen, so that a self-propelled gun need not turn into a carrier.
template <class Picture>
ByClass<Picture> weaponsOnTheMove(Picture manhandled, Picture tracked = Picture::Carrier) {
    return troopsOnTheMove(manhandled).with(Picture::HorseTeam, Class::Horse).with(tracked, Class::Tracked);
}

ByClass<Icon> deployedIcons(const OobUnit& unit) {
    using enum Icon;
    switch (unit.unitType) {
        // The cast carries the number of the symbol over unchanged, so the headquarters entries of
        // Symbol and Icon must keep equal values.
        case Type::Headquarters: return static_cast<Icon>(headquartersSymbol(unit));
        case Type::Infantry: return troops(Infantry);
        case Type::Armor: return Tank;
        case Type::Artillery: return weapons(FieldGun).with(SelfPropelledGun, Class::Tracked);
        case Type::HeavyArtillery: return weapons(HeavyGun).with(SelfPropelledGun, Class::Tracked);
        case Type::Rocket:
        case Type::GuidedMissile: return weapons(RocketLauncher).with(TrackedRockets, Class::Tracked);
        case Type::AntiTank: return weapons(AntiTankGun).with(TankDestroyer, Class::Tracked);
        case Type::Engineer: return troops(Engineer);
        // Uses `weapons` where infantry uses `troops`, so recon in helicopters shows the
        // helicopter and infantry in helicopters keeps the infantry icon.
        case Type::Recon: return weapons(Infantry);
        case Type::AntiAircraft:
            return weapons(AaGun)
                .with(AaTruck, Class::Motorized)
                .with(SoftHalftrack, Class::SoftHalftrack)
                .with(AaHalftrack, Class::HardHalftrack)
                .with(AaTank, Class::Tracked);
        case Type::HeavyAntiAircraft:
            return weapons(HeavyAaGun).with(Halftrack, Class::HardHalftrack).with(Carrier, Class::Tracked);
        case Type::HeavyWeapons:
        case Type::MachineGun: return weapons(MachineGun);
        case Type::Mortar: return weapons(Mortar);
        case Type::Paratroop: return troops(Paratrooper).with(AntiTankGun, Class::Helicopter);
        case Type::Commando: return troops(Commando);
        case Type::Fighter:
        case Type::Bomber:
        case Type::HeavyBomber: return Aircraft;
        case Type::ReconAircraft: return ReconAircraft;
        case Type::Destroyer:
        case Type::Battleship: return Ship;
        case Type::Supply: return Supply;
        default: return Icon{};
    }
}

ByClass<Icon> travellingIcons(const OobUnit& unit) {
    using enum Icon;
    // The deployed picture of the Foot class is the base for the march, so the two tables agree
    // for units on foot. For Artillery it is FieldGun; Motorized then becomes Truck and Horse
    // becomes HorseTeam.
    const Icon onFoot = deployedIcons(unit)[Class::Foot];
    switch (unit.unitType) {
        case Type::Recon: return troopsOnTheMove(onFoot);
        case Type::Infantry:
        case Type::Engineer:
        case Type::Paratroop:
        case Type::Commando: return troopsOnTheMove(onFoot).with(Skier, Class::Ski);
        case Type::AntiAircraft:
            return weaponsOnTheMove(onFoot, AaTank)
                .with(Skier, Class::Ski)
                .with(AaTruck, Class::Motorized)
                .with(AaHalftrack, Class::HardHalftrack);
        case Type::Artillery:
        case Type::HeavyArtillery:
        case Type::Rocket:
        case Type::GuidedMissile:
        case Type::AntiTank:
            // Tracked weapons look the same on the move as deployed: SelfPropelledGun for
            // artillery, TankDestroyer for anti-tank units.
            return weaponsOnTheMove(onFoot, deployedIcons(unit)[Class::Tracked]).with(Skier, Class::Ski);
        case Type::HeavyAntiAircraft:
        case Type::HeavyWeapons:
        case Type::MachineGun:
        case Type::Mortar: return weaponsOnTheMove(onFoot).with(Skier, Class::Ski);
        // The types that end here have one deployed icon for all classes, so the Foot entry stands
        // for the whole table.
        default: return onFoot;
    }
}

ByClass<Figure> deployedFigures(Type type) {
    using enum Figure;
    switch (type) {
        case Type::Headquarters:
        // Headquarters have no figure of their own and share those of the infantry.
        case Type::Infantry: return troops(Infantry).with(Skier, Class::Ski, Class::Helicopter);
        case Type::Armor: return weapons(Tank);
        case Type::Artillery: return weapons(FieldGun).with(SelfPropelledGun, Class::Tracked);
        case Type::HeavyArtillery: return weapons(HeavyGun).with(SelfPropelledGun, Class::Tracked);
        case Type::Rocket:
        case Type::GuidedMissile: return weapons(RocketLauncher).with(TrackedRockets, Class::Tracked);
        case Type::AntiTank: return weapons(AntiTankGun).with(TankDestroyer, Class::Tracked);
        case Type::Engineer: return troops(Engineer);
        case Type::Recon: return troops(Infantry).with(Carrier, Class::Tracked);
        case Type::AntiAircraft:
            return weapons(AaGun)
                .with(AaTruck, Class::Motorized)
                .with(AaHalftrack, Class::SoftHalftrack, Class::HardHalftrack)
                .with(AaTank, Class::Tracked);
        case Type::HeavyAntiAircraft: return weapons(HeavyAaGun).with(SelfPropelledGun, Class::Tracked);
        case Type::HeavyWeapons:
            return weapons(MachineGun).with(Halftrack, Class::HardHalftrack).with(Carrier, Class::Tracked);
        case Type::Mortar: return weapons(Mortar);
        case Type::MachineGun: return weapons(MachineGun);
        case Type::Paratroop:
        case Type::Commando: return troops(Infantry);
        case Type::Destroyer:
        case Type::Battleship: return Ship;
        case Type::Supply: return SupplyTruck;
        // Aircraft have no case here and get the figure whose value is zero.
        default: return Figure{};
    }
}

ByClass<Figure> travellingFigures(Type type) {
    using enum Figure;
    const ByClass<Figure> deployed = deployedFigures(type);
    const Figure onFoot = deployed[Class::Foot];
    // Common base for the gun types. Tracked guns keep their deployed figure, and motorized ones
    // show a truck with a gun, which rockets and anti-aircraft units replace below.
    const ByClass<Figure> towed =
        weaponsOnTheMove(onFoot, deployed[Class::Tracked]).with(TruckWithGun, Class::Motorized);
    switch (type) {
        case Type::Headquarters:
        case Type::Infantry: return troopsOnTheMove(onFoot).with(Skier, Class::Ski);
        case Type::Engineer:
        case Type::Recon:
        case Type::Paratroop:
        case Type::Commando: return troopsOnTheMove(onFoot);
        case Type::Artillery:
        case Type::HeavyArtillery: return towed;
        case Type::Rocket:
        case Type::GuidedMissile:
            return towed.with(RocketTruck, Class::Motorized).with(HalftrackWithGun, Class::HardHalftrack);
        case Type::AntiTank: return towed.with(HalftrackWithGun, Class::HardHalftrack);
        case Type::AntiAircraft:
            return towed.with(AaTruck, Class::Motorized).with(AaHalftrack, Class::SoftHalftrack, Class::HardHalftrack);
        case Type::HeavyAntiAircraft: return towed.with(HalftrackWithGun, Class::SoftHalftrack, Class::HardHalftrack);
        case Type::HeavyWeapons:
        // Starts from the plain table instead of `towed`, so motorized units show Truck and
        // tracked ones Carrier.
        case Type::MachineGun: return weaponsOnTheMove(onFoot);
        case Type::Mortar: return weaponsOnTheMove(onFoot).with(Skier, Class::Ski);
        // Returns the whole deployed table, not just the Foot entry, because Armor has its own
        // figures for armored cars and helicopters.
        default: return deployed;
    }
}

}  // namespace

// Rail mode comes first, so an entrained unit shows neither its type nor its movement class.
Symbol symbolIndex(const HexUnit& unit) {
    return unit.has(Status::RailMode) ? Symbol::Entrained : symbolsOf(*unit.unit)[unit.unit->movementClass];
}

int unitSymbolCell(const HexUnit& unit, SymbolScale scale) {
    return cell2D::symbol(symbolIndex(unit), scale);
}

Icon iconIndex(const HexUnit& unit) {
    // Rail mode wins over travel mode when a unit has both.
    if (unit.has(Status::RailMode)) return Icon::Train;
    const OobUnit& entry = *unit.unit;
    return (unit.has(Status::TravelMode) ? travellingIcons(entry) : deployedIcons(entry))[entry.movementClass];
}

int unitIconCell(const HexUnit& unit) {
    return cell2D::icon(iconIndex(unit), unit.unit->side());
}

Figure counterIndex(const HexUnit& unit) {
    const Type type = unit.unit->unitType;
    return (unit.has(Status::TravelMode) ? travellingFigures(type) : deployedFigures(type))[unit.unit->movementClass];
}

int unitCounterCell(const HexUnit& unit) {
    return cell3D::figure(counterIndex(unit), unit.unit->side());
}

}  // namespace dunmarch
