#pragma once

#include <iosfwd>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/oob/oob_unit.h"
#include "model/oob/organization.h"

namespace dunmarch {

/// The tree of organizations and units. "Tree order" is each organization followed by its children.
///
/// The tree may be edited freely through `entries` and `Organization::children`, unless `indexIds` was called.
class OrderOfBattle {
public:
    void clear() { *this = {}; }
    /// On failure the entries read so far stay.
    bool read(std::istream& in);

    /// The first entry with the id in tree order, or null.
    OobEntry* findById(int id) const;
    /// Null also when the id names an organization.
    const OobUnit* findUnit(int id) const;
    /// The entries whose name holds the text, in tree order.
    std::vector<OobEntry*> findByText(std::string_view text) const;
    /// In tree order.
    std::vector<OobEntry*> allEntries() const { return findByText(""); }

    /// Makes `findById` take constant time, as a battle needs it. Until the next `read` or `clear`, entries may still
    /// be added with new ids and moved about, but neither deleted nor renumbered.
    void indexIds();

    int version = 1;
    /// The id that the editor gives to the next new entry.
    int nextId = 0;
    OobEntryList entries;

private:
    /// Null for an id that several entries share: which of them comes first can change when one is moved.
    std::unordered_map<int, OobEntry*> idIndex;
};

}  // namespace dunmarch
