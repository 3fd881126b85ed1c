#pragma once

#include <iosfwd>
#include <vector>

#include "model/battle/game_date.h"
#include "model/map/hex_direction.h"
#include "model/map/pair_list.h"
#include "model/oob/order_of_battle.h"

// What a scenario has in store besides reinforcements. Writers end no line, except where they say so.

namespace dunmarch {

/// Frees the fixed units of an entry.
struct ReleaseEvent {
    GameDate date;
    int percent = 100;
    const OobEntry* entry = nullptr;
    /// Also released as soon as the enemy identifies one of the fixed units.
    bool onContact = false;

    bool read(std::istream& in, const OrderOfBattle& orderOfBattle);
    /// Ends its line.
    void write(std::ostream& out) const;
};

/// Takes the units of an entry off the map.
struct WithdrawalEvent {
    GameDate date;
    int percent = 100;
    const OobEntry* entry = nullptr;

    bool read(std::istream& in, const OrderOfBattle& orderOfBattle);
    void write(std::ostream& out) const;
};

struct AirAvailabilityChange {
    std::vector<const OobUnit*> units;
    GameDate date;
    bool available = true;

    Side side() const { return units.empty() ? noSide : units.front()->side(); }

    bool read(std::istream& in, const OrderOfBattle& orderOfBattle);
    void write(std::ostream& out) const;
};

/// An entry that has been put under another corps.
struct CorpsAttachment {
    OobEntry* entry = nullptr;
    OobEntry* oldParent = nullptr;
    OobEntry* newParent = nullptr;

    /// Both are false, and change nothing, when `moveEntryToParent` refuses.
    bool apply() const;
    bool revert() const;

    /// An unknown id leaves its entry null; false only when the stream fails.
    bool read(std::istream& in, const OrderOfBattle& orderOfBattle);
    void write(std::ostream& out) const;

    bool operator==(const CorpsAttachment&) const = default;
};

/// Makes the entry the last child of `to`. False, and no change, when any of the three is null, when `from` is not the
/// entry's parent, or when `to` is a unit or lies within the entry.
bool moveEntryToParent(OobEntry* entry, OobEntry* from, OobEntry* to);

/// Changes a side's supply on midnight turns from its date on.
struct SupplyVariation {
    GameDate date;
    int percent = 0;
    /// Takes effect once only.
    bool oneShot = false;
    Side side = noSide;
    int delta = 0;

    /// The battle's format version tells whether there is a date.
    bool read(std::istream& in, int version);
    void write(std::ostream& out) const;
};

/// Where the scenario sends an organization when the computer plays it.
struct PendingOrgOrder {
    const OobEntry* entry = nullptr;
    /// `noHex` means hold in place.
    HexCoord hex = noHex;

    /// An unknown id leaves the entry null; false only when the stream fails.
    bool read(std::istream& in, const OrderOfBattle& orderOfBattle);
    void write(std::ostream& out) const;
};

/// Engineering work that the scenario gives to the computer opponent.
struct AiBridgeEvent {
    enum class Kind { BuildBridge, EndBridge, Demolish };

    Side side = 0;
    HexCoord hex;
    HexDirection direction = HexDirection::Up;
    Kind kind = Kind::BuildBridge;
    int turn = 1;

    bool read(std::istream& in);
    void write(std::ostream& out) const;
};

/// The places (from 1) that records had in their list at the moment each took effect. The other players' copies of the
/// battle repeat the events from these, in order, with `SList::atPosition`.
using EventPositions = std::vector<int>;

/// What the scenario's events did at a turn start.
struct TurnStartEvents {
    PairList changedHexes;
    EventPositions arrivals;
    EventPositions releases;
    EventPositions supplyChanges;
    EventPositions withdrawals;
};

}  // namespace dunmarch
