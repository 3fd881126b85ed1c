/*
 * Finds the formation that a unit answers to and builds the unit names shown in reports.
 * `unitText` writes the name for one reader and hides it under fog, and `unitTextPair` joins the
 * texts for both readers into one marked string.
 */
#include <algorithm>

#include "model/parameter_layer.h"

namespace dunmarch {
namespace {

bool isBelowCorps(const Organization* organization) {
    // A missing parent counts as below corps, so a formation at the top of its tree can pass both
    // tests in `commandFormation`.
    return organization == nullptr || organization->echelon > Echelon::Corps;
}

}  // namespace

const Organization* ParameterLayer::commandFormation(const HexUnit& unit, CommandLink link) const {
    const Organization* formation = unit.unit->parent;
    if (formation == nullptr) return nullptr;
    // Here the direct parent is taken even if it has no headquarters. Otherwise the search climbs
    // to the nearest formation that has one, and gives null when the top is passed.
    if (link == CommandLink::ParentOrHq && !isIndirectFireUnit(unit) && !unit.is(UnitClass::Aircraft) &&
        isBelowCorps(formation) && isBelowCorps(formation->parent)) {
        return formation;
    }
    while (formation != nullptr && !formation->hasHqUnit()) formation = formation->parent;
    return formation;
}

bool ParameterLayer::isLinkedPair(const OobEntry& entry, const OobEntry& organization) const {
    return std::ranges::any_of(corpsAttachments, [&](const CorpsAttachment& attachment) {
        return attachment.entry == &entry && attachment.newParent == &organization;
    });
}

HeapString ParameterLayer::unitName(const HexUnit& unit) const {
    if (!unit.has(Status::Combined)) return unit.unit->name;
    const Organization* parent = unit.unit->parent;
    // The unit itself is the added one: with 2 attached parts and a parent of 3 children, the
    // parent's name is used.
    const bool isWholeFormation = parent != nullptr && parent->children.size() == unit.attached.size() + 1;
    return (isWholeFormation ? parent->name : unit.unit->name) + " +++";
}

HeapString ParameterLayer::unitText(const HexUnit& unit, HexCoord hex, ReportReader reader) const {
    // For the opponent as reader this is the unit's own side, so `inEnemyZoc` below asks whether
    // the reader's units reach the hex. If they do, the formation is given even after "Unknown".
    const Side side = reader == ReportReader::Opponent ? unit.side() : otherSide(unit.side());
    const bool hidden = sidePlaysUnderFog(side);
    HeapString text = hidden ? "Unknown" : unitName(unit);
    if (!hidden || (map.contains(hex) && inEnemyZoc(hex, side))) text += ", " + commandFormationName(*unit.unit);

    // These three mark the alternatives of a report.
    text.replaceAll('<', '-');
    text.replaceAll('>', '-');
    text.replaceAll('|', ' ');
    return text;
}

HeapString ParameterLayer::unitTextPair(const HexUnit& unit, HexCoord hex) const {
    return joinText('<', unitText(unit, hex, ReportReader::Opponent), '|', unitText(unit, hex, ReportReader::Owner),
                    '>');
}

}  // namespace dunmarch
