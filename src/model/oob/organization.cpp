/*
 * Handles an organization together with its subtree, mostly by passing the same call on to each
 * child. `read` and `write` use a header line followed by a block from "Begin" to "End" that holds
 * the children. Ownership runs down through `children` and the raw `parent` pointer runs back up;
 * `addChild` and `takeChild` change both together.
 */
#include "model/oob/organization.h"

#include <algorithm>

#include "model/base/text_stream.h"
#include "model/oob/oob_unit.h"

namespace dunmarch {
namespace {

/// Far beyond any chain of command; a file that nests deeper would exhaust the stack.
constexpr int maxDepth = 200;

int depthOf(const OobEntry& entry) {
    int depth = 0;
    for (const OobEntry* above = entry.parent; above != nullptr; above = above->parent) ++depth;
    return depth;
}

}  // namespace

bool Organization::read(std::istream& in) {
    // A top-level organization has depth 0, so depth 200 is still read and 201 is refused.
    if (depthOf(*this) > maxDepth || !readField(in, id)) return false;
    name.readLine(skipSeparator(in));

    HeapString word;
    if (!word.readWord(in) || word != "Begin") return false;

    // The end of the file closes an organization too.
    while (word.readWord(in) && word != "End") {
        // The word is either a nationality, with the echelon token next, or already the echelon
        // token, in which case the child inherits this organization's nationality.
        Nationality childNation = nationalityIndex(word);
        if (childNation == Nationality::None) {
            childNation = nationality;
        } else {
            word.readWord(in);
        }
        auto child = makeOobEntry(childNation, word, this);
        if (!child || !mayHold(echelon, child->echelon)) return false;
        // Adding the child first makes the tree own it, so a child whose reading fails remains in
        // `children`.
        if (!addChild(std::move(child)).read(in)) return false;
    }
    return true;
}

bool Organization::write(std::ostream& out, int depth) const {
    writeLineStart(out, depth);
    out << ' ' << name << '\n';
    writeIndent(out, depth + 1);
    out << "Begin\n";
    // The children's results can be ignored because a failed stream stays failed, and the final
    // check sees it.
    for (const auto& child : children) child->write(out, depth + 1);
    writeIndent(out, depth + 1);
    out << "End\n";
    return !out.fail();
}

// The null test must precede the look at the parent's echelon.
bool Organization::isIndependentFormation() const {
    return isBattleGroup(echelon) || parent == nullptr || isCorpsOrAbove(parent->echelon);
}

const OobUnit* Organization::hqUnit() const {
    for (const auto& child : children) {
        if (const OobUnit* unit = child->asUnit(); unit != nullptr && unit->isHq()) return unit;
    }
    return nullptr;
}

void Organization::tallyStrength(StrengthTally& tally) const {
    for (const auto& child : children) child->tallyStrength(tally);
}

// Testing its own id before the children's makes the first match in tree order win.
OobEntry* Organization::findById(int wanted) {
    if (id == wanted) return this;
    for (const auto& child : children) {
        if (OobEntry* found = child->findById(wanted)) return found;
    }
    return nullptr;
}

void Organization::collectByText(std::string_view text, std::vector<OobEntry*>& found) {
    OobEntry::collectByText(text, found);
    for (const auto& child : children) child->collectByText(text, found);
}

// Nations that differed further down are overwritten too.
void Organization::setNationality(Nationality nation) {
    nationality = nation;
    for (const auto& child : children) child->setNationality(nation);
}

int Organization::largestId() const {
    int largest = id;
    for (const auto& child : children) largest = std::max(largest, child->largestId());
    return largest;
}

// The child must not be null. The returned reference survives growth of the vector, as the entry
// itself lives on the heap.
OobEntry& Organization::addChild(std::unique_ptr<OobEntry> child) {
    child->parent = this;
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<OobEntry> Organization::takeChild(const OobEntry& child) {
    const auto found = std::ranges::find(children, &child, &std::unique_ptr<OobEntry>::get);
    if (found == children.end()) return nullptr;

    // The pointer is moved out before the erase, which would otherwise destroy the entry.
    std::unique_ptr<OobEntry> taken = std::move(*found);
    children.erase(found);
    taken->parent = nullptr;
    return taken;
}

}  // namespace dunmarch
