#pragma once

#include <unordered_map>
#include <vector>

#include "ai/ai_base_layer.h"
#include "ai/ai_order.h"

namespace dunmarch {

/// An organization as the planner sees it: all its units on the map and still to come. Without an HQ of its own, the
/// first HQ below it stands in.
struct AiFormation : Whereabouts {
    enum class Standing { InTheOpen, Fortified, Scheduled, WaitingForPlacement };

    explicit AiFormation(const OobEntry& entry) : organization(&entry) {}

    void addUnit(const HexUnit& unit, HexCoord hex, Standing standing);
    HexCoord centroid() const { return unitCount == 0 ? noHex : HexCoord{sumX / unitCount, sumY / unitCount}; }
    bool hasHq() const { return isSet(hqHex); }
    /// Takes orders of its own.
    bool isActive() const { return organization->hasHqUnit() && unitCount > 0; }
    /// One draw. A formation in fortifications is slow to leave them: never on turn 1, freely from turn 4.
    bool mayAct(int turn) const;

    const OobEntry* organization;
    int sumX = 0;
    int sumY = 0;
    int unitCount = 0;
    /// True of the unit added last.
    bool waitsForPlacement = false;
    bool hasFortifiedUnit = false;
};

/// A formation for every organization that has units of the side to move, in the order in which they are first met.
class FormationList {
public:
    explicit FormationList(const AiBaseLayer& battle);

    /// Null when the organization has no units.
    const AiFormation* find(const OobEntry& organization) const;
    auto begin() const { return formations.begin(); }
    auto end() const { return formations.end(); }

private:
    void addUnit(const HexUnit& unit, HexCoord hex, AiFormation::Standing standing);
    void addGroup(const ReinforcementGroup& group, AiFormation::Standing standing);

    std::vector<AiFormation> formations;
    std::unordered_map<const OobEntry*, std::size_t> indexOf;
};

}  // namespace dunmarch
