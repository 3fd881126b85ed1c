#pragma once

#include "ai/ai_control_layer.h"

namespace dunmarch {

/// The whole battle: its data, its rules and the computer opponent.
class GameState : public AiControlLayer {};

}  // namespace dunmarch
