#pragma once

#include "game/main_frame_command.h"

namespace dunmarch {

/// The Assault menu: an assault is begun against a hex, given its attackers, and then resolved or cancelled.
class MainFrameAssault : public MainFrameCommand {
public:
    MainFrameAssault();

protected:
    void beginAssaultAt(HexCoord hex);
    /// Adds the selected units to the assault on the hex, which is begun if need be, and shows the odds.
    void assaultByDrag(HexCoord target);

private:
    void onCancelAssault();
    void onAddToAssault();
    void onResolveAssault();

    /// Returns the refusal, or an empty text.
    HeapString directAssaultAt(HexCoord hex);
};

}  // namespace dunmarch
