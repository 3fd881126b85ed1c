/*
 * Turns the state of one hex into text: terrainLines for the plain view, hexsideLabels and
 * stackingText for the hex diagram. It reads the game state without changing it. The helpers
 * return a row or append one when there is something to say, so the number of rows varies and
 * their order follows the calls in terrainLines. Values of a side under fog are replaced by
 * question marks or left out. Capitals mark a feature at full effect, mixed case one that has been
 * cleared, breached or reduced.
 */
#include "ai/game_state.h"
#include "mapview/panel/panel_texts.h"

namespace dunmarch {
namespace {

using panelColour::yellow;
using Lines = std::vector<PanelLine>;
using Ring = HexsideLabel::Ring;

// The first match wins: rubble hides a bridge, and an engineer bridge hides the hex's own bridge
// and its state.
HeapString groundLabel(const GameState& battle, HexCoord hex) {
    const HexFlags flags = battle.hexFlags[hex];
    if (flags.has(HexFlag::Rubble)) return flags.has(HexFlag::RubbleCleared) ? "Rubble" : "RUBBLE";
    if (battle.hasEngineerBridgeIntoHex(hex)) return "Pontoon";
    if (battle.map.isBridgeHex(hex)) {
        if (flags.has(HexFlag::BridgeDamaged)) return "DAMAGED";
        return flags.has(HexFlag::BridgeWired) ? "WIRED" : "Bridge";
    }
    const Terrain terrain = battle.map.terrain(hex);
    // Brackets mark terrain that currently counts as something else. The label still names the
    // map's terrain, while the percentage in groundLine belongs to the effective terrain.
    if (terrain == battle.effectiveTerrain(hex)) return terrainName(terrain);
    return joinText("[ ", terrainName(terrain), " ]");
}

PanelLine groundLine(const GameState& battle, HexCoord hex) {
    // An impassible hex gets neither a terrain name nor a combat modifier.
    if (battle.testHexFlag(hex, HexFlag::Impassible)) return {"IMPASSIBLE"};
    const int modifier = battle.parameters.terrainCombatModifier[battle.effectiveTerrain(hex)];
    return {groundLabel(battle, hex), joinText(modifier, '%')};
}

PanelLine supplyLine(const GameState& battle, HexCoord hex) {
    const int local = battle.supplyLevelAt(hex);
    // A local level replaces the pair of general levels, but just when it is positive and the side
    // to move is not under fog.
    if (local > 0 && !battle.sidePlaysUnderFog(battle.clock.sideToMove)) {
        return {"Local Supply", joinText(local), yellow};
    }
    const auto [first, second] = battle.supplyLevel;
    if (battle.sidePlaysUnderFog(0)) return {"Supply", formatText("%s/%d", "??", second)};
    if (battle.sidePlaysUnderFog(1)) return {"Supply", formatText("%d/%s", first, "??")};
    return {"Supply", formatText("%d/%d", first, second)};
}

void addObjectiveLine(Lines& lines, const GameState& battle, HexCoord hex) {
    const ObjectiveCell objective = battle.objectives[hex];
    if (objective.value == 0) return;
    // Just exit objectives can be hidden, as "?". isSide has to be tested before the side is used
    // for the fog lookup.
    const bool hidden = objective.isExit() && isSide(objective.side()) && battle.sidePlaysUnderFog(objective.side());
    const int points = objective.isExit() ? objective.exitPoints() : objective.value;
    lines.push_back({"Objective", hidden ? "?" : joinText(points, "pts"), yellow});
}

void addSupplySourceLine(Lines& lines, const GameState& battle, HexCoord hex) {
    const SideValueCell source = battle.supplyGrid[hex];
    if (!isSide(source.side) || battle.sidePlaysUnderFog(source.side)) return;

    const std::string_view fullName = sideName(source.side);
    // The name is cut to 8 characters, and from 7 characters on the label shrinks to "Src", so
    // that both share the row.
    const std::string_view name = fullName.substr(0, 8);
    // Under ExplicitSupply the value counts just as zero or not, and zero puts the name in
    // brackets. Otherwise the value itself follows in parentheses.
    const HeapString value = battle.hasRule(Rule::ExplicitSupply) ? formatText(source.value != 0 ? "%s" : "[%s]", name)
                                                                  : formatText("%s (%d)", name, source.value);
    lines.push_back({fullName.size() < 7 ? "Source" : "Src", value, yellow});
}

void addHazardLines(Lines& lines, HexFlags flags) {
    if (flags.has(HexFlag::Chemicals)) lines.push_back({"CHEMICALS", {}, yellow});

    const bool breached = flags.has(HexFlag::Breached);
    // Obstacles take precedence, so mines in the same hex are not listed. Mines of strength 3 read
    // "MINES x 3" before a breach and "Mines x 3" after it.
    if (flags.has(HexFlag::Obstacles)) {
        lines.push_back({breached ? "Obstacles" : "OBSTACLES", {}, yellow});
    } else if (flags.has(anyMines)) {
        lines.push_back({joinText(breached ? "Mines x " : "MINES x ", mineStrength(flags)), {}, yellow});
    }
}

// At most one fortification is listed, the first in the order tested. Bunkers and pillboxes add a
// defense bonus to the percentage: 40 and 2 give "40%+2".
void addFortificationLine(Lines& lines, const GameState& battle, HexCoord hex) {
    const HexFlags flags = battle.hexFlags[hex];
    const auto add = [&](const char* whole, const char* reduced, const HeapString& value) {
        lines.push_back({flags.has(HexFlag::ReducedFortification) ? reduced : whole, value, yellow});
    };
    if (flags.has(HexFlag::Improved)) {
        add("IMPROVED", "Improved", joinText(battle.improvedPositionModifier(hex), '%'));
    } else if (flags.has(HexFlag::Trench)) {
        add("TRENCH", "Trench", joinText(battle.trenchModifier(hex), '%'));
    } else if (flags.has(HexFlag::Bunker)) {
        add("BUNKER", "Bunker", formatText("%d%%+%d", battle.bunkerModifier(hex), battle.bunkerDefenseBonus(hex)));
    } else if (flags.has(HexFlag::Pillbox)) {
        add("PILLBOX", "Pillbox", formatText("%d%%+%d", battle.pillboxModifier(hex), battle.pillboxDefenseBonus(hex)));
    }
}

/// What the battle has added to a side of the hex; null for nothing.
const char* fieldWorkLabel(const GameState& battle, HexCoord hex, HexDirection side) {
    // There is no neighbour beyond the map edge, which rules out an engineer bridge there but not
    // a ditch.
    const std::optional<HexCoord> next = battle.map.neighbor(hex, side);
    if (next && battle.engineerBridgeBetween(hex, *next) &&
        (battle.hexShowsUnits(hex) || battle.hexShowsUnits(*next))) {
        return "Eng Bridge";
    }
    if (!battle.antiTankDitchMasks[hex].has(side)) return nullptr;
    return battle.damagedBridgeMasks[hex].has(side) ? "Damaged" : "Ditch";
}

// Merges the sides of the group's features into one set, so a side counts if at least one feature
// lies on it.
DirectionSet sidesWith(const GameState& battle, HexCoord hex, HexsideGroup group) {
    DirectionSet sides;
    for (const HexsideFeature feature : allHexsideFeatures) {
        if (hexsideFeatureInfo(feature).group == group) sides.add(battle.effectiveFeatureMask(hex, feature));
    }
    return sides;
}

const char* featureLabel(const GameState& battle, HexCoord hex, HexDirection side, HexsideFeature feature) {
    using enum HexsideFeature;
    // Rail damage is a flag of the whole hex and affects its rail on every side, whereas bridge
    // damage is kept for each side.
    if (feature == Rail && battle.testHexFlag(hex, HexFlag::RailDamaged)) return "RAIL OUT";
    if (isAnyOf(feature, LightBridge, MediumBridge, HeavyBridge) && battle.damagedBridgeMasks[hex].has(side)) {
        return "Damaged";
    }
    return hexsideFeatureName(feature);
}

/// Each ring has room for one label a side: a crossing hides its road, and relief its watercourse.
bool isCoveredOver(const GameState& battle, HexCoord hex, HexDirection side, HexsideGroup group) {
    if (group == HexsideGroup::Watercourse) return sidesWith(battle, hex, HexsideGroup::Relief).has(side);
    // Without a neighbour on that side, a road is not treated as covered.
    return group == HexsideGroup::Road && battle.map.neighbor(hex, side) &&
           sidesWith(battle, hex, HexsideGroup::Crossing).has(side);
}

}  // namespace

std::vector<PanelLine> terrainLines(const GameState& battle, HexCoord hex, std::string_view distanceUnit) {
    Lines lines{groundLine(battle, hex),
                {"Elevation", joinText(battle.map.elevation(hex), 'm')},
                {"Visibility", joinText(battle.maxVisibility(), distanceUnit)},
                supplyLine(battle, hex)};
    addObjectiveLine(lines, battle, hex);
    addSupplySourceLine(lines, battle, hex);
    // Hazards and fortifications are listed just for a revealed hex; the rows above do not depend
    // on this.
    if (battle.isHexRevealed(hex)) {
        addHazardLines(lines, battle.hexFlags[hex]);
        addFortificationLine(lines, battle, hex);
    }
    return lines;
}

std::vector<HexsideLabel> hexsideLabels(const GameState& battle, HexCoord hex) {
    std::vector<HexsideLabel> labels;
    // Field works are collected first because they take the outer ring: on a side with a ditch,
    // "Ditch" replaces a road or crossing, while a watercourse or relief keeps its inner label.
    DirectionSet fieldWorks;
    for (const HexDirection side : allDirections) {
        const char* label = fieldWorkLabel(battle, hex, side);
        if (label == nullptr) continue;
        labels.push_back({label, side, Ring::Outer});
        fieldWorks.add(side);
    }
    for (const HexsideFeature feature : allHexsideFeatures) {
        const HexsideGroup group = hexsideFeatureInfo(feature).group;
        const Ring ring = isAnyOf(group, HexsideGroup::Road, HexsideGroup::Crossing) ? Ring::Outer : Ring::Inner;
        for (const HexDirection side : battle.effectiveFeatureMask(hex, feature)) {
            if (isCoveredOver(battle, hex, side, group) || (ring == Ring::Outer && fieldWorks.has(side))) continue;
            labels.push_back({featureLabel(battle, hex, side, feature), side, ring});
        }
    }
    return labels;
}

HeapString stackingText(const GameState& battle, HexCoord hex) {
    if (!battle.hexShowsUnits(hex) || battle.sidePlaysUnderFog(battle.occupyingSide(hex))) return {};
    // The X marks a hex whose stack does not allow road stacking: a value of 9 reads "9" or "9X".
    return formatText(battle.roadStackingAllows(hex) ? "%d" : "%dX", battle.hexStackingValue(hex));
}

}  // namespace dunmarch
