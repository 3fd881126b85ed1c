#pragma once

#include <map>
#include <optional>

#include "model/oob/order_of_battle.h"

namespace dunmarch {

/// A named kind of unit of one nation: one line of its "Units.dat". It has neither quality nor echelon.
struct ComponentDefinition : UnitValues {
    /// Named after the unit's component.
    static ComponentDefinition of(const OobUnit& unit);

    std::istream& read(std::istream& in);
    void write(std::ostream& out) const;

    /// Gives the unit all values but the strength. A type or class that the file misspells leaves the unit's own.
    void applyValuesTo(OobUnit& unit) const;

    HeapString name;
};

/// The definitions of one nation.
struct ComponentLibrary {
    /// The first definition with this name, or null.
    ComponentDefinition* find(const HeapString& name);
    /// Replaces the first definition of the same name, or appends.
    void store(const ComponentDefinition& definition);

    std::vector<ComponentDefinition> definitions;
    /// The file was not read to its end, so writing it would lose the rest.
    bool damaged = false;
};

using ComponentLibraries = std::map<Nationality, ComponentLibrary>;

/// "Israeli/Units.dat"
HeapString componentFileName(Nationality nation);

/// In the order of the file. A missing file is an empty library.
ComponentLibrary readComponentFile(Nationality nation);
/// Sorted by name; equal names keep the order of the file.
ComponentLibrary loadComponentLibrary(Nationality nation);
/// One for every nation.
ComponentLibraries loadComponentLibraries();
/// False when the library is damaged or cannot be written; the former file is then whole.
[[nodiscard]] bool saveComponentLibrary(const ComponentLibrary& library, Nationality nation);

enum class ComponentUpdate { Values, Strength };

/// Updates the units, or only those with the given component, each from the library of its own nation.
void applyComponents(OrderOfBattle& document, ComponentLibraries& libraries, ComponentUpdate update,
                     const std::optional<HeapString>& component = {});
/// Stores every unit's values as the definition of its component. Of several units the last one counts.
void harvestComponents(OrderOfBattle& document, ComponentLibraries& libraries);

}  // namespace dunmarch
