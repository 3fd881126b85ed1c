#pragma once

#include <algorithm>
#include <cstdint>
#include <iosfwd>

#include "ai/analysis/scan_order.h"
#include "model/battle/hex_unit.h"

namespace dunmarch {

/// Neither coordinate is -1.
constexpr bool isSet(HexCoord hex) {
    return hex.x != -1 && hex.y != -1;
}

/// `noHex` for an empty area.
constexpr HexCoord centreOf(HexRect area) {
    return {(area.xMin + area.xMax) / 2, (area.yMin + area.yMax) / 2};
}

/// Where the units of an organization stand.
struct Whereabouts {
    void setHq(const HexUnit& unit, HexCoord hex) {
        hqUnit = unit;
        hqHex = hex;
    }
    /// Takes in one of the organization's units.
    void note(const HexUnit& unit, HexCoord hex, const OobEntry& organization);

    HexRect area;
    /// A copy of the organization's HQ as it was last seen; its `unit` is null when there is none.
    HexUnit hqUnit;
    HexCoord hqHex = noHex;
};

enum class OrderFlag : std::uint32_t {
    FromScenario = 0x1,
    /// The scenario gave no target: the organization stays where it is.
    Hold = 0x2,
};

template <>
inline constexpr bool isFlagEnum<OrderFlag> = true;
using OrderFlags = Flags<OrderFlag>;

/// A standing order of one organization: go to a hex, and deploy along a front line through it.
struct AiOrder : Whereabouts {
    AiOrder() = default;
    AiOrder(const OobEntry& ordered, HexCoord goal, const Whereabouts& whereabouts, OrderFlags orderFlags = {});

    bool hasTarget() const { return isSet(target); }
    bool has(OrderFlags wanted) const { return flags.has(wanted); }

    // Both also choose the `direction`.
    void setTarget(HexCoord hex);
    void setFrontLine(HexCoord end1, HexCoord end2);

    /// False when the stream fails, and also for an order that does not fit this order of battle and map.
    bool read(std::istream& in, const OrderOfBattle& orderOfBattle, MapSize mapSize);
    /// Writes no line end.
    void write(std::ostream& out) const;

    /// Never null in a side's list.
    const OobEntry* organization = nullptr;
    /// On the map, or not set.
    HexCoord target = noHex;
    HexCoord frontEnd1 = noHex;
    HexCoord frontEnd2 = noHex;
    /// How the movement sweeps the area.
    ScanType direction = ScanType::RowsFromTopLeft;
    OrderFlags flags;
};

/// The first order or formation of the organization in the list; null when there is none.
template <class List>
auto* findByOrganization(const OobEntry& organization, List& list) {
    const auto found = std::ranges::find(list, &organization, [](const auto& record) { return record.organization; });
    return found == list.end() ? nullptr : &*found;
}

}  // namespace dunmarch
