#pragma once

namespace dunmarch {

/// Who else takes part in the battle, and so where the messages about it go.
enum class PlayMode {
    Normal,  ///< One computer, no messages.
    NetworkHost,
    NetworkCaller,
    Email,
    Recording,
    HotSeat,
};

}  // namespace dunmarch
