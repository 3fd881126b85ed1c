/*
 * Finds the gaps in the own front and bends the nearby orders back around them. Open frontier
 * hexes are first grouped into runs, and each run is reduced to its central hex. For each such hex
 * the nearest front line ends are then looked up among the own orders and moved deeper into the
 * own zone. The orders are changed in place through pointers, so a later gap sees the lines as
 * earlier ones left them.
 */
#include "ai/planning/front_gaps.h"

#include <algorithm>
#include <optional>

#include "ai/analysis/hex_choice.h"

namespace dunmarch {
namespace {

// Also ends the walk on a run that closes into a ring, since a walk avoids only the hex it has
// just left.
constexpr int longestWalk = 100;
constexpr int deeperHexRadius = 20;

/// Labels the runs of open frontier hexes, and finds their middles.
class FrontierRuns {
public:
    explicit FrontierRuns(const AiAnalysisLayer& analysed) : battle(analysed), labels(analysed.map.size(), 0) {}

    bool isUnlabelled(HexCoord hex) const { return labels[hex] == 0 && battle.isOpenFrontierHex(hex); }

    // Flood fill with a stack. A hex is labelled when it is pushed, not when it is popped, so it
    // is pushed only once.
    void labelRun(HexCoord first) {
        labels[first] = ++runCount;
        for (std::vector<HexCoord> open{first}; !open.empty();) {
            const HexCoord hex = open.back();
            open.pop_back();
            for (auto [direction, next] : battle.map.neighbors(hex)) {
                if (!isUnlabelled(next) || !isJoined(hex, direction)) continue;
                labels[next] = runCount;
                open.push_back(next);
            }
        }
    }

    // Needs labelRun to have been called for this hex, because steps are followed by equal labels.
    // It walks to one end, turns round and walks to the other, then goes half the way back.
    HexCoord centralHex(HexCoord first) const {
        const auto second = nextInRun(first, noHex);
        if (!second) return first;

        const Walk out = walk(first, *second, longestWalk);
        const Walk back = walk(out.hex, out.previous, longestWalk);
        // In a straight run of seven hexes, the walk back takes 6 steps and this one min(7, 100) /
        // 2 = 3, which ends on the fourth hex.
        return walk(back.hex, back.previous, std::min(back.steps + 1, longestWalk) / 2).hex;
    }

private:
    struct Walk {
        HexCoord previous;
        HexCoord hex;
        int steps;
    };

    /// The step runs along the edge of the own zone.
    bool isJoined(HexCoord hex, HexDirection step) const {
        // Looks at the two hexes beside the step, and one outside the own zone is enough. A side
        // that lies off the map does not count.
        return std::ranges::any_of(std::array{step.counterclockwise(), step.clockwise()}, [&](HexDirection side) {
            const auto flank = battle.map.neighbor(hex, side);
            return flank && !battle.isInOwnZone(*flank);
        });
    }

    std::optional<HexCoord> nextInRun(HexCoord hex, HexCoord previous) const {
        for (auto [direction, next] : battle.map.neighbors(hex))
            if (labels[next] == labels[hex] && next != previous && isJoined(hex, direction)) return next;
        return std::nullopt;
    }

    // The first step is already taken on entry, so the result is at least one step long even when
    // maxSteps is 1.
    Walk walk(HexCoord start, HexCoord firstStep, int maxSteps) const {
        Walk walked{start, firstStep, 1};
        while (walked.steps < maxSteps) {
            const auto next = nextInRun(walked.hex, walked.previous);
            if (!next) break;
            walked = {walked.hex, *next, walked.steps + 1};
        }
        return walked;
    }

    const AiAnalysisLayer& battle;
    HexGrid<int> labels;
    int runCount = 0;
};

/// One end of an order's front line.
struct OrderEnd {
    // The pointers lead into the order itself, so writing through them moves its line.
    AiOrder* order;
    HexCoord* hex;
    HexCoord* otherEnd;
};

/// Moves the targets and front lines next to one gap.
class GapCloser {
public:
    GapCloser(AiAnalysisLayer& plannedBattle, HexCoord gapCentre) : battle(plannedBattle), gap(gapCentre) {}

    void close(const FormationList& formations) {
        // An organization without a formation in the list is free to act. Each call for a listed
        // formation makes a new draw, so an order is asked only when its answer is needed.
        const auto mayAct = [&](const OrderEnd& end) {
            const AiFormation* formation = formations.find(*end.order->organization);
            return formation == nullptr || formation->mayAct(battle.clock.turn);
        };
        const auto nearest = nearestOrderEnd([](HexCoord) { return true; });
        if (!nearest || !mayAct(*nearest)) return;

        const auto beyond = orderEndBeyond(*nearest->hex);
        // Both ends of one order lie on either side of the gap, so the whole order goes back,
        // target included.
        if (beyond && beyond->order == nearest->order) {
            pullOrderBack(*nearest->order);
        } else if (beyond && mayAct(*beyond)) {
            pullEndBack(*nearest, std::nullopt);
            // Read after the first pull, so this end is drawn toward the place that the nearest
            // end has moved to.
            pullEndBack(*beyond, *nearest->hex);
        } else {
            // Nothing lies beyond the gap, or what does will not act this time, so the nearest
            // order has to bend by itself.
            pullEndAlone(*nearest);
        }
    }

private:
    template <class Predicate>
    std::optional<OrderEnd> nearestOrderEnd(Predicate isAcceptable) const {
        std::optional<OrderEnd> nearest;
        for (AiOrder& order : battle.ownOrders()) {
            // The pulls move the target and both ends, so an order lacking one of them is passed
            // over.
            if (!order.hasTarget() || !isSet(order.frontEnd1) || !isSet(order.frontEnd2)) continue;
            for (const OrderEnd& end : {OrderEnd{&order, &order.frontEnd1, &order.frontEnd2},
                                        OrderEnd{&order, &order.frontEnd2, &order.frontEnd1}}) {
                // Strictly nearer, so on a tie the end found first stays.
                const bool isNearer = !nearest || hexDistance(gap, *end.hex) < hexDistance(gap, *nearest->hex);
                if (isNearer && isAcceptable(*end.hex)) nearest = end;
            }
        }
        return nearest;
    }

    /// The nearest end that makes a right angle or more with the given one, seen from the gap.
    std::optional<OrderEnd> orderEndBeyond(HexCoord nearEnd) const {
        const auto squared = [](HexCoord a, HexCoord b) {
            const long long distance = hexDistance(a, b);
            return distance * distance;
        };
        // Pythagoras as a test of the angle: with the near end 3 from the gap and the other 4,
        // they must be at least 5 apart, as 25 >= 9 + 16.
        return nearestOrderEnd(
            [&](HexCoord end) { return squared(end, nearEnd) >= squared(end, gap) + squared(gap, nearEnd); });
    }

    /// Half the way back to the gap's distance from the enemy.
    int stepsBack(HexCoord hex) const { return (battle.enemyDistance[gap] - battle.enemyDistance[hex]) / 2; }

    /// To the nearest hex deeper in the own zone that is no farther from `toward`. False when there is none.
    bool moveDeeper(HexCoord& hex, std::optional<HexCoord> toward) const {
        // Depth must strictly increase, so repeated calls cannot go round in circles. The hex
        // itself is changed only after the search, which measures against it.
        const auto deeper = pickNearestInSquare(battle.map, hex, deeperHexRadius, [&](HexCoord candidate) {
            return battle.frontierDepth[candidate] > battle.frontierDepth[hex] && !battle.isBlockedTerrain(candidate) &&
                   (!toward || hexDistance(candidate, *toward) <= hexDistance(hex, *toward));
        });
        if (deeper) hex = *deeper;
        return deeper.has_value();
    }

    /// Lets the order choose its direction anew, after its line has been moved.
    static void settleLine(AiOrder& order) { order.setFrontLine(order.frontEnd1, order.frontEnd2); }

    // The target leads and the ends follow toward its new place. The first of the three that finds
    // no deeper hex stops the whole retreat.
    void pullOrderBack(AiOrder& order) const {
        int steps = stepsBack(order.target);
        // With the gap 12 from the enemy and the target 6, there are 3 steps. A target as far back
        // as the gap, or only one hex short of it, stays, and the order is left untouched.
        if (steps <= 0) return;
        while (steps-- > 0 && moveDeeper(order.target, std::nullopt) && moveDeeper(order.frontEnd1, order.target) &&
               moveDeeper(order.frontEnd2, order.target)) {
        }
        settleLine(order);
    }

    void pullEndBack(const OrderEnd& end, std::optional<HexCoord> toward) const {
        int steps = stepsBack(*end.hex);
        if (steps <= 0) return;
        while (steps > 0 && moveDeeper(*end.hex, toward)) --steps;
        settleLine(*end.order);
    }

    // The end sets the pace: the loop goes on while it can move, whether or not the target can.
    // The other end moves only in a step in which the target did.
    void pullEndAlone(const OrderEnd& end) const {
        int steps = stepsBack(*end.hex);
        if (steps <= 0) return;
        for (; steps > 0 && moveDeeper(*end.hex, gap); --steps)
            if (moveDeeper(end.order->target, gap)) moveDeeper(*end.otherEnd, gap);
        settleLine(*end.order);
    }

    AiAnalysisLayer& battle;
    HexCoord gap;
};

}  // namespace

std::vector<HexCoord> findFrontGaps(const AiAnalysisLayer& battle) {
    FrontierRuns runs(battle);
    std::vector<HexCoord> gaps;
    for (HexCoord hex : battle.map.allHexes()) {
        if (!runs.isUnlabelled(hex)) continue;
        // Labelling comes before the search for the centre, and makes the scan skip the rest of
        // this run.
        runs.labelRun(hex);
        gaps.push_back(runs.centralHex(hex));
    }
    return gaps;
}

void closeFrontGaps(AiAnalysisLayer& battle, const FormationList& formations) {
    // All gaps are found before the first line is moved.
    for (HexCoord gap : findFrontGaps(battle)) GapCloser(battle, gap).close(formations);
}

}  // namespace dunmarch
