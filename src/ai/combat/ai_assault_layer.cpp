#include "ai/ai_assault_layer.h"

#include <algorithm>

namespace dunmarch {
namespace {

/// Troops on a beach must get off it, and accept odds that are this many times worse.
constexpr int beachDesperation = 4;

}  // namespace

std::optional<AssaultChoice> AiAssaultLayer::chooseAssault() {
    while (scanHex() != noHex && !(isEnemyHex(scanHex()) && prepareAssault(scanHex()))) advanceScan();
    assaultHex = scanHex();
    restartScan();

    if (assaultHex != noHex) return AssaultChoice{assaultText, assaultHex};
    clearAssault();
    return std::nullopt;
}

bool AiAssaultLayer::prepareAssault(HexCoord hex) {
    if (!beginAssault(hex).empty()) return false;

    assaultText = "Assault" + hexAtText(hex);
    // A side may be drawn twice, and another missed.
    for (int draw = 0; draw < directionCount; ++draw) {
        const auto from = map.neighbor(hex, directionFromIndex(randomInt(directionCount) - 1));
        if (!from || !isOwnHex(*from) || !mayAttackAcross(*from, hex)) continue;
        for (HexUnit& unit : stackAt(*from))
            if (canAddToAssault(unit, *from)) assaultText += "\n    " + unitTextPair(unit, *from);
    }
    return oddsAreGoodEnough(hex);
}

/// Units give up an objective, a fortification or better cover only for an objective.
bool AiAssaultLayer::mayAttackAcross(HexCoord from, HexCoord hex) const {
    if (objectives[hex].value != 0) return true;
    if (objectives[from].value != 0) return false;
    if (testHexFlag(from, anyFortification) && !testHexFlag(hex, anyFortification)) return false;
    return parameters.terrainCombatModifier[effectiveTerrain(from)] >=
           parameters.terrainCombatModifier[effectiveTerrain(hex)];
}

/// Good enough are the odds at which both sides expect the same losses.
bool AiAssaultLayer::oddsAreGoodEnough(HexCoord hex) {
    const double odds = assaultOddsRatio();
    if (odds == overrun) return true;

    const int attackerLoss = (parameters.attackerLossLow + parameters.attackerLossHigh) / 2;
    const int defenderLoss = (parameters.defenderLossLow + parameters.defenderLossHigh) / 2;
    if (odds == 0 || defenderLoss == 0) return false;

    const double wanted = static_cast<double>(attackerLoss) / defenderLoss;
    const auto isBeach = [&](const Neighbor& next) { return effectiveTerrain(next.hex) == Terrain::Beach; };
    return odds >= wanted || (beachDesperation * odds >= wanted && std::ranges::any_of(map.neighbors(hex), isBeach));
}

AssaultOutcome AiAssaultLayer::performAssault() {
    if (assaultHex == noHex || !oddsAreGoodEnough(assaultHex)) {
        clearAssault();
        return {"Assault cancelled", std::nullopt};
    }
    AssaultOutcome outcome{resolveAssault(), assaultHex};
    if (isOwnHex(assaultHex)) noteUnitsAt(assaultHex);
    return outcome;
}

}  // namespace dunmarch
