/*
 * Adds up both sides of an assault on one hex and gives the odds as a ratio or as text. Each query
 * rebuilds the totals from nothing, so they can't be out of date. The order of the three steps is
 * fixed: the attackers' defence comes first because the defenders' values are weighed against it,
 * and the defenders' defence must be complete before the attackers' values are weighed in turn.
 */
#include <algorithm>

#include "rules/assault_layer.h"

namespace dunmarch {
namespace {

constexpr const char* combinedOrganizationText = "\nCombined Organization Penalty applies";

/// Never takes a value down to nothing.
int reduced(int value, int divisor) {
    // With a divisor of 4, 10 becomes 2 and 3 becomes 1 instead of 0, while 0 stays 0.
    return value == 0 ? 0 : std::max(value / divisor, 1);
}

/// The attackers of one hex.
struct Arms {
    int infantry = 0;
    int vehicles = 0;
};

Arms armsIn(const ParameterLayer& battle, HexCoord hex) {
    Arms arms;
    for (const HexUnit& unit : battle.stackAt(hex)) {
        if (!unit.has(PhaseMark::Attacking)) continue;
        // Deployed units without vehicles count by strength, and whatever else attacks from the
        // hex counts by stacking value.
        if (battle.isDeployedNonVehicle(unit)) {
            arms.infantry += unit.strength;
        } else {
            arms.vehicles += battle.unitStackingValue(unit);
        }
    }
    return arms;
}

}  // namespace

void AssaultLayer::recomputeTotals() {
    totals = {};
    // The totals are already cleared at this point, so without an assaulted hex they stay empty.
    if (assaultedHex == noHex) return;
    totalAttackerDefence();
    totalDefenders();
    totalAttackers();
}

void AssaultLayer::totalAttackerDefence() {
    for (const auto& [unit, hex] : attackers()) {
        const bool hedgedIn = isVehicleMover(unit) && effectiveTerrain(assaultedHex) == Terrain::Bocage;
        // Vehicles that assault into bocage defend at half value. The division comes last, so 5
        // times 3 gives 15 and then 7.
        const int defence = strengthFactor(unit) * valueOnFoot(unit) / (hedgedIn ? 2 : 1);
        totals.attackerStrength += strengthFactor(unit);
        totals.attackerDefence += defence;
        if (isHardTarget(unit)) totals.attackerHardDefence += defence;
    }
    // assaultValue divides by this sum under the alternative rule, so it must not be 0.
    if (totals.attackerDefence == 0) totals.attackerDefence = 1;
}

int AssaultLayer::assaultValue(const HexUnit& unit, int enemyDefence, int enemyHardDefence) const {
    const OobUnit& values = *unit.unit;
    if (hasRule(Rule::AlternativeAssault)) {
        const std::int64_t hard = enemyHardDefence;
        // Mixes the two attack values by the hard share of the enemy's defence. With a defence of
        // 100, of which 40 is hard, a hard attack of 10 and an assault of 5, it is (400 + 300) /
        // 100 = 7. The 64-bit type keeps the products from overflowing.
        return static_cast<int>((hard * values.hardAttack + (enemyDefence - hard) * values.assault) / enemyDefence);
    }
    // An anti-tank weapon without range counts only at close quarters.
    return values.assault + (enemyHardDefence != 0 && values.hardRange == 0 ? values.hardAttack : 0);
}

// --- The defenders

void AssaultLayer::totalDefenders() {
    for (const HexUnit& unit : defenders()) {
        const int defence = strengthFactor(unit) * targetDefenceDivisor(unit, assaultedHex);
        totals.defenderStrength += strengthFactor(unit);
        totals.defenderAssault += defenderValue(unit);
        totals.defenderDefence += defence;
        if (isProtected(unit, assaultedHex)) totals.defenderProtectedDefence += defence;
        // The defenders fight with the best modifier among them, whereas noteAttackerModifiers
        // keeps the worst of the attackers'.
        totals.defenderModifier = std::max(totals.defenderModifier, combatModifier(unit));
        ++totals.defenderCount;
    }
    // The attackers' values are divided by this sum in their turn, so it is kept above 0 as well.
    if (totals.defenderDefence == 0) totals.defenderDefence = 1;
}

int AssaultLayer::defenderValue(const HexUnit& unit) const {
    if (unit.unit->isTowedGun() && unit.isInTravelOrRailMode()) return 0;
    const auto isAttackedFrom = [this](HexDirection side) {
        const std::optional<HexCoord> hex = map.neighbor(assaultedHex, side);
        return hex && isAnyUnitAssaulting(*hex);
    };
    // A unit with fixed facing fights only if an assault comes through the hexside it faces or one
    // of the two beside it. Otherwise it adds nothing to the assault value, though totalDefenders
    // still counts its strength and defence.
    if (unit.has(Status::FacingFixed) && !isAttackedFrom(unit.facing) && !isAttackedFrom(unit.facing.clockwise()) &&
        !isAttackedFrom(unit.facing.counterclockwise())) {
        return 0;
    }

    int value = strengthFactor(unit) * assaultValue(unit, totals.attackerDefence, totals.attackerHardDefence);
    // The reductions build on one another and round down each time. A value of 30 falls to 15 when
    // disrupted, to 7 when also low on ammunition, and to 1 when also not deployed in the terrain.
    // None of them can bring a value down to 0.
    if (unit.has(Status::Disrupted)) value = reduced(value, 2);
    if (unit.has(Status::Broken)) value = reduced(value, 4);
    if (unit.has(Status::LowAmmo)) value = reduced(value, 2);
    if (unit.has(Status::DiggingIn)) value = reduced(value, 2);
    if (!isDeployedInTerrain(unit, assaultedHex)) value = reduced(value, 4);
    if (unit.has(Status::BridgeOps | Status::HasBridge | Status::LayingMines | Status::Clearing))
        value = reduced(value, 2);
    return value;
}

// --- The attackers

void AssaultLayer::totalAttackers() {
    for (const auto [direction, hex] : map.neighbors(assaultedHex)) {
        if (!isAnyUnitAssaulting(hex)) continue;
        // In clear terrain vehicles need no infantry with them, and there is no penalty.
        const int penalty = effectiveTerrain(assaultedHex) != Terrain::Clear ? combinedArmsPenalty(hex) : 0;
        const int vehicles = armsIn(*this, hex).vehicles;
        const double unsupported = vehicles != 0 ? static_cast<double>(penalty) / vehicles : 1.0;
        totals.combinedArmsVehicles += penalty;

        for (const HexUnit& unit : stacks[hex]) {
            if (!unit.has(PhaseMark::Attacking)) continue;
            int strength = strengthFactor(unit);
            // Takes off at most half of the strength, in proportion to the factor, and drops the
            // fraction of the loss: a strength of 20 with a factor of 0.5 loses 5 and fights as
            // 15.
            if (!isDeployedNonVehicle(unit)) strength += static_cast<int>(strength * unsupported * -0.5);
            int value = strength * assaultValue(unit, totals.defenderDefence, totals.defenderProtectedDefence);
            if (unit.has(Status::TravelMode)) value = reduced(value, 4);
            // Low ammunition leaves an attacker a quarter of his value, where a defender keeps
            // half.
            if (unit.has(Status::LowAmmo)) value = reduced(value, 4);

            totals.attackTotal += value;
            totals.attackerStackingValue += unitStackingValue(unit);
            ++totals.attackerCount;
            noteAttackerModifiers(unit, hex);
        }
    }
}

void AssaultLayer::noteAttackerModifiers(const HexUnit& unit, HexCoord hex) {
    // Terrain counts only if a vehicle mover takes part; one is enough to set it for the whole
    // assault.
    if (isVehicleMover(unit)) totals.terrainModifier = parameters.terrainCombatModifier[effectiveTerrain(assaultedHex)];
    for (const HexsideFeature feature : allHexsideFeatures) {
        if (!hasFeature(hex, HexDirection::between(hex, assaultedHex), feature)) continue;
        // The worst hexside that is assaulted across counts for all attackers, even those who come
        // from other hexes.
        totals.hexsideModifier = std::min(totals.hexsideModifier, parameters.hexsideCombatModifier[feature]);
    }
    totals.attackerModifier = std::min(totals.attackerModifier, combatModifier(unit));

    const Organization* formation = unit.unit->commandFormation();
    if (formation == nullptr) return;
    if (totals.firstFormation == nullptr) totals.firstFormation = formation;
    // Formations go together when one contains the other, as a parent does its own parts. Each is
    // compared with the first one found, not with all the rest, and units without a formation were
    // passed over above.
    if (!totals.firstFormation->containsEntry(*formation) && !formation->containsEntry(*totals.firstFormation)) {
        totals.combinedOrganization = true;
    }
}

int AssaultLayer::combinedArmsPenalty(HexCoord hex) const {
    int freeInfantry = 0;
    for (const HexUnit& unit : stacks[assaultedHex]) {
        // Crews of towed guns are no threat to vehicles here and are left out.
        if (isDeployedNonVehicle(unit) && !unit.unit->isTowedGun()) freeInfantry += unit.strength;
    }
    for (const auto [direction, from] : map.neighbors(assaultedHex)) {
        const Arms arms = armsIn(*this, from);
        // In each hex the infantry that accompanies vehicles ties down as many defenders, up to
        // the number of those vehicles. This goes over all hexes around, not just the one asked
        // about, since they share the same defenders.
        freeInfantry -= std::min(arms.vehicles, arms.infantry);
    }
    const Arms arms = armsIn(*this, hex);
    // Vehicles are exposed as far as they outnumber their own infantry and there are free
    // defenders to reach them. With 50 vehicles, 19 infantry and 100 free defenders that is 31,
    // which rounds up to a penalty of 4; nothing exposed, or a negative number, gives 0.
    const int exposed = std::min(arms.vehicles - arms.infantry, freeInfantry);
    return exposed > 0 ? (exposed + 9) / 10 : 0;
}

// --- The odds

double AssaultLayer::assaultOddsRatio() {
    if (assaultedHex == noHex) return 0;
    recomputeTotals();
    if (totals.isOverrun()) return overrun;

    const double attack = static_cast<double>(totals.attack()) * (totals.groundModifier() + 100);
    // Modifiers are percentages around 100, so a defence of 20 with a modifier of 25 becomes 2500.
    // The attack is scaled the same way, and the factor of 100 cancels in the ratio.
    const double defence = static_cast<double>(totals.defence()) * (totals.defenderModifier + 100);
    // Avoids dividing by zero: any attack against no defence ranks as an overrun, and none against
    // none as 0.
    if (defence == 0) return attack == 0 ? 0 : overrun;
    return attack / defence;
}

HeapString AssaultLayer::assaultOddsText() {
    if (assaultedHex == noHex) return noDefendingHexText;
    recomputeTotals();
    if (totals.isOverrun()) return "Assault Overrun";

    const char* organizationPenalty = totals.combinedOrganization ? combinedOrganizationText : "";
    // Fog hides the numbers but not the organization penalty, which comes from the attackers
    // alone. An overrun has already been reported above, fog or not.
    if (sidePlaysUnderFog(occupyingSide(assaultedHex))) {
        return joinText("Unknown assault odds (Fog Of War)", organizationPenalty);
    }
    HeapString text = joinText("Attacking at ", totals.attack(), " to ", totals.defence(), organizationPenalty);
    if (totals.attackModifier() != 0 || totals.defenderModifier != 0) {
        text += joinText("\nAttack modifier of ", totals.attackModifier(), "\nDefend modiifer of ",
                         totals.defenderModifier);
    }
    if (const int count = totals.combinedArmsVehicles; count != 0) {
        text +=
            joinText("\nCombined Arms Penalty for ", count, ' ', strengthNounLower(StrengthCategory::Vehicles, count));
    }
    return text;
}

}  // namespace dunmarch
