#include "platform/command_table.h"

#include <QKeyEvent>
#include <QPointer>
#include <ranges>

namespace dunmarch {

CommandActions::CommandActions(QWidget* frame) : frame(frame) {
    frame->installEventFilter(this);
}

void CommandActions::add(const CommandRow<int>& row) {
    auto* action = new QAction(toQString(row.text), this);
    action->setObjectName(QString::number(row.id));
    action->setStatusTip(toQString(row.prompt));
    action->setToolTip(toQString(row.toolTip));
    action->setIconVisibleInMenu(false);
    if (!row.keys.empty()) action->setShortcuts(QKeySequence::listFromString(toQString(row.keys)));
    connect(action, &QAction::triggered, this, [this, id = row.id] { run(id); });

    // So that the keys of a command without a menu item work too.
    frame->addAction(action);
    commands[row.id].action = action;
}

void CommandActions::bind(int id, Callback handler, UpdateHandler update) {
    Command& command = commands.at(id);
    command.handler = std::move(handler);
    command.update = std::move(update);
}

bool CommandActions::run(int id) {
    const Command& command = commands.at(id);
    update(command);
    if (!command.handler || !command.action->isEnabled()) return false;

    const QPointer alive(this);
    command.handler();
    if (alive) refresh();
    return true;
}

void CommandActions::update(const Command& command) {
    if (!command.update) return;
    const CommandState state = command.update();
    command.action->setEnabled(state.enabled);
    command.action->setCheckable(state.checked.has_value());
    command.action->setChecked(state.checked.value_or(false));
}

void CommandActions::refresh() {
    for (const Command& command : commands | std::views::values) update(command);
}

std::vector<int> CommandActions::idsWithoutHandler() const {
    std::vector<int> ids;
    for (const auto& [id, command] : commands) {
        if (!command.handler) ids.push_back(id);
    }
    return ids;
}

void CommandActions::refreshBeforeShowing(QMenu* menu) {
    connect(menu, &QMenu::aboutToShow, this, &CommandActions::refresh);
}

bool CommandActions::eventFilter(QObject* /*watched*/, QEvent* event) {
    // Qt offers every key to the window before it looks for an enabled action with that shortcut.
    const bool isOffer = event->type() == QEvent::ShortcutOverride;
    if (isOffer) refresh();
    if (!isOffer && event->type() != QEvent::KeyPress) return false;

    // Under X11 and Wayland, Qt's own lookup takes a key of the numeric pad for the one on the main keyboard.
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (!key.modifiers().testFlag(Qt::KeypadModifier)) return false;
    const QKeySequence padKey(QKeyCombination(Qt::KeypadModifier, static_cast<Qt::Key>(key.key())));
    for (const auto& [id, command] : commands) {
        if (!command.action->shortcuts().contains(padKey)) continue;
        event->accept();
        if (!isOffer) run(id);
        return true;
    }
    return false;
}

}  // namespace dunmarch
