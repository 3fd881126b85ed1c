/*
 * Builds the words and colours that describe one unit in a panel box. unitBoxTexts() calls one
 * helper per field of the box, and the helpers read the battle and the unit without changing
 * either. Several of them ask isFogged() first and then give a vague text in place of the figures.
 * The status words are gathered in a fixed order by three helpers and cut to a set number at the
 * end.
 */
#include <algorithm>
#include <array>

#include "ai/game_state.h"
#include "mapview/panel/panel_texts.h"

namespace dunmarch {
namespace {

using namespace panelColour;
using Words = std::vector<PanelText>;

constexpr std::size_t statusWordCount = 3;

bool isFogged(const GameState& battle, const HexUnit& unit) {
    return battle.sidePlaysUnderFog(unit.side());
}

// Under fog the name shrinks to the command formation if the hex lies in an enemy zone of control,
// and to "Unknown" otherwise.
HeapString nameText(const GameState& battle, const HexUnit& unit, HexCoord hex) {
    if (!isFogged(battle, unit)) return battle.unitName(unit);
    return battle.inEnemyZoc(hex, unit.side()) ? commandFormationName(*unit.unit) : "Unknown";
}

PanelText strengthText(const GameState& battle, const HexUnit& unit) {
    const StrengthCategory category = unit.unit->strengthCategory();
    if (isFogged(battle, unit))
        return {formatText("%s %s", formationSizeSymbol(unit.strength), strengthNoun(category))};

    const char* noun = strengthNoun(category, unit.strength);
    if (unit.is(UnitType::Supply)) return {formatText("%d %s", unit.strength, noun)};
    const int full = unit.fullStrength();
    // A full strength of zero gives 0 % instead of a division by zero. The division rounds down,
    // so 59 of 60 shows 98 %, and 100LL keeps the product from overflowing an int.
    const long long percent = full != 0 ? 100LL * unit.strength / full : 0;
    return {formatText("%d %s (%d%%)", unit.strength, noun, percent), yellowIf(unit.strength < full)};
}

PanelText moraleText(const GameState& battle, const HexUnit& unit) {
    if (isFogged(battle, unit)) return {"Morale ?"};
    const auto morale = static_cast<Quality>(moraleLevel(unit));
    return {morale > Quality::X ? joinText("Morale ", qualityLetter(morale)) : "No Morale",
            yellowIf(morale != unit.unit->quality)};
}

PanelText fireState(const GameState& battle, const HexUnit& unit) {
    if (unit.has(Status::HasFired)) return {"Has Fired", yellow};
    if (!battle.canFire(unit)) return {"Cannot Fire"};
    return {unit.isUnmoved() ? "Not Fired" : "Has Moved"};
}

PanelText assaultState(const GameState& battle, const HexUnit& unit) {
    if (unit.has(Status::HasAssaulted)) return {"Has Assaulted", yellow};
    return {battle.canAssault(unit) ? "Not Assaulted" : "Cannot Assault"};
}

// With an allowance of 12, up to 3 left is deep orange, 4 to 7 yellow, 8 to 11 green and 12 white.
// The test for zero is needed for allowances below 3, whose third rounds down to 0.
QRgb movementColour(int left, int allowance) {
    if (left <= 0 || left < allowance / 3) return deepOrange;
    if (left < 2 * allowance / 3) return yellow;
    return left < allowance ? green : white;
}

PanelText movementLeft(const GameState& battle, const HexUnit& unit) {
    if (isFogged(battle, unit)) return {"Movement ?"};

    const int allowance = battle.movementAllowance(unit);
    // Fire ability takes the place of movement when the battle is not phased and a unit with a
    // fire value has no allowance.
    if (battle.isPhased() || allowance > 0 || !hasFireValue(unit)) {
        const int left = allowance - unit.movementUsed;
        return {formatText(unit.has(Status::MovementReserved) ? "Movement [%d]" : "Movement %d", std::max(left, 0)),
                movementColour(left, allowance)};
    }
    const QRgb colour = !battle.canSpendReserve(unit) ? deepOrange : unit.movementUsed > 0 ? green : white;
    return {joinText("Fire Ability ", battle.movementAllowanceOrMinimum(unit) - unit.movementUsed), colour};
}

PanelText stateText(const GameState& battle, const HexUnit& unit) {
    // Unless the battle is phased and the unit's side is to move, the unit is treated as if in the
    // movement phase, so the fire and assault texts are confined to the side to move.
    const bool isItsPhase = battle.isPhased() && unit.side() == battle.clock.sideToMove;
    const Phase phase = isItsPhase ? battle.clock.phase : Phase::Movement;
    if (isAnyOf(phase, Phase::DefensiveFire, Phase::OffensiveFire)) return fireState(battle, unit);
    if (unit.has(PhaseMark::Attacking)) return {"Attacking", yellow};
    if (phase == Phase::Assault) return assaultState(battle, unit);

    PanelText movement = movementLeft(battle, unit);
    movement.text += unit.has(Status::RailMode) ? "R" : unit.has(Status::TravelMode) ? "T" : "";
    return movement;
}

PanelText fatigueText(const GameState& battle, const HexUnit& unit) {
    if (isFogged(battle, unit)) return {"Fatigue ?"};
    // fatigueLevel() must stay within 0 to 2, the indexes of this array.
    constexpr std::array levelColours{green, yellow, deepOrange};
    return {unit.fatigue == maxFatigue ? "Max Fatigue" : joinText("Fatigue ", unit.fatigue),
            unit.fatigue > 0 ? levelColours[fatigueLevel(unit)] : white};
}

// The order of the calls is the order of display, and since statusWords() cuts the list, earlier
// words win.
void addActivityWords(Words& words, const HexUnit& unit, HexFlags flags) {
    const auto add = [&](Status status, HeapString word, QRgb colour = black) {
        if (unit.has(status)) words.push_back({std::move(word), colour});
    };
    add(Status::Captured, " CAPTURED ");
    add(Status::FacingFixed, formatText(" %s %s ", "Facing", directionName(unit.facing)));
    add(Status::Broken, " BROKEN ", red);
    add(Status::Disrupted, " DISRUPTED ", red);
    add(Status::Deploying, " Deploying ");
    add(Status::OnFoot, " On Foot ");
    add(Status::BridgeOps, " Bridge Ops ");
    add(Status::HasBridge, " Has Bridge ");
    add(Status::DiggingIn, " Digging-In ");

    // Orange marks clearing or mine laying by a unit that is also broken, disrupted, travelling or
    // digging in.
    const QRgb workColour = unit.has(disruptedOrBroken | travelOrRailMode | Status::DiggingIn) ? orange : black;
    const char* clearing = flags.has(HexFlag::Obstacles) ? " Clearing Obstacles "
                           : flags.has(anyMines)         ? " Clearing Mines "
                                                         : " Clearing Rubble ";
    add(Status::Clearing, clearing, workColour);
    add(Status::LayingMines, " Laying Mines ", workColour);
}

void addShortageWords(Words& words, const GameState& battle, const HexUnit& unit) {
    const auto add = [&](const char* word) { words.push_back({word, orange}); };
    const bool lowFuel = unit.has(Status::LowFuel);
    // The branches exclude one another: a supply unit in travel or rail mode gets " UNAVAILABLE "
    // whatever its fuel, and the low-ammunition mark reads as " OUT OF COMMAND " for a
    // headquarters. " FIXED " is added apart from them.
    if (unit.is(UnitType::Supply) && unit.isInTravelOrRailMode()) {
        add(" UNAVAILABLE ");
    } else if (!unit.has(Status::LowAmmo)) {
        if (lowFuel) add(" LOW FUEL ");
    } else if (unit.unit->isHq()) {
        add(" OUT OF COMMAND ");
    } else if (battle.isIndirectFireUnit(unit)) {
        add(" UNAVAILABLE ");
        if (lowFuel) add(" LOW FUEL ");
    } else {
        add(lowFuel ? " LOW AMMO/FUEL " : " LOW AMMO ");
    }
    if (unit.has(Status::Fixed)) add(" FIXED ");
}

void addEquipmentWords(Words& words, const HexUnit& unit) {
    if (unit.has(Status::Stockpiled)) words.push_back({" Stockpiled ", black});
    if (unit.is(UnitType::Engineer)) {
        if (unit.has(Status::HasBoats)) words.push_back({" Has Boats ", black});
    } else if (unit.has(Status::SetupRequired)) {
        words.push_back({" Setup Required ", orange});
    }
}

Words statusWords(const GameState& battle, const HexUnit& unit, HexCoord hex) {
    Words words;
    addActivityWords(words, unit, battle.hexFlags[hex]);
    if (!isFogged(battle, unit)) addShortageWords(words, battle, unit);
    if (unit.has(Status::Isolated)) words.push_back({" ISOLATED ", red});
    if (!isFogged(battle, unit)) addEquipmentWords(words, unit);
    // An unfogged line unit that is broken, disrupted, low on ammunition and isolated shows the
    // first three words and loses " ISOLATED ". The minimum keeps a shorter list from being padded
    // with empty words.
    words.resize(std::min(words.size(), statusWordCount));
    return words;
}

}  // namespace

UnitBoxTexts unitBoxTexts(const GameState& battle, const HexUnit& unit, HexCoord hex) {
    return {.name = nameText(battle, unit, hex),
            .strength = strengthText(battle, unit),
            .morale = moraleText(battle, unit),
            .state = stateText(battle, unit),
            .fatigue = fatigueText(battle, unit),
            .statusWords = statusWords(battle, unit, hex)};
}

}  // namespace dunmarch
