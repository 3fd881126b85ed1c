#pragma once

#include <optional>

#include "ai/ai_analysis_layer.h"

namespace dunmarch {

struct AssaultChoice {
    /// "Assault at (3, 4)" and a line for each attacker.
    HeapString text;
    HexCoord defendingHex = noHex;
};

struct AssaultOutcome {
    HeapString report;
    /// None when the assault was cancelled.
    std::optional<HexCoord> defendingHex;
};

/// The computer opponent's assaults.
class AiAssaultLayer : public AiAnalysisLayer {
public:
    /// Commits the attackers to the next assault that is worth making; none when there is no more.
    std::optional<AssaultChoice> chooseAssault();
    /// At most once for each choice. Cancels the assault when its odds have dropped too far since.
    AssaultOutcome performAssault();

private:
    bool prepareAssault(HexCoord hex);
    bool mayAttackAcross(HexCoord from, HexCoord hex) const;
    bool oddsAreGoodEnough(HexCoord hex);

    HexCoord assaultHex = noHex;
    HeapString assaultText;
};

}  // namespace dunmarch
