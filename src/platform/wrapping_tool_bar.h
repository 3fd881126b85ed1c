#pragma once

#include <QWidget>
#include <vector>

class QToolButton;

namespace dunmarch {

/// A toolbar that breaks into rows at its separators. It sets its own height to suit its width, so it belongs at the
/// top of a vertical layout. The buttons show their actions' icons.
class WrappingToolBar : public QWidget {
public:
    static constexpr QSize buttonSize{27, 26};
    static constexpr QSize imageSize{20, 20};

    explicit WrappingToolBar(QWidget* parent = nullptr);

    /// Replaces all buttons. Null is a separator.
    void setButtons(const std::vector<QAction*>& actions);
    /// Gives the button of `former`, if there is one, another action.
    void replaceAction(QAction* former, QAction* action);
    /// Null when no button carries the action.
    QToolButton* buttonOf(const QAction* action) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void wrap();

    /// The runs of buttons between separators.
    std::vector<std::vector<QToolButton*>> groups;
    /// The top of each separator that does not end a row.
    std::vector<QPoint> separators;
};

}  // namespace dunmarch
