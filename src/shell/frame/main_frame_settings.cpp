/*
 * Binds the settings commands of the main window to the values they change. Each checkable binding
 * pairs an action with a getter, so an item's check mark follows from the options, the map view or
 * the panel, and no second copy is kept here. Stored switches go through one common path in
 * flip(), which also carries out what a new value brings with it.
 */
#include "shell/main_frame_settings.h"

#include <array>

#include "shell/dialogs/rule_dialog.h"

namespace dunmarch {

MainFrameSettings::MainFrameSettings() {
    bindSwitches();
    bindInitialViews();
    bindDockSides();
    commands.bind(Command::ShowOptionalRules,
                  [this] { RuleDialog(this, gameState.optionalRules, RuleDialog::Access::Locked).runModal(); });
}

void MainFrameSettings::bindSwitches() {
    for (const StoredSwitch& setting : storedSwitches()) {
        // The lambda copies the setting, because the vector that the loop walks is a temporary and
        // ends with the loop.
        commands.bindChecked(
            setting.command, [this, setting] { flip(setting); }, setting.get);
    }
    commands.bindChecked(
        Command::SettingAlternativeScrolling, [this] { mapView->redrawOnScroll = !mapView->redrawOnScroll; },
        [this] { return mapView->redrawOnScroll; });
}

void MainFrameSettings::flip(const StoredSwitch& setting) {
    if (setting.command == Command::SettingGraphicalIcons) {
        // The virtual operation handles this switch, so higher layers can join in, and the set
        // below is skipped.
        toggleUnitIcons();
        return;
    }
    // Last View is one of a choice of five, and goes off only by choosing another.
    setting.set(!setting.get() || setting.command == Command::InitialViewLast);
    // The follow-ups come after the set, as the sound line reads the option again to choose
    // between playing and stopping.
    if (setting.command == Command::SettingCompleteToolbar) createToolbar();
    if (setting.command == Command::SettingBackgroundSound) {
        options.backgroundSound ? playBackgroundSound() : stopBackgroundSound();
    }
}

void MainFrameSettings::bindInitialViews() {
    const auto bind = [this](Command command, ViewMode mode) {
        const auto choose = [this, mode] {
            options.initialView = mode;
            // Without this the chosen item would stay unchecked, since its getter wants lastView
            // off.
            options.lastView = false;
        };
        // While lastView is on, initialView still holds a mode, so the first test keeps that
        // mode's item from being checked as well.
        commands.bindChecked(command, choose,
                             [this, mode] { return !options.lastView && options.initialView == mode; });
    };
    bind(Command::InitialView2DZoomOut, ViewMode::ZoomOut2D);
    bind(Command::InitialView2DNormal, ViewMode::Normal2D);
    bind(Command::InitialView3DNormal, ViewMode::Normal3D);
    bind(Command::InitialView3DZoomOut, ViewMode::ZoomOut3D);
}

void MainFrameSettings::bindDockSides() {
    static constexpr auto dockCommands = std::to_array<CommandChoice<Command, DockSide>>({
        {Command::PanelLeft, DockSide::Left},
        {Command::PanelRight, DockSide::Right},
        {Command::PanelTop, DockSide::Top},
        {Command::PanelBottom, DockSide::Bottom},
    });
    const auto choose = [this](DockSide side) {
        // The side is set first, so that layOut() runs with the new one.
        infoPanel->setDockSide(side);
        layOut();
    };
    commands.bindChoices<DockSide>(dockCommands, choose, [this] { return infoPanel->dockSide(); });
}

}  // namespace dunmarch
