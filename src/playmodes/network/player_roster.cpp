/*
 * Keeps the players in one list per side, where position carries rank: whoever stands first
 * commands. Adding, removing and promoting therefore work by order alone, and copies on different
 * computers agree only if they apply the same changes in the same order. A player is in one list
 * at most, because add removes him first.
 */
#include "playmodes/network/player_roster.h"

#include <ranges>

namespace dunmarch {
namespace {

void assignSideOrganizations(PlayerEntry& player, Side side, const OrderOfBattle& orderOfBattle) {
    for (const auto& entry : orderOfBattle.entries) {
        if (entry->side() == side) player.organizations.push_back(entry->id);
    }
}

}  // namespace

PlayerEntry* PlayerRoster::find(PlayerId id) {
    const Side side = sideOf(id);
    // sideOf has already found the id in this list, so the search can't reach the end. The pointer
    // leads into the vector and must not be kept across add, remove, promote or swapSides.
    return isSide(side) ? &*std::ranges::find(sides[side], id, &PlayerEntry::playerId) : nullptr;
}

Side PlayerRoster::sideOf(PlayerId id) const {
    for (Side side : bothSides) {
        if (std::ranges::count(sides[side], id, &PlayerEntry::playerId) > 0) return side;
    }
    return noSide;
}

bool PlayerRoster::isCommander(PlayerId id, Side side) const {
    return isSide(side) && !sides[side].empty() && sides[side].front().playerId == id;
}

std::optional<PlayerId> PlayerRoster::commandingPlayer(const OobEntry& entry) const {
    if (!isSide(entry.side())) return std::nullopt;
    const Players& candidates = sides[entry.side()];
    // Climbs from the entry through its parents, so the nearest holder wins: if one player holds
    // the parent and another the grandparent, the first of them is returned.
    for (const OobEntry* organization = &entry; organization != nullptr; organization = organization->parent) {
        // Of two who hold the same organization, the later has it.
        for (const PlayerEntry& player : std::views::reverse(candidates)) {
            if (player.holds(organization->id)) return player.playerId;
        }
    }
    return std::nullopt;
}

PlayerEntry& PlayerRoster::add(HeapString name, Side side, PlayerId id, const OrderOfBattle& orderOfBattle) {
    // Without this a player who changes sides would be listed twice. If he was first in his old
    // list, the next one there becomes Commander but is given no organizations by it.
    remove(id);
    PlayerEntry& player = sides[side].emplace_back();
    player.playerId = id;
    player.name = std::move(name);
    if (sides[side].size() == 1) assignSideOrganizations(player, side, orderOfBattle);
    return player;
}

void PlayerRoster::remove(PlayerId id) {
    for (Players& players : sides) std::erase_if(players, [id](const auto& player) { return player.playerId == id; });
}

bool PlayerRoster::promote(int position, Side side) {
    Players& players = sides[side];
    if (players.empty() || position < 0 || position > std::ssize(players)) return false;
    // In a list A, B, C, D, position 3 picks C and the rotation gives C, A, B, D; position 0 picks
    // D and gives D, A, B, C. The others keep their order, and each player keeps his
    // organizations.
    const auto promoted = (position == 0 ? players.end() : players.begin() + position) - 1;
    std::rotate(players.begin(), promoted, promoted + 1);
    return true;
}

void PlayerRoster::resetAssignments(Side side, const OrderOfBattle& orderOfBattle) {
    for (PlayerEntry& player : sides[side]) player.organizations.clear();
    if (!sides[side].empty()) assignSideOrganizations(sides[side].front(), side, orderOfBattle);
}

void PlayerRoster::clearReadyFlags(Side side) {
    for (PlayerEntry& player : sides[side]) player.ready = false;
}

}  // namespace dunmarch
