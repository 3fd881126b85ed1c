/*
 * Builds the text of the detailed unit view: detailNames gives the column of names and
 * detailValues the column of labelled values. Both return text with colours and leave the drawing
 * to others. detailValues fixes the order of the rows by appending to one list, from attack down
 * to mobility, and its helpers add a row just where it applies. Yellow marks a value that differs
 * from its base or a row that deserves notice.
 */
#include "ai/game_state.h"
#include "mapview/panel/panel_texts.h"

namespace dunmarch {
namespace {

using namespace panelColour;
using Lines = std::vector<PanelLine>;

// A minimum range forces the three-part form even for an attack of 0. Without one, an attack of 0
// shrinks to "0" and its range is dropped: 8, 3, 0 gives "8/3", and 8, 3, 1 gives "8/3/1".
HeapString attackText(int attack, int range, int minRange) {
    if (minRange != 0) return formatText("%d/%d/%d", attack, range, minRange);
    return attack != 0 ? formatText("%d/%d", attack, range) : "0";
}

PanelLine modifiedValue(const char* label, int value, int baseValue) {
    return {label, joinText(value), yellowIf(value != baseValue)};
}

Lines attackLines(const HexUnit& unit) {
    const OobUnit& values = *unit.unit;
    // The HQ test comes first, so an HQ shows its command radius in place of range or attack rows,
    // whatever its unit type.
    if (values.isHq()) return {modifiedValue("HQ", GameState::commandRadius(unit), GameState::baseCommandRadius(unit))};
    if (unit.is(UnitType::Supply)) return {{"Range", joinText(values.softRange)}};
    return {{"Hard", attackText(values.hardAttack, values.hardRange, values.hardMinRange)},
            {"Soft", attackText(values.softAttack, values.softRange, values.softMinRange)},
            {"Assault", joinText(values.assault)}};
}

/// These units have so many capabilities that their speed would not fit.
bool omitsSpeed(const HexUnit& unit) {
    if (unit.is(UnitType::Recon)) return unit.has(Capability::ThermalImaging);
    return unit.has(Capability::Amphibious) && unit.has(Capability::IndirectFire | Capability::Chemical);
}

void addCapabilityLines(Lines& lines, const HexUnit& unit) {
    using enum Capability;
    // Two properties share one row to save height: an amphibious recon unit gets the single row
    // "Amph/Recon", and a unit with neither gets no row.
    const auto addPair = [&](bool first, bool second, const char* both, const char* onlyFirst, const char* onlySecond) {
        if (first || second) lines.push_back({first && second ? both : first ? onlyFirst : onlySecond});
    };
    addPair(unit.has(MineClearing), unit.has(BridgeEngineer), "Mine/Bridge", "Mine Clear", "Bridge Eng");
    addPair(unit.has(Amphibious), unit.is(UnitType::Recon), "Amph/Recon", "Amphibious", "Recon Unit");
    addPair(unit.has(IndirectFire), unit.has(Chemical), "IF/Chemical", "Indirect Fire", "Chemical");
    addPair(unit.has(ThermalImaging), unit.is(UnitType::GuidedMissile), "Guided/TIS", "Thermal IS", "Guided");
    if (unit.has(DeceptionUnit)) lines.push_back({"DECEPTION"});
    if (unit.has(SingleUse)) lines.push_back({"Single Use", {}, yellow});
}

void addMobilityLines(Lines& lines, const HexUnit& unit) {
    if (unit.is(UnitClass::Rail)) {
        lines.push_back({"Rail Unit"});
        return;
    }
    if (unit.unit->isTowedGun()) lines.push_back({"Towed Guns"});
    const bool deployed = movesOnFoot(unit);
    lines.push_back({deployed ? "Deployed" : movementClassName(unit.unit->movementClass), {}, yellowIf(deployed)});
}

}  // namespace

std::vector<PanelText> detailNames(const GameState& battle, const HexUnit& unit, const OobEntry* highlighted) {
    const OobUnit& own = *unit.unit;
    // Compares addresses, not contents, so highlighted must point to the very entry in this chain.
    // Null highlights nothing.
    const auto colourOf = [&](const OobEntry& entry) { return &entry == highlighted ? gold : white; };
    // The count includes the unit itself, so a unit without attachments whose organization has a
    // twin shows "[1]".
    const bool showsCount = unit.has(Status::Combined) || organizationHasTwin(own);

    std::vector<PanelText> names{
        {own.component},
        {showsCount ? formatText("%s [%d]", own.name, unit.attached.size() + 1) : own.name, colourOf(own)}};
    // Two names are already in the list, so at most five organizations follow. The loop keeps the
    // lower entry of each pair because the link mark depends on both it and its parent.
    for (const OobEntry* below = &own; below->parent != nullptr && names.size() < detailNameCount;
         below = below->parent) {
        const Organization& above = *below->parent;
        names.push_back({formatText(battle.isLinkedPair(*below, above) ? "=> %s" : "%s", above.name), colourOf(above)});
    }
    return names;
}

std::vector<PanelLine> detailValues(const GameState& battle, const HexUnit& unit, HexCoord hex) {
    const OobUnit& values = *unit.unit;
    Lines lines = attackLines(unit);
    lines.push_back({"AA", attackText(values.aaAttack, values.aaRange, values.aaMinRange)});
    lines.push_back(modifiedValue("Defense", battle.defenseValue(unit, hex), values.defense));
    // White when the unit is a hard target by itself, yellow when it is merely protected in this
    // hex.
    if (battle.isProtected(unit, hex)) lines.push_back({"Hard Target", {}, yellowIf(!battle.isHardTarget(unit))});
    if (!omitsSpeed(unit)) lines.push_back(modifiedValue("Speed", battle.baseMovementFactor(unit), values.speed));
    addCapabilityLines(lines, unit);
    addMobilityLines(lines, unit);
    return lines;
}

}  // namespace dunmarch
