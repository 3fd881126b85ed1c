#pragma once

#include <optional>

#include "ai/game_state.h"
#include "game/units/record_list.h"

namespace dunmarch {

/// Chooses the deception unit that is to work at a hex: one from the map, or one that is deployed elsewhere.
class DeceptionDialog : public Dialog {
public:
    struct Choice {
        const HexUnit* unit;
        HexCoord hex;
        bool redeploy;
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
