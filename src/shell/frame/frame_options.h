#pragma once

#include <functional>

#include "mapview/map_view_geometry.h"
#include "model/battle/optional_rules.h"
#include "shell/command_id.h"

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

/// An on/off setting: its key in the profile, its menu item, and the way to whatever holds it.
struct StoredSwitch {
    const char* key;
    bool fallback;
    Command command;
    std::function<bool()> get;
    std::function<void(bool)> set;
};

/// The optional rules of the last new battle. Nuclear Scenario Termination must be chosen anew each time.
OptionalRules rememberedRules();
void rememberRules(OptionalRules rules);

}  // namespace dunmarch
