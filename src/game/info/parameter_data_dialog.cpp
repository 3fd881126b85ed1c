/*
 * Writes the rule parameters of a battle as one long text and shows it in a read-only editor.
 * parameterReport joins the sections in a fixed order, and each section formats its own values,
 * with twoSided for a pair of sides and table for values keyed by terrain, hexside feature or
 * ground condition. The columns are made by tabs in the text, so they line up only through the tab
 * stop that the dialog sets.
 */
#include "game/info/parameter_data_dialog.h"

#include <QPlainTextEdit>
#include <span>

#include "model/base/format_text.h"

namespace dunmarch {
namespace {

/// "    Israeli Bridge Value: 90%", a tab, and the same for the other side.
HeapString twoSided(const char* label, const PerSide<int>& values, const char* unit = "%") {
    // The label brings its own leading space, colon and trailing space, since nothing is put
    // between the joined parts.
    return joinText("    ", sideName(0), label, values[0], unit, "\t    ", sideName(1), label, values[1], unit, "\r\n");
}

// The line is dropped only when both sides have zero; with 0 and 30 both values are printed.
HeapString twoSidedUnlessZero(const char* label, const PerSide<int>& values) {
    return values == PerSide<int>{} ? "" : twoSided(label, values);
}

/// Begins with a line end, and has none at its end.
HeapString table(const auto& keys, auto nameOf, auto valueOf, const char* unit, int perLine = 4) {
    HeapString text;
    for (const auto key : keys) {
        // The key's own number decides the line breaks, not a running count: at four per line,
        // keys 0, 4 and 8 begin a line and the others follow a tab. Keys that do not start at 0,
        // or that have gaps, would give uneven rows.
        text += joinText(toInt(key) % perLine == 0 ? "\r\n" : "\t", "    ", nameOf(key), ": ", valueOf(key), unit);
    }
    return text;
}

// The returned function holds a reference, so the values must outlive it. The callers here pass
// members of the ParameterData, which lasts for the whole report.
auto valuesOf(const auto& values) {
    return [&values](auto key) { return values[key]; };
}

// Picks the column of one unit class out of a table that is indexed by key first and by class
// second, so that table can print it like a plain list.
auto columnOf(const auto& values, UnitClass unitClass) {
    return [&values, unitClass](auto key) { return values[key][unitClass]; };
}

HeapString timeAndStacking(const ParameterData& data) {
    // Both formats take the same two hours in the same order; the flag changes only their labels.
    const char* hours =
        data.hasDawnDuskTurns ? "    Dawn: %d:00\t    Dusk: %d:00\r\n" : "    Day: %d:00\t    Night: %d:00\r\n";
    return "Time Parameters:\r\n" + formatText(hours, data.dayStartHour, data.nightStartHour) +
           formatText("    Day turn: %d hours\t    Night turn: %d hours\r\n", data.dayTurnHours, data.nightTurnHours) +
           formatText("    Has Dawn and Dusk Turns: %s\r\n\r\n", data.hasDawnDuskTurns ? "Yes" : "No") +
           formatText("Stacking Limits:\r\n    Road: %d men\t    Maximum: %d men\r\n\r\n", data.roadStacking,
                      data.maximumStacking);
}

HeapString miscellaneous(const ParameterData& data) {
    HeapString text = "Miscellaneous:\r\n";
    // A percent sign is doubled in these format strings, but stands single in the unit given to
    // twoSided, which is joined as it is and never read as a format.
    text += formatText("    Foot Speed: %d km/h\t    Infantry Defense: %d\r\n", data.footSpeed, data.infantryDefense);
    text += formatText("    Digging-In: %d%% per turn\t    Fatigue Recovery: %d\r\n", data.diggingInPercent,
                       data.fatigueRecovery);
    text += twoSided(" Bridge Value: ", data.bridgeValue);
    // The empty unit replaces the default percent sign, so 6 is printed as 6 and not as 6%.
    text += twoSided(" Pontoon Value: ", data.pontoonValue, "");
    text += twoSided(" Air Availability: ", data.airAvailability);
    text += twoSided(" Air Interdiction: ", data.airInterdiction);
    text += formatText("    Interdiction Effect: %d%%\r\n", data.interdictionEffect);
    text += twoSided(" Air Interception: ", data.airInterception);
    text += twoSidedUnlessZero(" SAM Intercept: ", data.samIntercept);
    text += twoSidedUnlessZero(" Electronic Warfare: ", data.electronicWarfare);
    text += twoSided(" Rail Capacity: ", data.railCapacity, "");
    text += formatText("    Railroad movement: %d\r\n", data.railroadMovement);
    // This binding compiles only while bridgeStrength has exactly three elements, and relies on
    // their order from light to heavy.
    const auto [light, medium, heavy] = data.bridgeStrength;
    text +=
        formatText("    Light Bridge Strength: %d\t    Medium Bridge Strength: %d\t    Heavy Bridge Strength: %d\r\n",
                   light, medium, heavy);
    text += formatText("    Infantry Strength of %d%% men = %d%% effectiveness\r\n", data.infantryStrengthPercent,
                       data.infantryEffectivenessPercent);
    text += twoSided(" Unit Recovery: ", data.unitRecovery);
    text += formatText("    Rubble Fire Value: %d\r\n", data.rubbleFireValue);
    text += formatText("    Refuel Percentage: %d%%\r\n", data.refuelPercentage);
    text += twoSided(" Dust Spotting: ", data.dustSpotting);
    return text + twoSided(" Breakdown: ", data.breakdown, "") + "\r\n";
}

HeapString airAndArtillery(const ParameterData& data) {
    HeapString text = "Air Limitation:\r\n";
    // The levels are counted from 1, like the hexes in the labels.
    text += formatText("    Visibility 1 Hex: %d%%\t    Visibility 2 Hexes: %d%%\t    Visibility 3 Hexes: %d%%\r\n",
                       data.levelPercent(1), data.levelPercent(2), data.levelPercent(3));
    text += formatText("    Visibility 4 Hexes: %d%%\t    Visibility 5 Hexes: %d%%\r\n", data.levelPercent(4),
                       data.levelPercent(5));
    text += formatText("    Air Strike Hex Limit: %d\r\n\r\n", data.airStrikeHexLimit);
    return text + "Artillery Values:\r\n" + twoSided(" Counterbattery: ", data.counterbattery) +
           twoSided(" Stockpiling: ", data.stockpiling) + twoSided(" Stockpile Fire: ", data.stockpileFire) +
           twoSided(" Artillery Set Up: ", data.artillerySetUp) + twoSided(" Indirect Mod: ", data.indirectModifier) +
           "\r\n";
}

HeapString lossesAndDeception(const ParameterData& data) {
    HeapString text = "Combat Losses (per 1000 combat value):\r\n";
    text += formatText("    Fire Low Value: %d\t    Fire High Value: %d\r\n", data.fireLossLow, data.fireLossHigh);
    text += formatText("    Attacker Low Value: %d\t    Attacker High Value: %d\r\n", data.attackerLossLow,
                       data.attackerLossHigh);
    text += formatText("    Defender Low Value: %d\t    Defender High Value: %d\r\n\r\n", data.defenderLossLow,
                       data.defenderLossHigh);
    return text + "Deception Values\r\n" + twoSided(" Range: ", data.deceptionRange, "") +
           twoSided(" Effect: ", data.deceptionEffect) + twoSided(" Damage: ", data.deceptionDamage) +
           twoSided(" Detect: ", data.deceptionDetect) + "\r\n";
}

HeapString movement(const ParameterData& data) {
    // Takes the classes before Helicopter, so that Helicopter and those after it get no tables.
    // This relies on allUnitClasses following the enum's order from 0 without gaps: if Helicopter
    // were number 5, the first five entries would be listed.
    const auto listedClasses = std::span(allUnitClasses).first(toInt(UnitClass::Helicopter));
    HeapString text = "Terrain Elevations:" + table(allTerrains, terrainName, valuesOf(data.terrainHeight), " meters");
    for (const UnitClass mover : listedClasses) {
        // The first line end closes the last row of the table before, which table leaves open; the
        // second makes the blank line.
        text += joinText("\r\n\r\nMovement Cost: ", movementClassName(mover));
        // The line end added here and the one that begins the next table leave a blank line
        // between terrain and hexside costs.
        text += table(allTerrains, terrainName, columnOf(data.terrainMovementCost, mover), " MP") + "\r\n";
        text += table(allHexsideFeatures, hexsideFeatureName, columnOf(data.hexsideMovementCost, mover), " MP");
    }
    // A second loop over the same classes puts the modifiers after all the movement costs, instead
    // of mixing them class by class.
    for (const UnitClass mover : listedClasses) {
        text += joinText("\r\n\r\nMovement Modifier: ", movementClassName(mover));
        text += table(allGroundConditions, groundConditionName, columnOf(data.movementModifier, mover), "%", 3);
    }
    return text + "\r\n\r\nMovement Modifiers:\r\n" +
           formatText("    ZOC Movement Multiplier: %d\t    Movement Elevation Modifier: %d MP per 100 meters\r\n\r\n",
                      data.zocMovementMultiplier, data.movementElevationModifier);
}

HeapString combatModifiers(const ParameterData& data) {
    HeapString text = "Terrain Combat Modifiers:";
    text += table(allTerrains, terrainName, valuesOf(data.terrainCombatModifier), "%");
    text += "\r\n\r\nHexside Combat Modifiers:";
    text += table(allHexsideFeatures, hexsideFeatureName, valuesOf(data.hexsideCombatModifier), "%");
    text += "\r\n\r\nCombat Modifiers\r\n";
    text += formatText("    Improved: %d%%\t    Trench: %d%%\t    Bunker: %d%%\t    Pillbox: %d%%\r\n",
                       data.improvedModifier, data.trenchModifier, data.bunkerModifier, data.pillboxModifier);
    // The range effect is printed as the denominator of a fraction: 4 appears as 1/4.
    return text +
           formatText(
               "    Bunker Defense: %d\t    Pillbox Defense: %d\t    Elevation: %d%%\t    Range Effect: 1/%d\r\n",
               data.bunkerDefense, data.pillboxDefense, data.elevationModifier, data.rangeEffect);
}

}  // namespace

// Each section before the last ends with a blank line, so they can be joined without separators. A
// section that is added or moved has to keep to this.
HeapString parameterReport(const ParameterData& data) {
    return timeAndStacking(data) + miscellaneous(data) + airAndArtillery(data) + lossesAndDeception(data) +
           movement(data) + combatModifiers(data);
}

ParameterDataDialog::ParameterDataDialog(QWidget* parent, const ParameterData& data)
    : Dialog(parent, "ParameterDataDialog", "Parameter Data Dialog", Buttons::OkHelp) {
    body().label("Parameter Data");
    QPlainTextEdit* report = body().add("report", new QPlainTextEdit(toQString(parameterReport(data))));
    // A column is as wide as this sample in the dialog's font. A longer entry would run past its
    // tab stop and push the rest of its row out of line.
    const int columnWidth = fontMetrics().horizontalAdvance("    Israeli Electronic Warfare: 100%  ");
    report->setReadOnly(true);
    // The Tab key moves the focus on, so the buttons can be reached from the report by keyboard.
    report->setTabChangesFocus(true);
    // Wrapped rows would spoil the columns; long ones are scrolled sideways instead.
    report->setLineWrapMode(QPlainTextEdit::NoWrap);
    report->setTabStopDistance(columnWidth);
    // Room for three and three quarter columns. The multiplication must come first, because 15 / 4
    // alone is 3 in whole numbers: a column of 200 gives 750, not 600.
    report->setMinimumSize(columnWidth * 15 / 4, 480);
}

}  // namespace dunmarch
