#pragma once

#include <vector>

#include "ai/ai_analysis_layer.h"
#include "ai/planning/ai_formation.h"

namespace dunmarch {

/// One pass of planning for the side to move: chooses what it tries to do, and says so in its organizations' orders.
class StrategicPlanner {
public:
    explicit StrategicPlanner(AiAnalysisLayer& plannedBattle);

    void plan();

private:
    /// Whether a route that fails is tried again with a search that may back away from the target.
    enum class Detours { No, Yes };

    // --- The choice of plan, and the plans of special battles (strategic_planner.cpp)

    bool onlyExitsCount(Side side) const;
    bool isSmallBattle() const;
    std::vector<HexCoord> exitsOf(Side side) const;
    std::vector<const AiFormation*> activeFormationsFromTheTop() const;

    void exitPlan();
    void blockingPlan();
    void centrePlan();
    void sendUnlessUnderWay(const AiFormation& formation, HexCoord target);

    // --- What all plans use (strategic_planner.cpp)

    const AiOrder* orderOf(const AiFormation& formation) const;
    void send(const AiFormation& formation, HexCoord target);
    HexCoord limitToHqReach(const AiFormation& formation, HexCoord target, Detours detours);
    const AiFormation* nearestReachingFormation(HexCoord target);
    void orderNearestReachingFormation(HexCoord target);
    void retargetBeyond(const AiFormation& formation, HexCoord from);
    void coverSupplyHexes();

    // --- Holding a front (standing_plan.cpp)

    void standingPlan();
    void giveStandingOrder(const AiFormation& formation);
    bool shouldTakeTheOffensive() const;
    bool holdsEveryObjective(Side side) const;
    bool hasLandingScheduled(Side side) const;
    long long sideValue() const;

    void defaultPlan();
    void sendArrivalsOn(const AiFormation& formation);
    bool hasClosedUp(const AiFormation& formation, const AiOrder& order) const;
    void pushForward(const AiFormation& formation, const AiOrder& order);

    // --- Attacking (offensive_plan.cpp)

    void offensivePlan();
    bool objectiveNeedsDefence(HexCoord objective, const OobEntry* asking = nullptr) const;
    bool objectiveWorthAttacking(HexCoord objective) const;
    void attackObjective(HexCoord objective);
    bool keepsCurrentTarget(const AiFormation& formation, HexCoord objective) const;
    void offensiveFollowUp(const AiFormation& formation);
    bool targetSecured(const AiOrder& order) const;

    AiAnalysisLayer& battle;
    const FormationList formations;
    /// The objectives and exits that a side holds, in column order.
    std::vector<HexCoord> objectives;
};

}  // namespace dunmarch
