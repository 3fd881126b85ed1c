#pragma once

#include "model/battle/optional_rules.h"

namespace dunmarch {

/// The settings that the frame holds itself. The map view and the panel hold theirs.
struct FrameOptions {
    bool introduction = true;
    bool promptForScenario = false;
    bool soundEffects = true;
    bool backgroundSound = true;
    bool autoSave = true;
    bool completeToolbar = false;
    bool pbemEncryption = false;
    bool pbemNoSave = false;
    bool askBeforeAdvancing = false;
    /// The next run starts in the view that this one ends in.
    bool lastView = false;
    ViewMode initialView = ViewMode::Normal2D;
};

/// The optional rules of the last new battle. Nuclear Scenario Termination must be chosen anew each time.
OptionalRules rememberedRules();
void rememberRules(OptionalRules rules);

}  // namespace dunmarch
