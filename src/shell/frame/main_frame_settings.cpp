#include "shell/main_frame_settings.h"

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
        commands.bindChecked(
            setting.command, [this, setting] { flip(setting); }, setting.get);
    }
    commands.bindChecked(
        Command::SettingAlternativeScrolling, [this] { mapView->redrawOnScroll = !mapView->redrawOnScroll; },
        [this] { return mapView->redrawOnScroll; });
}

void MainFrameSettings::flip(const StoredSwitch& setting) {
    if (setting.command == Command::SettingGraphicalIcons) {
        toggleUnitIcons();
        return;
    }
    // Last View is one of a choice of five, and goes off only by choosing another.
    setting.set(!setting.get() || setting.command == Command::InitialViewLast);
    if (setting.command == Command::SettingCompleteToolbar) createToolbar();
    if (setting.command == Command::SettingBackgroundSound) {
        options.backgroundSound ? playBackgroundSound() : stopBackgroundSound();
    }
}

void MainFrameSettings::bindInitialViews() {
    const auto bind = [this](Command command, ViewMode mode) {
        const auto choose = [this, mode] {
            options.initialView = mode;
            options.lastView = false;
        };
        commands.bindChecked(command, choose,
                             [this, mode] { return !options.lastView && options.initialView == mode; });
    };
    bind(Command::InitialView2DZoomOut, ViewMode::ZoomOut2D);
    bind(Command::InitialView2DNormal, ViewMode::Normal2D);
    bind(Command::InitialView3DNormal, ViewMode::Normal3D);
    bind(Command::InitialView3DZoomOut, ViewMode::ZoomOut3D);
}

void MainFrameSettings::bindDockSides() {
    const auto bind = [this](Command command, DockSide side) {
        const auto choose = [this, side] {
            infoPanel->setDockSide(side);
            layOut();
        };
        commands.bindChecked(command, choose, [this, side] { return infoPanel->dockSide() == side; });
    };
    bind(Command::PanelLeft, DockSide::Left);
    bind(Command::PanelRight, DockSide::Right);
    bind(Command::PanelTop, DockSide::Top);
    bind(Command::PanelBottom, DockSide::Bottom);
}

}  // namespace dunmarch
