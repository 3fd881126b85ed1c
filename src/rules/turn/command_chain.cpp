/*
 * Runs the supply and command checks for the side to move and finds the HQ that commands a unit.
 * checkCommand gathers the HQs in hqList, tests them from the top down and reports those cut off.
 * commandTest and inCommandRange reach the superior HQ through commandingHq, which searches that
 * list and caches its answers until collectHqs runs again, so they need a list that is up to date.
 */
#include <algorithm>

#include "rules/logistics_layer.h"
#include "rules/turn/report_lines.h"

namespace dunmarch {
namespace {

// The LowAmmo bit does this duty on HQs, so its meaning depends on the kind of unit that carries
// it.
constexpr Status outOfCommand = Status::LowAmmo;

int radiusAdjustment(Quality quality) {
    // Relies on the order of the enumeration from F up to A: qualities above C widen the radius,
    // those below narrow it, and values outside the range change nothing.
    return quality >= Quality::F && quality <= Quality::A ? toInt(quality) - toInt(Quality::C) : 0;
}

}  // namespace

HeapString LogisticsLayer::resupplyAndCommand(PairList& changedHexes) {
    collectSupplyHexes();
    HeapString report = checkCommand(changedHexes);
    report += checkAmmunition(changedHexes);
    report += rallyUnits(changedHexes);
    report += stockpileArtillery(changedHexes);
    report += setUpArtillery(changedHexes);
    if (!hasRule(Rule::NoLowFuelEffects)) report += checkFuel(changedHexes);
    return report;
}

HeapString LogisticsLayer::unitLine(const HexUnit& unit, HexCoord hex) const {
    return "    " + unitName(unit) + hexAtText(hex) + '\n';
}

int LogisticsLayer::baseCommandRadius(const HexUnit& hq) {
    return std::max(0, hq.unit->commandValue() + radiusAdjustment(hq.unit->quality));
}

int LogisticsLayer::commandRadius(const HexUnit& hq) {
    if (hq.has(Status::Broken)) return 0;

    int radius = baseCommandRadius(hq);
    if (hq.has(Status::Disrupted)) radius /= 2;
    // The reductions add up: a base radius of 8 falls to 4 when disrupted, and to 3 if the HQ is
    // in travel mode as well.
    return hq.has(Status::TravelMode) ? percentOf(radius, 75) : radius;
}

HeapString LogisticsLayer::checkCommand(PairList& changedHexes) {
    collectHqs();
    checkCommandByLevel(changedHexes);
    return commandReport();
}

void LogisticsLayer::collectHqs() {
    // The cache points into hqList, so both are emptied together, and the list must not grow once
    // lookups have begun. Its entries point at units in their stacks, so they go stale when those
    // units are moved in memory.
    hqList.clear();
    commandingHqs.clear();
    for (HexCoord hex : ownHexes()) {
        for (HexUnit& unit : stackAt(hex)) {
            if (unit.unit->isHq()) hqList.push_back({&unit, hex});
        }
    }
}

// From the top down, since an HQ depends on the one above it. A platoon's HQ is never checked.
void LogisticsLayer::checkCommandByLevel(PairList& changedHexes) {
    const auto checkHqsOf = [&](auto isDue) {
        for (const LocatedUnit& hq : hqList) {
            const Organization* organization = hq.unit->unit->parent;
            if (organization != nullptr && isDue(*organization)) checkHqCommand(hq, changedHexes);
        }
    };
    for (Echelon level : allEchelons) {
        if (level > Echelon::Company) break;
        checkHqsOf([level](const Organization& formation) { return formation.echelon == level; });
        // A battle group ranks by its parent: its HQ is tested after the HQs of the parent's level
        // and before those of the next.
        checkHqsOf([level](const Organization& group) {
            return isBattleGroup(group.echelon) && group.parent != nullptr && group.parent->echelon == level;
        });
    }
}

void LogisticsLayer::checkHqCommand(const LocatedUnit& hq, PairList& changedHexes) {
    // Either success keeps the HQ in command, and the command test is made only if supply fails.
    // That test reads the mark of the superior HQ, which must therefore have been settled already.
    const bool cutOff = !supplyChance(*hq.unit, hq.hex) && !commandTest(*hq.unit, hq.hex, Reach::ByChance);
    if (hq.unit->has(outOfCommand) == cutOff) return;
    hq.unit->set(outOfCommand, cutOff);
    changedHexes.appendOnce(hq.hex);
}

HeapString LogisticsLayer::commandReport() const {
    const auto cutOff = std::ranges::count_if(hqList, [](const LocatedUnit& hq) { return hq.unit->has(outOfCommand); });
    if (cutOff == 0) return {};
    return joinText(cutOff, " out of ", countLine(static_cast<int>(hqList.size()), "HQ", "out of command"));
}

const LogisticsLayer::LocatedUnit* LogisticsLayer::commandingHq(const Organization& organization) {
    // A null result is cached too, so an organization without an HQ is searched for only once.
    const auto [cached, isNew] = commandingHqs.try_emplace(&organization, nullptr);
    const LocatedUnit*& lowest = cached->second;
    if (!isNew) return lowest;

    for (const LocatedUnit& hq : hqList) {
        const Organization* commanded = hq.unit->unit->parent;
        if (commanded == nullptr || !commanded->containsEntry(organization)) continue;
        // Among HQs whose organization contains the one asked for, the innermost wins: a candidate
        // takes over when its organization lies within that of the best so far.
        if (lowest == nullptr || lowest->unit->unit->parent->containsEntry(*commanded)) lowest = &hq;
    }
    return lowest;
}

const LogisticsLayer::LocatedUnit* LogisticsLayer::superiorHq(const HexUnit& unit) {
    const Organization* organization = unit.unit->parent;
    // An HQ sits in the organization that it commands, so its superior is sought one level up;
    // otherwise it could find itself.
    if (organization != nullptr && unit.unit->isHq()) organization = organization->parent;
    return organization != nullptr ? commandingHq(*organization) : nullptr;
}

bool LogisticsLayer::commandTest(const HexUnit& unit, HexCoord hex, Reach reach) {
    const LocatedUnit* hq = superiorHq(unit);
    if (hq == nullptr || hq->unit->has(outOfCommand)) return false;
    const int radius = commandRadius(*hq->unit);
    if (radius == 0) return false;

    const int distance = hexDistance(hex, hq->hex);
    if (reach == Reach::Certain) return distance <= radius;
    // For a radius of 6 the chance is 0.75 at distance 2 and 0.5 at distance 6. It fades further
    // out but does not stop at the radius, unlike the certain reach.
    return randomUniform() < radius / (static_cast<double>(radius) + distance);
}

// Unlike commandTest, this does not ask whether the HQ is itself out of command, and a radius of 0
// still covers the HQ's own hex.
bool LogisticsLayer::inCommandRange(const HexUnit& unit, HexCoord hex) {
    const LocatedUnit* hq = superiorHq(unit);
    return hq != nullptr && hexDistance(hex, hq->hex) <= commandRadius(*hq->unit);
}

}  // namespace dunmarch
