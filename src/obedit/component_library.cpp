/*
 * Reads, writes and applies the component definitions that each nation keeps in its "Units.dat". A
 * library is loaded from the file and sorted by name; its definitions can then be copied into the
 * units of an order of battle, or be replaced by values harvested from those units and saved
 * again. Units find their definition by nationality and component name. A library whose file could
 * not be read to the end is marked as damaged, which lets its definitions be used but prevents
 * saving.
 */
#include "obedit/component_library.h"

#include <algorithm>
#include <tuple>

#include "model/base/data_file.h"
#include "model/base/text_stream.h"
#include "obedit/document_operations.h"
#include "platform/safe_file.h"

namespace dunmarch {
namespace {

/// The values that follow the strength in "Units.dat". Assault comes before defense here, unlike in an order of
/// battle.
auto valuesOf(auto& record) {
    // The tuple holds references, so `read` fills the record through it and `write` uses the same
    // order. Changing this order changes the file format.
    return std::tie(record.hardAttack, record.hardRange, record.hardMinRange, record.softAttack, record.softRange,
                    record.softMinRange, record.aaAttack, record.aaRange, record.aaMinRange, record.assault,
                    record.defense, record.speed, record.flags);
}

void applyDefinition(OobUnit& unit, ComponentLibraries& libraries, ComponentUpdate update) {
    const ComponentDefinition* definition = libraries[unit.nationality].find(unit.component);
    // A unit whose nation has no definition of that name keeps its values.
    if (definition == nullptr) return;

    if (update == ComponentUpdate::Strength) {
        unit.strength = definition->strength;
    } else {
        definition->applyValuesTo(unit);
    }
}

}  // namespace

ComponentDefinition ComponentDefinition::of(const OobUnit& unit) {
    return {unit, unit.component};
}

std::istream& ComponentDefinition::read(std::istream& in) {
    HeapString token;
    token.readWord(in);
    unitType = unitTypeIndex(token);
    token.readWord(in);
    movementClass = movementClassIndex(token);
    // The name is the rest of the line and may contain spaces, so it is read last, and only if all
    // the numbers could be read.
    if (std::apply([&](auto&... values) { return readFields(in, strength, values...); }, valuesOf(*this))) {
        name.readLine(skipSeparator(in));
    }
    return in;
}

void ComponentDefinition::write(std::ostream& out) const {
    out << unitTypeToken(unitType) << ' ' << movementClassToken(movementClass) << ' ';
    std::apply([&](const auto&... values) { writeFields(out, strength, values...); }, valuesOf(*this));
    out << ' ' << name << '\n';
}

// Copies everything but the strength, which has its own kind of update. A definition with `None`
// as unit type or movement class leaves the unit's own in place.
void ComponentDefinition::applyValuesTo(OobUnit& unit) const {
    UnitValues values = *this;
    values.strength = unit.strength;
    if (unitType == UnitType::None) values.unitType = unit.unitType;
    if (movementClass == UnitClass::None) values.movementClass = unit.movementClass;
    // Assigns only the `UnitValues` part, so that whatever else `OobUnit` holds, such as its
    // component name, is untouched.
    static_cast<UnitValues&>(unit) = values;
}

// Returns the first match or null. The pointer leads into the vector and may be void after `store`
// adds a definition.
ComponentDefinition* ComponentLibrary::find(const HeapString& name) {
    const auto found = std::ranges::find(definitions, name, &ComponentDefinition::name);
    return found != definitions.end() ? &*found : nullptr;
}

void ComponentLibrary::store(const ComponentDefinition& definition) {
    if (ComponentDefinition* former = find(definition.name)) {
        *former = definition;
    } else {
        definitions.push_back(definition);
    }
}

HeapString componentFileName(Nationality nation) {
    return joinText(nationalityToken(nation), "/Units.dat");
}

ComponentLibrary readComponentFile(Nationality nation) {
    ComponentLibrary library;
    const auto file = findDataFile(componentFileName(nation));
    // A nation without a file gets an empty library that is not damaged, so it can still be saved
    // as a new file.
    if (!file) return library;

    std::ifstream in(*file, std::ios::binary);
    while (in && !atEndOfText(in)) {
        // The first record that fails ends the loop. If the third of five is malformed, the
        // library holds two definitions and is marked as damaged.
        if (ComponentDefinition definition; definition.read(in)) library.definitions.push_back(std::move(definition));
    }
    library.damaged = in.fail();
    return library;
}

ComponentLibrary loadComponentLibrary(Nationality nation) {
    ComponentLibrary library = readComponentFile(nation);
    // The sort is stable, so of several definitions with the same name the first in the file stays
    // first, and that is the one `find` returns.
    std::ranges::stable_sort(library.definitions, {}, &ComponentDefinition::name);
    return library;
}

ComponentLibraries loadComponentLibraries() {
    ComponentLibraries libraries;
    for (const Nationality nation : allNationalities) libraries[nation] = loadComponentLibrary(nation);
    return libraries;
}

bool saveComponentLibrary(const ComponentLibrary& library, Nationality nation) {
    // Saving a partly read library would lose the records after the point of failure.
    if (library.damaged) return false;

    const auto write = [&](std::ostream& out) {
        for (const ComponentDefinition& definition : library.definitions) definition.write(out);
        return !out.fail();
    };
    // As it is spelled on the disk, so that the file that was read is the one replaced.
    const std::string name = componentFileName(nation);
    return writeFileSafely(findDataFile(name).value_or(name).string(), write) == WriteResult::Written;
}

void applyComponents(OrderOfBattle& document, ComponentLibraries& libraries, ComponentUpdate update,
                     const std::optional<HeapString>& component) {
    for (OobUnit* unit : allUnits(document)) {
        // Without a component every unit is updated. With one, the name is compared across all
        // nations, but each unit takes the definition of its own nation.
        if (!component || unit->component == *component) applyDefinition(*unit, libraries, update);
    }
}

void harvestComponents(OrderOfBattle& document, ComponentLibraries& libraries) {
    // Later units overwrite earlier ones of the same nation and component: with strengths of 300
    // and then 200, the definition ends up with 200. Definitions that no unit uses stay as they
    // were.
    for (const OobUnit* unit : allUnits(document)) libraries[unit->nationality].store(ComponentDefinition::of(*unit));
}

}  // namespace dunmarch
