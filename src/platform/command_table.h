#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/callback.h"
#include "platform/text.h"

namespace dunmarch {

/// All that the player sees of one command.
template <class Id>
struct CommandRow {
    Id id;
    std::string_view text;     ///< The menu item; '&' marks the mnemonic.
    std::string_view prompt;   ///< Shown in the status bar while the item or button is pointed at.
    std::string_view toolTip;  ///< Of the toolbar button.
    std::string_view keys;     ///< As in "L; Del; Num+4; Ctrl+Alt+T". The menu shows the first.
};

/// One of several commands that each choose a value: it carries a check mark while its value is the current one.
template <class Id, class Value>
struct CommandChoice {
    Id id;
    Value value;
};

/// What an update handler decides. A command whose `checked` is set has a check mark and a toolbar button that stays
/// in.
struct CommandState {
    bool enabled = true;
    std::optional<bool> checked;
};
using UpdateHandler = std::function<CommandState()>;

inline constexpr struct Separator {
} separator;

/// An entry of a menu or toolbar: a command, `separator`, or a titled sub-menu.
///
///     const std::vector<MenuItem<Id>> menus = {{"&File", {Id::Open, separator, {"&Recent", {Id::Last}}, Id::Exit}}};
template <class Id>
struct MenuItem {
    MenuItem(Id id) : command(id) {}
    MenuItem(Separator) {}
    MenuItem(const char* title, std::vector<MenuItem> items) : title(title), items(std::move(items)) {}

    std::optional<Id> command;
    std::string_view title;
    std::vector<MenuItem> items;
};

/// The part of `CommandTable` that does not depend on the type of the ids.
class CommandActions : public QObject {
public:
    /// Asks every update handler. This happens by itself after each command, before a menu opens and before a key is
    /// looked up; call it when something else changed what a toolbar button shows.
    void refresh();

protected:
    explicit CommandActions(QWidget* frame);

    void add(const CommandRow<int>& row);
    void bind(int id, Callback handler, UpdateHandler update);
    bool run(int id);
    QAction* action(int id) const { return commands.at(id).action; }
    std::vector<int> idsWithoutHandler() const;
    void refreshBeforeShowing(QMenu* menu);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Command {
        QAction* action = nullptr;
        Callback handler;
        UpdateHandler update;
    };
    static void update(const Command& command);

    QWidget* frame;
    std::map<int, Command> commands;
};

/// A program's commands, each one `QAction` (named by its id's number) that menus, toolbar and keys share. The keys
/// work while `frame` is the active window. `Id` is an enumeration; every id that is used must have a row.
template <class Id>
class CommandTable : public CommandActions {
public:
    CommandTable(QWidget* frame, std::span<const CommandRow<Id>> rows) : CommandActions(frame) {
        for (const auto& row : rows) add({number(row.id), row.text, row.prompt, row.toolTip, row.keys});
    }

    /// Gives a command its handler, in place of any former one.
    void bind(Id id, Callback handler, UpdateHandler update = {}) {
        CommandActions::bind(number(id), std::move(handler), std::move(update));
    }
    /// A command with a check mark.
    void bindChecked(Id id, Callback handler, std::function<bool()> isChecked) {
        bind(id, std::move(handler), [ask = std::move(isChecked)] { return CommandState{.checked = ask()}; });
    }
    /// Commands that each choose a value by `choose (value)`, checked while `current ()` gives theirs.
    template <class Value>
    void bindChoices(std::span<const CommandChoice<Id, Value>> choices, const std::function<void(Value)>& choose,
                     const std::function<Value()>& current) {
        for (const auto& [id, value] : choices) {
            bindChecked(
                id, [choose, value] { choose(value); }, [current, value] { return current() == value; });
        }
    }
    /// A command that is greyed at times.
    void bindEnabled(Id id, Callback handler, std::function<bool()> isEnabled) {
        bind(id, std::move(handler), [ask = std::move(isEnabled)] { return CommandState{.enabled = ask()}; });
    }

    /// Runs the command as its menu item would. False when it is disabled or has no handler.
    bool run(Id id) { return CommandActions::run(number(id)); }

    /// For changing a command's text or giving it an icon.
    QAction* action(Id id) const { return CommandActions::action(number(id)); }

    std::vector<Id> unboundIds() const {
        std::vector<Id> ids;
        for (int id : idsWithoutHandler()) ids.push_back(static_cast<Id>(id));
        return ids;
    }

    /// Appends the items to a `QMenuBar` or a `QMenu`.
    template <class Menu>
    void fillMenu(Menu* menu, const std::vector<MenuItem<Id>>& items) {
        if constexpr (std::derived_from<Menu, QMenu>) refreshBeforeShowing(menu);
        for (const auto& item : items) {
            if (item.command) {
                menu->addAction(action(*item.command));
            } else if (item.title.empty()) {
                menu->addSeparator();
            } else {
                fillMenu(menu->addMenu(toQString(item.title)), item.items);
            }
        }
    }

    /// What `WrappingToolBar::setButtons` takes.
    std::vector<QAction*> buttons(const std::vector<MenuItem<Id>>& items) const {
        std::vector<QAction*> actions;
        actions.reserve(items.size());
        for (const auto& item : items) actions.push_back(item.command ? action(*item.command) : nullptr);
        return actions;
    }

private:
    static int number(Id id) { return static_cast<int>(id); }
};

}  // namespace dunmarch
