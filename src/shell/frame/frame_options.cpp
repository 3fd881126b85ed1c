/*
 * Keeps the player's settings in one section of the profile between runs. The table in
 * storedSwitches ties each on/off setting to its key, default, command, getter and setter;
 * loadOptions and saveOptions walk it, so a row there is enough to have a switch loaded and saved.
 * The initial view, the panel's side and the optional rules are stored beside it as numbers. All
 * share the section, so their keys must differ.
 */
#include "shell/frame/frame_options.h"

#include "platform/profile.h"
#include "shell/main_frame_base.h"

namespace dunmarch {
namespace {

constexpr std::string_view section = "Options";

bool readSwitch(std::string_view key, bool fallback) {
    return profileInt(section, key, fallback ? 1 : 0) != 0;
}

void writeSwitch(std::string_view key, bool on) {
    writeProfileInt(section, key, on ? 1 : 0);
}

/// Both the view modes and the dock sides are four.
template <class Enum>
Enum readOneOfFour(std::string_view key, Enum fallback) {
    const int number = profileInt(section, key, toInt(fallback));
    // A number outside 0 to 3, say 7, gives the fallback, so the cast does not produce a value
    // that the enumeration lacks.
    return number >= 0 && number < 4 ? static_cast<Enum>(number) : fallback;
}

}  // namespace

OptionalRules rememberedRules() {
    const auto word = [](std::string_view key) { return static_cast<std::uint32_t>(profileInt(section, key, 0)); };
    // The shift binds before the OR. For the bits 0x50003 the keys hold 0x50003 and 5; 5 << 16 is
    // 0x50000, and the two merge into 0x50003 again. Because of the OR both keys must be written
    // together, or an old one would bring back rules that were dropped.
    return OptionalRules::fromBits(word("rules") | word("rules32") << 16);
}

void rememberRules(OptionalRules rules) {
    const std::uint32_t bits = rules.without(Rule::NuclearScenarioTermination).bits();
    writeProfileInt(section, "rules", static_cast<int>(bits));
    writeProfileInt(section, "rules32", static_cast<int>(bits >> 16));
}

void MainFrameBase::loadOptions() {
    // The fallbacks of the table win over the initial values in FrameOptions: promptForScenario
    // starts out false there, yet becomes true here when the profile has no "prompt".
    for (const StoredSwitch& stored : storedSwitches()) stored.set(readSwitch(stored.key, stored.fallback));
    options.initialView = readOneOfFour("initial", ViewMode::Normal2D);
    infoPanel->setDockSide(readOneOfFour("info", DockSide::Left));
}

void MainFrameBase::saveOptions() {
    for (const StoredSwitch& stored : storedSwitches()) writeSwitch(stored.key, stored.get());
    // With lastView on, the current view takes the place of the chosen one under the same key, so
    // loadOptions needs no special case.
    writeProfileInt(section, "initial", toInt(options.lastView ? mapView->viewMode() : options.initialView));
    writeProfileInt(section, "info", toInt(infoPanel->dockSide()));
}

std::vector<StoredSwitch> MainFrameBase::storedSwitches() {
    using enum Command;
    const auto field = [](const char* key, bool fallback, Command command, bool& value) {
        // The lambdas capture the variable that `value` refers to, not the parameter, so they work
        // after `field` has returned, for as long as the frame and its map view live.
        return StoredSwitch{key, fallback, command, [&value] { return value; }, [&value](bool on) { value = on; }};
    };
    const auto ofMap = [this](const char* key, bool fallback, Command command, auto getter, auto setter) {
        return StoredSwitch{key, fallback, command, std::bind_front(getter, mapView), std::bind_front(setter, mapView)};
    };
    return {
        field("intro", true, SettingIntroduction, options.introduction),
        field("prompt", true, SettingPromptForScenario, options.promptForScenario),
        field("beep", true, SettingBeepOnError, mapView->beepOnError),
        ofMap("blink", true, SettingBlinkHotSpot, &MapView::blinkHotSpot, &MapView::setBlinkHotSpot),
        field("smooth", false, SettingSmoothScroll, mapView->smoothScroll),
        ofMap("icons", false, SettingGraphicalIcons, &MapView::graphicalIcons, &MapView::setGraphicalUnitIcons),
        ofMap("outlines", true, SettingHexOutlines, &MapView::showHexOutlines, &MapView::setHexOutlines),
        field("sound", true, SettingSoundEffects, options.soundEffects),
        field("background", true, SettingBackgroundSound, options.backgroundSound),
        field("save", true, SettingAutoSave, options.autoSave),
        field("last", false, InitialViewLast, options.lastView),
        ofMap("auto", false, SettingAutoScroll, &MapView::autoScroll, &MapView::setAutoScroll),
        field("complete", false, SettingCompleteToolbar, options.completeToolbar),
        ofMap("highlight", false, SettingAlternativeHighlighting, &MapView::alternativeHighlighting,
              &MapView::setAlternativeHighlighting),
        field("encrypt", false, SettingPbemEncryption, options.pbemEncryption),
        field("nosave", false, SettingPbemNoSave, options.pbemNoSave),
        field("ask", false, SettingAskBeforeAdvancing, options.askBeforeAdvancing),
        field("continuous", false, SettingContinuousAction, reportContext.autoClose),
        ofMap("divisional", false, DivisionalMarkings, &MapView::divisionalMarkings, &MapView::setDivisionalMarkings),
        ofMap("altlabels", false, SettingAltLabelStyle, &MapView::altLabelStyle, &MapView::setAltLabelStyle),
        ofMap("counters", true, Setting3DCounters, &MapView::counters3D, &MapView::set3DCounters),
    };
}

}  // namespace dunmarch
