#pragma once

#include "rules/assault/assault_totals.h"
#include "rules/special_attack_layer.h"

namespace dunmarch {

/// An assault is prepared in steps: name the defending hex, commit units from around it, then resolve or clear it. The
/// operations that return a text return the refusal, or an empty text.
class AssaultLayer : public SpecialAttackLayer {
public:
    /// The odds ratio against a hex that cannot fight back.
    static constexpr double overrun = -1;

    /// Also forgets the assault and the last fire.
    bool reloadDataFiles() override;

    // --- Preparing (assault/assault_preparation.cpp)

    /// `noHex` when no assault is being prepared.
    HexCoord defendingHex() const { return assaultedHex; }
    HeapString beginAssault(HexCoord hex);
    /// The units before one that is refused stay committed.
    HeapString addToAssault(HexCoord hex, Selection positions);
    void clearAssault();
    HeapString checkAssaultReady();

    // These two leave the reason for a refusal in `lastAssaultMessage`.
    bool canAssault(const HexUnit& unit) const;
    /// Commits the unit. The stacking limit is tested against the totals as they were last computed.
    bool canAddToAssault(HexUnit& unit, HexCoord hex);

    mutable const char* lastAssaultMessage = "";

    // --- The odds (assault/assault_odds.cpp)

    void recomputeTotals();
    /// 0 without an assault, `overrun`, or attack over defence.
    double assaultOddsRatio();
    HeapString assaultOddsText();

    // --- Resolving (assault/assault_resolution.cpp)

    /// Returns the report, or the refusal of `checkAssaultReady`.
    HeapString resolveAssault();

private:
    static constexpr const char* noDefendingHexText = "No defending hex has been specified";

    struct Attacker {
        HexUnit& unit;
        HexCoord hex;
    };
    struct AssaultLosses {
        int attacker;
        int defender;
    };

    /// Hex by hex, clockwise from Up.
    std::vector<Attacker> attackers();
    /// Supply units and flying helicopters take no part.
    SelectedUnits defenders();
    const char* assaultRefusal(const HexUnit& unit) const;
    const char* commitRefusal(const HexUnit& unit, HexCoord hex) const;

    void totalAttackerDefence();
    void totalDefenders();
    void totalAttackers();
    int assaultValue(const HexUnit& unit, int enemyDefence, int enemyHardDefence) const;
    int defenderValue(const HexUnit& unit) const;
    int combinedArmsPenalty(HexCoord hex) const;
    void noteAttackerModifiers(const HexUnit& unit, HexCoord hex);

    void spendAttackerMovement();
    AssaultLosses drawAssaultLosses();
    StrengthTotals applyDefenderLosses(int loss);
    StrengthTotals applyAttackerLosses(int loss);
    double attackerDisruptionFactor() const;
    bool attackerFails();
    void retreatDefenders();
    HeapString captureDefenders();
    void advanceAttackers();

    HexCoord assaultedHex = noHex;
    AssaultTotals totals;
};

}  // namespace dunmarch
