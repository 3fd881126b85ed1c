/*
 * Holds the process-wide settings in one object and gives them, the side names and the variable
 * nations their values for the game. `applyStartupSettings` overwrites earlier values, so a
 * different setting must be made after it.
 */
#include "model/base/startup_settings.h"

#include <utility>

#include "model/base/nationality.h"

namespace dunmarch {
namespace {

struct Settings {
    HeapString titleText;
    int defaultVisibility = 5;
    bool airAroundTheClock = false;
};

// Built at first use, so it exists even for callers that run during static initialisation.
Settings& settings() {
    static Settings instance;
    return instance;
}

}  // namespace

void applyStartupSettings() {
    setTitleText("Dunmarch");
    setDefaultVisibility(3);
    setSideNames("Israeli", "Arab");
    setVariableNationalitySide(1);
    setAirAroundTheClock(true);
}

const HeapString& titleText() {
    return settings().titleText;
}
void setTitleText(HeapString text) {
    settings().titleText = std::move(text);
}

int defaultVisibility() {
    return settings().defaultVisibility;
}
void setDefaultVisibility(int hexes) {
    settings().defaultVisibility = hexes;
}

bool airAroundTheClock() {
    return settings().airAroundTheClock;
}
void setAirAroundTheClock(bool on) {
    settings().airAroundTheClock = on;
}

}  // namespace dunmarch
