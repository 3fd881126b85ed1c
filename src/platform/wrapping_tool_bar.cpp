/*
 * Places buttons in groups, each kept whole on one row, with a line between neighbours.
 * `setButtons` builds the groups, and `wrap` then moves the buttons, notes the separators for
 * `paintEvent` and sets the height. A resize only wraps again.
 */
#include "platform/wrapping_tool_bar.h"

#include <QAction>
#include <QPainter>
#include <QToolButton>
#include <ranges>

namespace dunmarch {
namespace {

constexpr int margin = 2;
constexpr int separatorWidth = 8;

}  // namespace

WrappingToolBar::WrappingToolBar(QWidget* parent) : QWidget(parent) {
    setObjectName("toolbar");
    wrap();
}

void WrappingToolBar::setButtons(const std::vector<QAction*>& actions) {
    for (QToolButton* button : groups | std::views::join) {
        // Not at once: the button's own click may be what is running.
        button->hide();
        button->deleteLater();
    }
    // The former buttons live on until the event loop deletes them, so they must leave the groups
    // now.
    groups.assign(1, {});
    for (QAction* action : actions) {
        if (action == nullptr) {
            groups.emplace_back();
            continue;
        }
        auto* button = new QToolButton(this);
        button->setDefaultAction(action);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIconSize(imageSize);
        button->setFixedSize(buttonSize);
        button->show();
        groups.back().push_back(button);
    }
    // Separators at either end or in a row leave empty groups, which would otherwise take up space
    // in `wrap`.
    std::erase_if(groups, [](const auto& group) { return group.empty(); });
    wrap();
}

void WrappingToolBar::replaceAction(QAction* former, QAction* action) {
    if (QToolButton* button = buttonOf(former)) {
        // `setDefaultAction` adds the new action but does not take the former one off the button.
        button->removeAction(former);
        button->setDefaultAction(action);
    }
}

QToolButton* WrappingToolBar::buttonOf(const QAction* action) const {
    for (QToolButton* button : groups | std::views::join) {
        if (button->defaultAction() == action) return button;
    }
    return nullptr;
}

void WrappingToolBar::wrap() {
    separators.clear();
    QPoint next(margin, margin);
    for (const auto& group : groups) {
        if (&group != &groups.front()) {
            const int right = next.x() + separatorWidth + static_cast<int>(group.size()) * buttonSize.width();
            // Half a button is kept free at the right. After three buttons x is 83, so three more
            // need 83 + 8 + 81 + 13 = 185: a width of 185 breaks the row and 186 does not.
            if (right + buttonSize.width() / 2 >= width()) {
                next = {margin, next.y() + buttonSize.height() + margin};
            } else {
                separators.push_back(next + QPoint(separatorWidth / 2, 0));
                next.rx() += separatorWidth;
            }
        }
        for (QToolButton* button : group) {
            button->move(next);
            next.rx() += buttonSize.width();
        }
    }
    // One row makes 2 + 26 + 2 + 1 = 31, the last pixel being for the line along the bottom. The
    // height depends on the width alone, so the resize this may cause settles at once.
    setFixedHeight(next.y() + buttonSize.height() + margin + 1);
    update();
}

void WrappingToolBar::resizeEvent(QResizeEvent* /*event*/) {
    wrap();
}

void WrappingToolBar::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(rect().bottomLeft(), rect().bottomRight());
    for (QPoint top : separators)
        painter.drawLine(top + QPoint(0, margin), top + QPoint(0, imageSize.height() + margin));
}

}  // namespace dunmarch
