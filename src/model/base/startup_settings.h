#pragma once

#include "model/base/heap_string.h"

namespace dunmarch {

/// Makes every process-wide setting of the model as the game has it: the title text, the side names, the side of the
/// switchable nations, the default visibility and air around the clock. Call it before a battle is made.
void applyStartupSettings();

/// The text that enters a map's check value.
const HeapString& titleText();
void setTitleText(HeapString text);

/// The visibility, in hexes, of a new or reset battle.
int defaultVisibility();
void setDefaultVisibility(int hexes);

/// When set, night fliers also fly by day, and interception is tried in every turn at its full chance.
bool airAroundTheClock();
void setAirAroundTheClock(bool on);

}  // namespace dunmarch
