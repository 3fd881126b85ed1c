/*
 * Picks the tiles for a linear feature on the sides of one hex, from the feature masks, water and
 * heights of the hex and its neighbours. A FlankView gathers those facts for one half of the hex;
 * its constructor swaps left and right directions, so the same rules serve both halves.
 * linearPieces() then asks both views for a lower side, the foot of the upper slanting side and
 * the top corner, and collects the pieces that are present. Nothing is kept between calls.
 */
#include "mapview/terrain/linear_pieces.h"

#include <optional>

namespace dunmarch {
namespace {

using tiles3d::Flank;
using tiles3d::Piece;

/// A hex as one linear feature sees it. One that is off the map has nothing, and is neither higher nor lower.
struct Bank {
    bool exists = false;
    bool isWater = false;
    /// Levels above the hex that is being drawn.
    int rise = 0;
    /// The sides with the feature or its partner.
    DirectionSet joins;

    bool isLand() const { return exists && !isWater; }
};

/// Chooses the pieces of one flank. The names are those of the left flank; the right one is its mirror image.
class FlankView {
public:
    // The mask in sides holds the feature alone and decides which sides are drawn, while the joins
    // of a Bank include the partner and decide how their ends look.
    FlankView(const HexMap& map, GroundCondition condition, HexCoord hex, const tiles3d::LinearFeature& kind,
              Flank flank)
        : upLeft(flank == Flank::Left ? HexDirection::UpLeft : HexDirection::UpRight),
          upRight(flank == Flank::Left ? HexDirection::UpRight : HexDirection::UpLeft),
          downLeft(upRight.opposite()),
          downRight(upLeft.opposite()),
          sides(map.effectiveFeatureMask(hex, kind.feature, condition)) {
        const auto bankAt = [&](HexCoord at) -> Bank {
            if (!map.contains(at)) return {};
            return {true, map.effectiveTerrain(at, condition) == Terrain::Water,
                    map.elevationIndex(at) - map.elevationIndex(hex),
                    map.effectiveFeatureMask(at, kind.feature, condition) |
                        map.effectiveFeatureMask(at, kind.partner, condition)};
        };
        self = bankAt(hex);
        behind = bankAt(adjacentHex(hex, HexDirection::Up));
        behindLeft = bankAt(adjacentHex(hex, upLeft));
        frontLeft = bankAt(adjacentHex(hex, downLeft));
        front = bankAt(adjacentHex(hex, HexDirection::Down));
    }

    std::optional<Piece> lowerSide() const {
        // The strict comparison is the counterpart of the one in drawsSlope(), so two hexes never
        // both draw a shared slanting side. A neighbour off the map cannot draw it, so this hex
        // does.
        if (!sides.has(downLeft) || (frontLeft.exists && frontLeft.rise <= 0) || front.rise > 0) return std::nullopt;
        return stopsAt(front, upLeft) ? Piece::BehindHillEnds : Piece::BehindHillRunsOn;
    }

    std::optional<Piece> slopeFoot() const {
        if (!drawsSlope()) return std::nullopt;
        return stopsAt(frontLeft, upRight) ? Piece::SlopeFootEnds : Piece::SlopeFootRunsOn;
    }

    std::optional<Piece> topCorner() const {
        if (drawsSlope()) return self.joins.has(HexDirection::Up) && behind.rise >= 0 ? corner() : slopeHead();
        // With the feature on the upper side alone, both flanks come here and each gives its own
        // half.
        if (sides.has(HexDirection::Up) && behind.rise >= 0) return topHalf();
        return std::nullopt;
    }

private:
    bool drawsSlope() const { return sides.has(upLeft) && behindLeft.rise >= 0; }
    bool hasBranch() const { return behindLeft.joins.has(upRight); }
    /// The branch is drawn by the hex behind on the left, at its own level.
    bool branchIsInView() const { return behind.exists && hasBranch() && behind.rise >= behindLeft.rise; }

    // Water and the map border do not end a feature, which runs on into them. On land it stops if
    // neither of the other two sides meeting at the corner continues it.
    static bool stopsAt(const Bank& next, HexDirection onward) {
        return next.isLand() && !next.joins.hasAny({HexDirection::Up, onward});
    }

    Piece corner() const {
        if (!hasBranch()) return Piece::Corner;
        return behindLeft.rise > 0 ? Piece::CornerClimbs : Piece::CornerBranches;
    }

    // Reached when the upper side has no feature or the ground behind it is lower.
    Piece slopeHead() const {
        if (behindLeft.rise > 0) {
            if (branchIsInView()) return Piece::SlopeBranches;
            const bool runsOn = !behind.isLand() || behind.joins.hasAny({downLeft, HexDirection::Down});
            return runsOn ? Piece::SlopeClimbs : Piece::SlopeEnds;
        }
        const bool branchDrops = hasBranch() && behind.rise < behindLeft.rise;
        if (!behind.isLand() || branchDrops || self.joins.has(HexDirection::Up)) return Piece::SlopeClimbs;
        return behindLeft.isLand() && !hasBranch() ? Piece::SlopeEnds : Piece::SlopeBranches;
    }

    Piece topHalf() const {
        if (behindLeft.rise > 0) {
            if (branchIsInView()) return Piece::TopBranches;
            return behind.isLand() && !behind.joins.has(downLeft) ? Piece::TopEnds : Piece::TopClimbs;
        }
        const bool runsOn = !behindLeft.isLand() || behindLeft.joins.hasAny({upRight, downRight});
        return runsOn ? Piece::TopBranches : Piece::TopEnds;
    }

    // Must stay declared before downLeft and downRight, which are initialised from upRight and
    // upLeft in declaration order.
    HexDirection upLeft;
    HexDirection upRight;
    HexDirection downLeft;
    HexDirection downRight;
    /// Those with the feature itself.
    DirectionSet sides;
    Bank self;
    Bank behind;
    Bank behindLeft;
    Bank frontLeft;
    Bank front;
};

}  // namespace

// On level land with the feature on the upper left side alone, and on no adjoining side, the left
// view gives SlopeFootEnds and SlopeEnds and the right view nothing. The calls go up the left
// flank and down the right one.
std::vector<FlankPiece> linearPieces(const HexMap& map, GroundCondition condition, HexCoord hex,
                                     const tiles3d::LinearFeature& kind) {
    const FlankView left(map, condition, hex, kind, Flank::Left);
    const FlankView right(map, condition, hex, kind, Flank::Right);

    std::vector<FlankPiece> pieces;
    const auto add = [&](std::optional<Piece> piece, Flank flank) {
        if (piece) pieces.push_back({*piece, flank});
    };
    add(left.lowerSide(), Flank::Left);
    add(left.slopeFoot(), Flank::Left);
    add(left.topCorner(), Flank::Left);
    add(right.topCorner(), Flank::Right);
    add(right.slopeFoot(), Flank::Right);
    add(right.lowerSide(), Flank::Right);
    return pieces;
}

}  // namespace dunmarch
