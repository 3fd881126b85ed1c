#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "model/base/side.h"

namespace dunmarch {

/// What the players of an e-mail or hot-seat game pass to each other. The texts are unscrambled, with LF line ends.
struct TurnFile {
    enum class Kind { Plain, Scrambled, ScrambledNoSave };

    /// Skips any lines before the header. Nothing when the file is cut short or garbled.
    static std::optional<TurnFile> read(std::istream& in, std::string_view scramblerKey);
    void write(std::ostream& out, std::string_view scramblerKey) const;

    Kind kind = Kind::Plain;
    /// Only a scrambled file carries them.
    PerSide<HeapString> sideKeys;
    /// Otherwise the file is a save in mid-turn.
    bool handsOver = false;
    /// Who plays on from this file.
    Side side = 0;
    std::string battle;
    /// The writer's turn, as a recording.
    std::string log;
    /// Set by `read`: the sum of the battle's characters as stored. Reloading a turn thus gives the same dice.
    std::uint32_t seed = 0;
};

}  // namespace dunmarch
