#pragma once

#include <optional>

#include "ai/game_state.h"
#include "game/units/record_list.h"

namespace dunmarch {

/// Chooses the deception unit that is to work at a hex: one from the map, or one that is deployed elsewhere.
class DeceptionDialog : public Dialog {
public:
    /// Names the unit by its order-of-battle record: messages applied behind the dialog replace the records of the
    /// units in the hexes that they tell of.
    struct Choice {
        const OobUnit* unit;
        HexCoord hex;
        bool redeploy;

        /// The unit where it was listed, or null when it is no longer there.
        const HexUnit* find(const GameState& battle) const;
    };

    DeceptionDialog(QWidget* parent, const GameState& state, HexCoord targetHex);

    /// The last selection in either list.
    std::optional<Choice> chosen;

private:
    RecordList<Choice>* addList(const char* name, std::string_view heading, bool deployed);

    const GameState& battle;
    HexCoord target;
};

}  // namespace dunmarch
