#pragma once

#include <iosfwd>
#include <memory>
#include <string_view>
#include <vector>

#include "model/base/heap_string.h"
#include "model/base/nationality.h"
#include "model/oob/unit_kinds.h"

namespace dunmarch {

class OobEntry;
class OobUnit;
class Organization;

/// Entries and their owner: the children of an organization, or the top level of an order of battle.
using OobEntryList = std::vector<std::unique_ptr<OobEntry>>;

struct StrengthTally {
    /// Under turrets, the number of units.
    StrengthTotals totals;
    /// Without the units that count turrets.
    int unitCount = 0;
};

/// A node of the order of battle: an `Organization` or an `OobUnit`.
class OobEntry {
public:
    virtual ~OobEntry() = default;

    /// Reads what follows the echelon token.
    virtual bool read(std::istream& in) = 0;
    /// Writes the entry and all below it, indented for its depth in the tree.
    virtual bool write(std::ostream& out, int depth) const = 0;

    virtual bool isUnit() const { return false; }
    /// Null when the entry is of the other kind.
    OobUnit* asUnit();
    const OobUnit* asUnit() const;
    Organization* asOrganization();
    const Organization* asOrganization() const;

    /// A battle group, a top-level organization, or one directly under a corps or higher.
    virtual bool isIndependentFormation() const { return false; }
    /// A direct child is an HQ unit.
    virtual bool hasHqUnit() const { return false; }

    // These cover the entry and all below it, each organization before its children.
    virtual void tallyStrength(StrengthTally& tally) const = 0;
    virtual OobEntry* findById(int wanted) { return id == wanted ? this : nullptr; }
    /// Appends the entries whose name holds the text.
    virtual void collectByText(std::string_view text, std::vector<OobEntry*>& found);
    virtual void setNationality(Nationality nation) { nationality = nation; }
    virtual int largestId() const { return id; }

    Side side() const { return nationalitySide(nationality); }
    /// "A Company, 1st Battalion"
    HeapString nameWithParent() const;
    bool isCompanyOrPlatoon() const { return isAnyOf(echelon, Echelon::Company, Echelon::Platoon); }

    /// The other entry is this one or lies below it.
    bool containsEntry(const OobEntry& other) const;
    /// Like `containsEntry`, but not through a lower organization that has an HQ of its own.
    bool isInCommandGroupOf(const OobEntry& other) const;
    /// The nearest independent formation above this entry that has an HQ; null when there is none.
    const Organization* commandFormation() const;

    int id = -1;
    Nationality nationality = Nationality::None;
    Echelon echelon = Echelon::Battalion;
    HeapString name;
    /// Null at the top level.
    Organization* parent = nullptr;

protected:
    OobEntry() = default;
    OobEntry(const OobEntry&) = default;
    OobEntry& operator=(const OobEntry&) = default;

    /// The start of the entry's line, up to and including its id.
    void writeLineStart(std::ostream& out, int depth) const;
};

/// A unit for a dotted token ("B."), an organization for a plain one ("B"), otherwise null. The new entry knows its
/// parent but is not yet among its children.
std::unique_ptr<OobEntry> makeOobEntry(Nationality nationality, std::string_view token, Organization* parent);

/// The name of the entry's command formation, or "Independent Unit".
HeapString commandFormationName(const OobEntry& entry);

void writeIndent(std::ostream& out, int depth);

}  // namespace dunmarch
