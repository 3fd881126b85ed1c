/*
 * Behaviour shared by organizations and units: casts to the concrete kind, walks up the `parent`
 * chain, and the text form that starts an entry's line. `makeOobEntry` is the counterpart of
 * `writeLineStart`, turning the echelon token back into an object whose `read` then takes the
 * rest.
 */
#include "model/oob/oob_entry.h"

#include <ostream>

#include "model/oob/oob_unit.h"
#include "model/oob/organization.h"

namespace dunmarch {

// The casts rely on `isUnit` alone, so an entry that answers false must really be an
// `Organization`.
OobUnit* OobEntry::asUnit() {
    return isUnit() ? static_cast<OobUnit*>(this) : nullptr;
}
const OobUnit* OobEntry::asUnit() const {
    return isUnit() ? static_cast<const OobUnit*>(this) : nullptr;
}
Organization* OobEntry::asOrganization() {
    return isUnit() ? nullptr : static_cast<Organization*>(this);
}
const Organization* OobEntry::asOrganization() const {
    return isUnit() ? nullptr : static_cast<const Organization*>(this);
}

void OobEntry::collectByText(std::string_view text, std::vector<OobEntry*>& found) {
    if (name.contains(text)) found.push_back(this);
}

HeapString OobEntry::nameWithParent() const {
    return parent != nullptr ? joinText(name, ", ", parent->name) : name;
}

bool OobEntry::containsEntry(const OobEntry& other) const {
    for (const OobEntry* entry = &other; entry != nullptr; entry = entry->parent) {
        if (entry == this) return true;
    }
    return false;
}

// The identity test comes before the HQ test, so an organization with its own HQ still covers its
// members. For a company in a battalion with an HQ, the battalion yields true, but its regiment
// yields false because the climb stops at the battalion.
bool OobEntry::isInCommandGroupOf(const OobEntry& other) const {
    for (const OobEntry* entry = &other; entry != nullptr; entry = entry->parent) {
        if (entry == this) return true;
        if (entry->hasHqUnit()) return false;
    }
    return false;
}

const Organization* OobEntry::commandFormation() const {
    for (const Organization* above = parent; above != nullptr; above = above->parent) {
        if (above->isIndependentFormation() && above->hasHqUnit()) return above;
    }
    return nullptr;
}

void OobEntry::writeLineStart(std::ostream& out, int depth) const {
    writeIndent(out, depth);
    // A nationality is written just where it differs from the parent's, because
    // `Organization::read` lets a child without one inherit it. A top-level entry has nothing to
    // inherit from.
    if (parent == nullptr || parent->nationality != nationality) out << nationalityToken(nationality) << ' ';
    out << echelonToken(echelon) << (isUnit() ? ". " : " ") << id;
}

std::unique_ptr<OobEntry> makeOobEntry(Nationality nationality, std::string_view token, Organization* parent) {
    const bool isUnit = token.ends_with('.');
    if (isUnit) token.remove_suffix(1);
    const auto echelon = echelonIndex(token);
    if (!echelon) return nullptr;

    std::unique_ptr<OobEntry> entry;
    if (isUnit) {
        entry = std::make_unique<OobUnit>();
    } else {
        entry = std::make_unique<Organization>();
    }
    entry->nationality = nationality;
    entry->echelon = *echelon;
    // The parent has to be known before `read` runs, as an organization measures its depth by
    // climbing from here.
    entry->parent = parent;
    return entry;
}

HeapString commandFormationName(const OobEntry& entry) {
    const Organization* formation = entry.commandFormation();
    return formation != nullptr ? formation->name : "Independent Unit";
}

void writeIndent(std::ostream& out, int depth) {
    for (int level = 0; level < depth; ++level) out << "  ";
}

}  // namespace dunmarch
