/*
 * Loads the top-level entries, each of which reads its own subtree, and looks entries up by id or
 * text. Searches walk the tree in order unless `indexIds` has filled the index.
 */
#include "model/oob/order_of_battle.h"

#include "model/base/text_stream.h"

namespace dunmarch {

bool OrderOfBattle::read(std::istream& in) {
    clear();
    // Empty input is valid and leaves the defaults.
    if (atEndOfText(in)) return true;
    if (!readFields(in, version, nextId)) return false;
    skipLine(in);

    for (HeapString word; word.readWord(in);) {
        const Nationality nationality = nationalityIndex(word);
        if (nationality == Nationality::None) return false;
        word.readWord(in);
        auto entry = makeOobEntry(nationality, word, nullptr);
        // The entry joins the list before it is read, so a partly read one stays after a failure.
        if (!entry || !entries.emplace_back(std::move(entry))->read(in)) return false;
    }
    return true;
}

OobEntry* OrderOfBattle::findById(int id) const {
    // A missing or null slot falls through to the walk, which finds entries added after indexing
    // and picks the first of those sharing an id.
    if (const auto indexed = idIndex.find(id); indexed != idIndex.end() && indexed->second != nullptr) {
        return indexed->second;
    }
    for (const auto& entry : entries) {
        if (OobEntry* found = entry->findById(id)) return found;
    }
    return nullptr;
}

const OobUnit* OrderOfBattle::findUnit(int id) const {
    const OobEntry* entry = findById(id);
    return entry != nullptr ? entry->asUnit() : nullptr;
}

std::vector<OobEntry*> OrderOfBattle::findByText(std::string_view text) const {
    std::vector<OobEntry*> found;
    for (const auto& entry : entries) entry->collectByText(text, found);
    return found;
}

void OrderOfBattle::indexIds() {
    idIndex.clear();
    for (OobEntry* entry : allEntries()) {
        const auto [slot, isFirst] = idIndex.emplace(entry->id, entry);
        if (!isFirst) slot->second = nullptr;
    }
}

}  // namespace dunmarch
