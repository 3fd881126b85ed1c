/*
 * Counts each unit of the side to move in every organization above it. The constructor adds units
 * on the map first, then scheduled reinforcements, then groups awaiting placement. The flag for
 * waiting and the choice of HQ both depend on that order.
 */
#include "ai/planning/ai_formation.h"

namespace dunmarch {

using Standing = AiFormation::Standing;

void AiFormation::addUnit(const HexUnit& unit, HexCoord hex, Standing standing) {
    note(unit, hex, *organization);
    if (unit.unit->isHq() && !hasHq()) setHq(unit, hex);
    // Overwritten by each unit. As placement groups are added last, one such unit is enough to
    // leave this true.
    waitsForPlacement = standing == Standing::WaitingForPlacement;
    if (standing == Standing::Fortified) hasFortifiedUnit = true;
    ++unitCount;
    sumX += hex.x;
    sumY += hex.y;
}

bool AiFormation::mayAct(int turn) const {
    // The draw comes first, so it is spent even without fortified units. On turn 2 the chance is
    // 1/3, on turn 3 it is 2/3.
    return randomUniform() < (turn - 1) / 3.0 || !hasFortifiedUnit;
}

FormationList::FormationList(const AiBaseLayer& battle) {
    for (HexCoord hex : battle.occupiedHexes()) {
        if (!battle.isOwnHex(hex)) continue;
        const Standing standing = battle.testHexFlag(hex, anyFortification) ? Standing::Fortified : Standing::InTheOpen;
        for (const HexUnit& unit : battle.stackAt(hex)) addUnit(unit, hex, standing);
    }
    for (const ScheduledReinforcement& reinforcement : battle.scheduledReinforcements)
        if (reinforcement.group.side() == battle.ownSide()) addGroup(reinforcement.group, Standing::Scheduled);
    for (const ReinforcementGroup& group : battle.placementList()) addGroup(group, Standing::WaitingForPlacement);
}

const AiFormation* FormationList::find(const OobEntry& organization) const {
    const auto found = indexOf.find(&organization);
    return found == indexOf.end() ? nullptr : &formations[found->second];
}

void FormationList::addUnit(const HexUnit& unit, HexCoord hex, Standing standing) {
    for (const OobEntry* above = unit.unit->parent; above != nullptr; above = above->parent) {
        // Indices survive the growth of the vector, where pointers would not.
        const auto [listed, isNew] = indexOf.try_emplace(above, formations.size());
        if (isNew) formations.emplace_back(*above);
        formations[listed->second].addUnit(unit, hex, standing);
    }
}

void FormationList::addGroup(const ReinforcementGroup& group, Standing standing) {
    for (const HexUnit& unit : group.units) addUnit(unit, group.entryHex, standing);
}

}  // namespace dunmarch
