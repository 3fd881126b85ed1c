/*
 * Checks the command table against the main window: the commands in `routedCommands` need an
 * action, a handler and a menu item, button or key, and their marks, shortcuts and places must
 * follow the options and the battle. An action is found under `frame.commands` by its number, and
 * the tests then look for that same object in the menus and on the toolbar. Commands that flip a
 * setting act on whatever state they find, so a test first looks at the option or mark. Where a
 * test reads marks or enabled states of a newly opened battle, it calls `refresh` first.
 */
#include <QMenuBar>
#include <QScreen>
#include <QToolButton>
#include <map>

#include "frame_fixture.h"
#include "platform/wrapping_tool_bar.h"
#include "shell/menus/main_menu.h"

namespace dunmarch {
namespace {

/// A run of command numbers and the menu that holds them; without a menu, a toolbar button or a key reaches them.
struct RoutedCommands {
    // Written without the '&' of the menu bar. Null means that no menu is expected to hold the
    // run.
    const char* menu;
    // Both ends belong to the run, so 202 to 202 is a single command.
    int first;
    int last;
};

// Every command that a layer of the main window routes. 1013 and 1310 were never given out.
constexpr auto routedCommands = std::to_array<RoutedCommands>({
    {"File", 101, 108},       {"Turn", 202, 202},       {"Command", 301, 317},    {"Engineer", 401, 404},
    {"Assault", 501, 505},    {"Units", 601, 609},      {"Info", 701, 707},       {"View", 801, 820},
    {"View", 901, 908},       {"View", 1001, 1012},     {"View", 1014, 1017},     {"A/I", 1100, 1110},
    {"Mode", 1201, 1212},     {"Settings", 1301, 1309}, {"Settings", 1311, 1322}, {"Settings", 1401, 1405},
    {"Settings", 1501, 1504}, {"Help", 1601, 1605},     {nullptr, 1701, 1704},    {nullptr, 1801, 1815},
});

/// The actions of a menu and of its sub-menus.
QList<QAction*> actionsUnder(const QMenu& menu) {
    QList<QAction*> found;
    for (QAction* item : menu.actions()) {
        // An item that opens a sub-menu is replaced by the contents of that sub-menu, to any
        // depth, and is not itself in the result.
        if (item->menu() != nullptr) {
            found += actionsUnder(*item->menu());
        } else if (!item->isSeparator()) {
            found += item;
        }
    }
    return found;
}

class CommandRouting : public FrameFixture {
protected:
    const QMenu* menuTitled(const char* title) const {
        for (QAction* top : frame.menuBar()->actions()) {
            // `text()` returns a copy, so taking the '&' out does not touch the menu: "&File" is
            // compared as "File". A null result is a valid answer, which the test of the phased
            // battle uses to show that "Turn" has gone.
            if (top->text().remove('&') == title) return top->menu();
        }
        return nullptr;
    }

    bool onToolbar(QAction* action) const {
        return child<WrappingToolBar>(frame, "toolbar").buttonOf(action) != nullptr;
    }

    std::vector<Command> unbound() const { return frame.commands.unboundIds(); }
};

TEST_F(CommandRouting, EveryCommandHasAHandlerAndAMenuItemButtonOrKey) {
    // The smaller toolbars leave buttons out, and a command without a menu might then seem out of
    // reach. The command flips the option, so it may run only when the option is off.
    if (!frame.options.completeToolbar) run(Command::SettingCompleteToolbar);
    open(BattleBuilder{});

    for (const auto& [menu, first, last] : routedCommands) {
        for (int number = first; number <= last; ++number) {
            const auto command = static_cast<Command>(number);
            SCOPED_TRACE(number);
            // The object name of an action is its command number in decimal digits.
            QAction* action = frame.commands.findChild<QAction*>(QString::number(number));
            // Has to stop the test, because `action` is dereferenced further down.
            ASSERT_NE(action, nullptr) << "no row in the command table";
            EXPECT_EQ(std::ranges::count(unbound(), command), 0) << "no handler";
            if (menu != nullptr) {
                const QMenu* holder = menuTitled(menu);
                ASSERT_NE(holder, nullptr) << menu;
                EXPECT_TRUE(actionsUnder(*holder).contains(action)) << "not in the menu " << menu;
            } else {
                // One way is enough: a command with a key needs no button, and one with a button
                // needs no key.
                EXPECT_TRUE(onToolbar(action) || !action->shortcuts().empty()) << "neither button nor key";
            }
        }
    }
}

TEST_F(CommandRouting, NoTwoCommandsShareAKeyOrAMenuMnemonic) {
    // Qt runs neither of two actions that share a shortcut, and gives Alt and a menu's letter to the menu.
    std::map<QKeySequence, QString> owners;
    // The menu letters go in first, so that a command using the same key is reported as the
    // newcomer. "&File" claims Alt+F, for example; a title without '&' claims nothing.
    for (const QAction* top : frame.menuBar()->actions()) {
        const qsizetype mnemonic = top->text().indexOf('&');
        if (mnemonic >= 0) owners[QKeySequence(QString("Alt+") + top->text()[mnemonic + 1])] = top->text();
    }
    for (const QAction* action : frame.commands.findChildren<QAction*>()) {
        for (const QKeySequence& key : action->shortcuts()) {
            // `try_emplace` leaves an existing owner in place and returns it, so the message can
            // name both sides of the clash.
            const auto [owner, isNew] = owners.try_emplace(key, action->objectName());
            EXPECT_TRUE(isNew) << toBytes(key.toString()) << " of " << toBytes(action->objectName()) << " and "
                               << toBytes(owner->second);
        }
    }
    // Guards against a pass on an empty search: if no actions or shortcuts were found, no clash
    // could show either.
    EXPECT_GT(owners.size(), 60U);
}

TEST_F(CommandRouting, SwitchesShowAndChangeTheirState) {
    using enum Command;
    open(BattleBuilder{});
    // Mode items start or end a mode, and A/I items hand over a side: only their marks are looked at here.
    const std::vector<Command> marked{HostNetworkGame, JoinNetworkGame, PlayByEmail,           HotSeat,
                                      RecordBattle,    Side0Manual,     Side0AutomaticWithFog, Side1Automatic};
    // These commands change only a setting or the view, so each can be run twice without side
    // effects on the battle's mode.
    std::vector<Command> flipped{UseAlternateFire,   MoveFireMode,        UnitsOff,      UnitBasesOff,
                                 ShowObjectives,     ShowSupplySources,   FullScreenMap, MapContours,
                                 DivisionalMarkings, SpecialMarkersOnTop, ShowAiOrders,  LocalSupplyValues,
                                 AreaBoundaries,     ScrollToEnemyAction};
    for (int number = toInt(SettingIntroduction); number <= toInt(SettingAlternativeScrolling); ++number) {
        // No command has this number, so there would be no action to look up. The same goes for
        // 1013 below.
        if (number != 1310) flipped.push_back(static_cast<Command>(number));
    }
    for (int number = toInt(ShadeVisibleHexes); number <= toInt(ShadeProtectedHexes); ++number) {
        flipped.push_back(static_cast<Command>(number));
    }
    for (int number = toInt(HighlightSpotted); number <= toInt(HighlightSpotters); ++number) {
        if (number != 1013) flipped.push_back(static_cast<Command>(number));
    }
    frame.commands.refresh();
    // Running these would change the mode or give a side away, so it is enough that they can carry
    // a mark.
    for (const Command command : marked) EXPECT_TRUE(frame.commands.action(command)->isCheckable()) << toInt(command);
    for (const Command command : flipped) {
        SCOPED_TRACE(toInt(command));
        const QAction* action = frame.commands.action(command);
        ASSERT_TRUE(action->isCheckable());
        // The starting state depends on the options, so the test compares with it instead of
        // expecting on or off. The first run must change the mark and the second must bring it
        // back, which tests both directions and leaves the setting as it was for the commands that
        // follow.
        const bool before = action->isChecked();
        run(command);
        EXPECT_NE(action->isChecked(), before);
        run(command);
        EXPECT_EQ(action->isChecked(), before);
    }
}

TEST_F(CommandRouting, MovementCostsAreSavedOnlyInBattlesWithoutPhases) {
    open(BattleBuilder{});
    frame.commands.refresh();
    EXPECT_TRUE(frame.commands.action(Command::SaveMovementCosts)->isEnabled());
    // Opens a second battle in the same window. The rule gives it phases, and after `refresh` the
    // same action must be disabled.
    open(BattleBuilder{}.rules(Rule::ManualDefensiveFire));
    frame.commands.refresh();
    EXPECT_FALSE(frame.commands.action(Command::SaveMovementCosts)->isEnabled());
}

TEST_F(CommandRouting, TheToolbarFitsTheScreenUnlessItIsComplete) {
    // Entries, separators included.
    for (const auto& [width, entries] : {std::pair{1024, 40U}, {1023, 32U}, {800, 32U}, {799, 26U}, {640, 26U}}) {
        // The widths lie on both sides of each limit: 1024 gives 40 entries and 1023 only 32, 800
        // still gives 32 and 799 only 26.
        EXPECT_EQ(toolbarButtons(toolbarSizeFor(width)).size(), entries) << width;
    }
    const auto buttonsShown = [&] {
        const QList<QToolButton*> buttons = child<WrappingToolBar>(frame, "toolbar").findChildren<QToolButton*>();
        // `isHidden` asks about the button itself, whereas `isVisible` would also be false
        // whenever a parent is not on the screen.
        return std::ranges::count_if(buttons, [](const QToolButton* button) { return !button->isHidden(); });
    };
    const auto notSeparators = [](const MenuItems& items) {
        // A separator is an entry without a command. It has no button to count, so it must be left
        // out before the two numbers are compared.
        return std::ranges::count_if(items, [](const MenuItem<Command>& item) { return item.command.has_value(); });
    };
    // Starts from the toolbar that fits the screen, whatever the option was before; the same
    // command then switches to the complete one.
    if (frame.options.completeToolbar) run(Command::SettingCompleteToolbar);
    EXPECT_EQ(buttonsShown(), notSeparators(toolbarButtons(toolbarSizeFor(frame.screen()->size().width()))));
    run(Command::SettingCompleteToolbar);
    EXPECT_EQ(buttonsShown(), notSeparators(toolbarButtons(ToolbarSize::Complete)));
}

TEST_F(CommandRouting, ThePhasesOfAPhasedBattleTakeOverTheNextItemAndButton) {
    open(BattleBuilder{});
    // Both pointers serve for both battles: the actions belong to the command table and stay the
    // same objects while menu and toolbar change around them.
    QAction* nextTurn = frame.commands.action(Command::NextTurn);
    QAction* nextPhase = frame.commands.action(Command::NextPhase);
    ASSERT_NE(menuTitled("Turn"), nullptr);
    EXPECT_TRUE(menuTitled("Turn")->actions().contains(nextTurn));
    EXPECT_TRUE(onToolbar(nextTurn));
    EXPECT_FALSE(onToolbar(nextPhase));

    open(BattleBuilder{}.rules(Rule::ManualDefensiveFire));
    // The top menu takes another title instead of a second menu appearing beside it, so a search
    // for the old title must find nothing.
    EXPECT_EQ(menuTitled("Turn"), nullptr);
    ASSERT_NE(menuTitled("Phase"), nullptr);
    // Compares the whole list, so an item left over from the battle without phases would fail
    // here.
    EXPECT_EQ(menuTitled("Phase")->actions(), QList{nextPhase});
    EXPECT_TRUE(onToolbar(nextPhase));
    EXPECT_FALSE(onToolbar(nextTurn));
}

}  // namespace
}  // namespace dunmarch
