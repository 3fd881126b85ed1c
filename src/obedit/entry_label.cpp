/*
 * Composes the text that the tree shows for an entry. A unit's values are strung together inside
 * square brackets, and an organization gets its totals from tallyStrength. The text is worked out
 * anew at each call, so after a change the tree has to ask again, for the organizations above as
 * well.
 */
#include "obedit/entry_label.h"

#include "model/oob/oob_unit.h"
#include "obedit/display_names.h"

namespace dunmarch {
namespace {

void appendItem(HeapString& list, std::string_view item) {
    if (!list.empty()) list += ", ";
    list += item;
}

HeapString countText(int count, StrengthCategory category) {
    return joinText(count, ' ', strengthNoun(category, count));
}

HeapString organizationLabel(const OobEntry& organization) {
    using enum StrengthCategory;
    StrengthTally tally;
    organization.tallyStrength(tally);

    HeapString parts;
    for (const StrengthCategory category : {Men, Guns, Vehicles, Planes}) {
        if (tally.totals[category] != 0) appendItem(parts, countText(tally.totals[category], category));
    }
    // Turrets and ships make one figure: 2 and 3 give "5 Ships".
    const int ships = tally.totals[Turrets] + tally.totals[Ships];
    // An organization without any strength reads "Name (0 Units)", so the brackets are never
    // empty. With ships but a unit count of 0, the units are left out.
    if (tally.unitCount != 0 || ships == 0) appendItem(parts, joinText(tally.unitCount, " Units"));
    if (ships != 0) appendItem(parts, joinText(ships, " Ships"));
    return organization.name + " (" + parts + ')';
}

/// Empty when the unit has no such attack.
HeapString attackItem(const char* word, int attack, int range, int minRange) {
    // The item brings its own leading comma, so an empty result leaves no gap in the label. Attack
    // 12 with range 3 gives ", Soft = 12/3".
    return attack == 0 ? HeapString() : joinText(", ", word, " = ", attack, '/', rangeText(range, minRange));
}

HeapString softItem(const OobUnit& unit) {
    // An HQ or supply unit shows this value in place of its soft attack, even if it has one.
    if (unit.isHq()) return joinText(", Command = ", unit.commandValue());
    if (unit.is(UnitType::Supply)) return joinText(", Range = ", unit.supplyRange());
    return attackItem("Soft", unit.softAttack, unit.softRange, unit.softMinRange);
}

HeapString capabilityList(const OobUnit& unit) {
    HeapString names;
    for (const CapabilityTexts& texts : capabilityTexts) {
        if (unit.has(texts.capability)) appendItem(names, texts.shortName);
    }
    return names;
}

HeapString unitLabel(const OobUnit& unit) {
    HeapString label = joinText(unit.name, " [", unit.component);
    label += joinText(", ", unitTypeName(unit.unitType), ", ", movementClassName(unit.movementClass));
    label += joinText(", ", countText(unit.strength, unit.strengthCategory()));
    label += joinText(", ", qualityLetter(unit.quality), " Quality");
    label += attackItem("Hard", unit.hardAttack, unit.hardRange, unit.hardMinRange);
    label += softItem(unit);
    label += attackItem("AA", unit.aaAttack, unit.aaRange, unit.aaMinRange);
    if (unit.defense != 0) label += joinText(", Defense = ", unit.defense);
    if (unit.isHardTarget()) label += " (Hard Target)";
    if (unit.assault != 0) label += joinText(", Assault = ", unit.assault);
    label += joinText(", Speed = ", unit.speed, " km/h, VP = ", unit.unitValue());
    // Without the test, a unit with no flags would end in an empty pair of brackets.
    if (!unit.flags.isEmpty()) label += joinText(" (", capabilityList(unit), ')');
    return label + ']';
}

}  // namespace

HeapString entryLabel(const OobEntry& entry) {
    return entry.isUnit() ? unitLabel(*entry.asUnit()) : organizationLabel(entry);
}

HeapString rangeText(int range, int minRange) {
    // The minimum comes last: range 10 with minimum 3 gives "10/3".
    return minRange == 0 ? joinText(range) : joinText(range, '/', minRange);
}

}  // namespace dunmarch
