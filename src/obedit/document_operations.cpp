/*
 * Writes, outlines, copies, pastes and repairs an order of battle for the editor. The cloning and
 * repairing functions share the document's nextId counter, which raiseNextIdAbove lifts and
 * takeNextId draws on. A fresh id is unique only if the counter already lies above the ids in
 * play, so raising comes before taking.
 */
#include "obedit/document_operations.h"

#include <limits>
#include <unordered_set>

namespace dunmarch {
namespace {

constexpr int fileVersion = 1;

void printEntry(const OobEntry& entry, const HeapString& indent, std::ostream& out) {
    out << indent << entry.name << '\n';
    if (const Organization* organization = entry.asOrganization()) {
        for (const auto& child : organization->children) printEntry(*child, indent + '\t', out);
    }
}

/// True when the next id had to rise.
bool raiseNextIdAbove(OrderOfBattle& document, int id) {
    // Id 9 with a next id of 7 moves it to 10, while id 5 changes nothing. The largest int is left
    // out because id + 1 would overflow.
    if (id < document.nextId || id == std::numeric_limits<int>::max()) return false;
    document.nextId = id + 1;
    return true;
}

std::unique_ptr<OobEntry> copyWithoutChildren(const OobEntry& entry) {
    if (const OobUnit* unit = entry.asUnit()) return std::make_unique<OobUnit>(*unit);

    // An organization is built field by field without its children, which cloneEntry adds
    // afterwards with ids of their own.
    auto copy = std::make_unique<Organization>();
    copy->id = entry.id;
    copy->nationality = entry.nationality;
    copy->echelon = entry.echelon;
    copy->name = entry.name;
    return copy;
}

}  // namespace

bool writeOrderOfBattle(const OrderOfBattle& document, std::ostream& out) {
    // This order is the file format, which OrderOfBattle::read has to read back.
    out << fileVersion << '\n' << document.nextId << '\n';
    for (const auto& entry : document.entries) entry->write(out, 0);
    return !out.fail();
}

void printOrderOfBattle(const OrderOfBattle& document, std::ostream& out) {
    out << "ORDER OF BATTLE\n\n";
    for (const auto& entry : document.entries) printEntry(*entry, {}, out);
}

std::vector<OobUnit*> allUnits(OrderOfBattle& document) {
    std::vector<OobUnit*> units;
    for (OobEntry* entry : document.allEntries()) {
        if (OobUnit* unit = entry->asUnit()) units.push_back(unit);
    }
    return units;
}

OobEntryList& entriesUnder(OrderOfBattle& document, Organization* parent) {
    return parent != nullptr ? parent->children : document.entries;
}

int takeNextId(OrderOfBattle& document) {
    const int id = document.nextId;
    raiseNextIdAbove(document, id);
    return id;
}

std::unique_ptr<OobEntry> cloneEntry(OrderOfBattle& document, const OobEntry& entry, CloneIds ids) {
    std::unique_ptr<OobEntry> copy = copyWithoutChildren(entry);
    copy->parent = nullptr;
    if (ids == CloneIds::ReplaceThoseInUse && document.findById(entry.id) != nullptr) {
        copy->id = takeNextId(document);
    } else {
        raiseNextIdAbove(document, entry.id);
    }
    if (const Organization* organization = entry.asOrganization()) {
        for (const auto& child : organization->children) {
            copy->asOrganization()->addChild(cloneEntry(document, *child, ids));
        }
    }
    return copy;
}

std::unique_ptr<OobEntry> pasteClone(OrderOfBattle& document, const OobEntry& entry) {
    // A parent is numbered before its children. With next id 10, a parent whose id is taken and a
    // child 10 that is free, the parent would get 10 as well; raising first gives it 11.
    raiseNextIdAbove(document, entry.largestId());
    return cloneEntry(document, entry, CloneIds::ReplaceThoseInUse);
}

bool fixIndexing(OrderOfBattle& document) {
    const std::vector<OobEntry*> entries = document.allEntries();
    bool fixed = false;
    // Runs through all entries before any id is replaced. Ids 3, 5, 3 with next id 4 raise it to
    // 6; then the first 3 stays and the second becomes 6.
    for (const OobEntry* entry : entries) fixed |= raiseNextIdAbove(document, entry->id);

    std::unordered_set<int> seen;
    for (OobEntry* entry : entries) {
        if (seen.insert(entry->id).second) continue;
        entry->id = takeNextId(document);
        fixed = true;
    }
    return fixed;
}

void renameComponent(OrderOfBattle& document, Nationality nation, const HeapString& oldName,
                     const HeapString& newName) {
    for (OobUnit* unit : allUnits(document)) {
        // The same component name under another nation is left alone.
        if (unit->nationality == nation && unit->component == oldName) unit->component = newName;
    }
}

}  // namespace dunmarch
