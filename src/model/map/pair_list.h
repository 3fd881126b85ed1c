#pragma once

#include <initializer_list>
#include <unordered_set>
#include <vector>

#include "model/map/hex_coord.h"

namespace dunmarch {

/// Hexes in the order in which they were listed, with a quick test for "already listed".
class PairList {
public:
    using value_type = HexCoord;
    using const_iterator = std::vector<HexCoord>::const_iterator;

    PairList() = default;
    PairList(std::initializer_list<HexCoord> initial) {
        for (HexCoord hex : initial) append(hex);
    }

    /// Lists the hex, again if need be.
    void append(HexCoord hex) {
        members.insert(hex);
        hexes.push_back(hex);
    }
    /// Lists the hex unless the list already holds it.
    void appendOnce(HexCoord hex) {
        if (members.insert(hex).second) hexes.push_back(hex);
    }
    /// Takes out every mention of the hex.
    void remove(HexCoord hex) {
        members.erase(hex);
        std::erase(hexes, hex);
    }
    void clear() { *this = {}; }

    bool contains(HexCoord hex) const { return members.contains(hex); }
    bool empty() const { return hexes.empty(); }
    std::size_t size() const { return hexes.size(); }
    int count() const { return static_cast<int>(hexes.size()); }
    HexCoord operator[](std::size_t index) const { return hexes[index]; }
    const HexCoord* data() const { return hexes.data(); }
    const_iterator begin() const { return hexes.begin(); }
    const_iterator end() const { return hexes.end(); }

    bool operator==(const PairList& other) const { return hexes == other.hexes; }

private:
    std::vector<HexCoord> hexes;
    std::unordered_set<HexCoord> members;
};

}  // namespace dunmarch
