#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "model/base/side.h"
#include "model/oob/order_of_battle.h"
#include "platform/network/transport_types.h"

namespace dunmarch {

struct PlayerEntry {
    PlayerId playerId = 0;
    HeapString name;
    /// Order-of-battle ids, which outlive the reading of another battle.
    std::vector<int> organizations;
    /// To end the phase.
    bool ready = false;

    bool holds(int organizationId) const { return std::ranges::count(organizations, organizationId) > 0; }
};

/// The players of a network game, of which every computer keeps the same copy. A side's first player is its Commander.
class PlayerRoster {
public:
    using Players = std::vector<PlayerEntry>;

    Players& operator[](Side side) { return sides[side]; }
    const Players& operator[](Side side) const { return sides[side]; }

    /// Null when he is not listed.
    PlayerEntry* find(PlayerId id);
    /// `noSide` when he is not listed.
    Side sideOf(PlayerId id) const;
    bool isCommander(PlayerId id, Side side) const;
    /// Of the players who hold an organization around the entry, the one with the smallest.
    std::optional<PlayerId> commandingPlayer(const OobEntry& entry) const;

    /// Takes him from wherever he was to the end of the side's list. A side's first player gets all of its forces.
    PlayerEntry& add(HeapString name, Side side, PlayerId id, const OrderOfBattle& orderOfBattle);
    void remove(PlayerId id);
    /// `position` counts from 1, and 0 is the last. False when there is no such player.
    bool promote(int position, Side side);
    void swapSides() { std::swap(sides[0], sides[1]); }
    /// Gives all of the side's forces back to its Commander.
    void resetAssignments(Side side, const OrderOfBattle& orderOfBattle);
    void clearReadyFlags(Side side);

private:
    PerSide<Players> sides;
};

}  // namespace dunmarch
