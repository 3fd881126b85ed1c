/*
 * Puts a column of controls above a row of standard buttons and handles how the dialog opens,
 * where it appears and how it ends. OK and Cancel go through the virtual accept() and reject() to
 * onOk() and onCancel(), where a derived class can keep the dialog open. All showing, modal or
 * not, passes through setVisible(), which on the first occasion runs onInitDialog(), then picks
 * the focus and position before Qt shows the window. The positioning helpers work from the size
 * that the controls need, so the controls must exist by then.
 */
#include "platform/dialog.h"

#include <QCursor>
#include <QDialogButtonBox>
#include <QScreen>
#include <algorithm>

#include "platform/help.h"
#include "platform/pause.h"

namespace dunmarch {
namespace {

using Box = QDialogButtonBox;

Box::StandardButtons standardButtons(Dialog::Buttons buttons) {
    switch (buttons) {
        using enum Dialog::Buttons;
        case None: break;
        case Ok: return Box::Ok;
        case OkHelp: return Box::Ok | Box::Help;
        case OkCancel: return Box::Ok | Box::Cancel;
        case OkCancelHelp: return Box::Ok | Box::Cancel | Box::Help;
        case Cancel: return Box::Cancel;
        case CancelHelp: return Box::Cancel | Box::Help;
        case Help: return Box::Help;
    }
    return Box::NoButton;
}

}  // namespace

Dialog::Dialog(QWidget* parent, const char* name, std::string_view caption, Buttons buttons)
    : QDialog(parent), controls(new QVBoxLayout), buttonRow(new Box(standardButtons(buttons))) {
    setObjectName(name);
    setCaption(caption);

    auto* whole = new QVBoxLayout(this);
    // The stretch of 1 gives spare height to the controls; the button row keeps its own.
    whole->addLayout(controls, 1);
    whole->addWidget(buttonRow);
    if (buttons == Buttons::None) buttonRow->hide();

    for (auto [which, buttonName] : {std::pair{Box::Ok, "ok"}, {Box::Cancel, "cancel"}, {Box::Help, "help"}}) {
        // button() gives null for a button that was not asked for.
        if (QPushButton* button = buttonRow->button(which)) {
            button->setObjectName(buttonName);
            button->setIcon({});
        }
    }
    connect(buttonRow, &Box::accepted, this, &Dialog::accept);
    connect(buttonRow, &Box::rejected, this, &Dialog::reject);
    // The title is read at the click, so a caption changed later also changes the help topic.
    connect(buttonRow, &Box::helpRequested, this, [this] { showHelpTopic(this, toBytes(windowTitle())); });
}

bool Dialog::runModal() {
    const bool accepted = exec() == Accepted;
    updateWindows();
    // The dialog is hidden by now but keeps its geometry, which tells the area it covered.
    repaintUncovered(frameGeometry());
    return accepted;
}

void Dialog::showModeless() {
    // For a dialog that is already visible, show() does nothing, and the next two calls bring it
    // forward.
    show();
    raise();
    activateWindow();
}

void Dialog::setCaption(std::string_view caption) {
    setWindowTitle(toQString(caption));
}

QPushButton* Dialog::addButton(const char* name, std::string_view text, Callback onClick) {
    QPushButton* button = newButton(text, std::move(onClick));
    button->setObjectName(name);
    // A button with this role triggers neither accepted nor rejected, so the dialog stays open
    // unless onClick ends it.
    buttonRow->addButton(button, Box::ActionRole);
    // The row was hidden if the dialog was made with Buttons::None.
    buttonRow->show();
    return button;
}

QPushButton* Dialog::okButton() const {
    return buttonRow->button(Box::Ok);
}

QPushButton* Dialog::cancelButton() const {
    return buttonRow->button(Box::Cancel);
}

void Dialog::setVisible(bool visible) {
    // The flag is touched only when showing, so hiding a dialog that was never shown does not use
    // up its initialization. It is set before onInitDialog() runs, which therefore cannot be
    // entered twice.
    if (visible && !std::exchange(initialized, true)) {
        onInitDialog();
        // A focus set by onInitDialog() is kept.
        if (focusWidget() == nullptr) focusFirstControl();
        // Any move() before this point, including one by the positionAt functions, sets WA_Moved
        // and so prevents the centring.
        if (!testAttribute(Qt::WA_Moved)) centreOnParent();
    } else if (visible && isHidden()) {
        // Else the window manager would place it anew.
        move(pos());
    }
    QDialog::setVisible(visible);
}

void Dialog::focusFirstControl() {
    // The focus chain is a ring in the order in which the widgets came, so the row of buttons would be first.
    for (QWidget* next = nextInFocusChain(); next != this; next = next->nextInFocusChain()) {
        const auto* radio = qobject_cast<QRadioButton*>(next);
        // The dialog is still hidden here, so isVisible() would be false for every control;
        // isVisibleTo() tells whether one will show along with the dialog.
        const bool takesFocus =
            (next->focusPolicy() & Qt::TabFocus) != 0 && next->isEnabled() && next->isVisibleTo(this);
        // Push buttons are passed over, and of radio buttons only a checked one will do, since
        // focus on another would not match the choice. If nothing qualifies, the focus is left to
        // Qt.
        if (takesFocus && qobject_cast<QPushButton*>(next) == nullptr && (radio == nullptr || radio->isChecked())) {
            next->setFocus();
            return;
        }
    }
}

void Dialog::positionAtThreeQuarters() {
    // Without a parent the dialog is not moved, so a first showing still centres it on the
    // desktop.
    if (parentWidget() == nullptr) return;
    const QRect parent = parentWidget()->window()->frameGeometry();
    // For a parent at (100, 50) of 800 by 600, the centre comes to (700, 500).
    centreAt(parent.topLeft() + QPoint(parent.width() * 3 / 4, parent.height() * 3 / 4));
}

void Dialog::positionAtThreeQuartersOfScreen() {
    const QRect area = screen()->geometry();
    centreAt(area.topLeft() + QPoint(area.width() * 3 / 4, area.height() * 3 / 4));
}

void Dialog::positionAtTwoThirdsAcross() {
    if (parentWidget() == nullptr) return;
    const QRect parent = parentWidget()->window()->frameGeometry();
    centreAt(parent.topLeft() + QPoint(parent.width() * 2 / 3, parent.height() * 3 / 4));
}

void Dialog::positionAtMouse() {
    centreAt(QCursor::pos());
    if (parentWidget() == nullptr) return;
    const QRect parent = parentWidget()->window()->frameGeometry();
    const QSize outside = outsideSize();
    // With a parent from 0 to 800 and a dialog 200 wide, a mouse at 750 gives a left edge of 650,
    // which is drawn back to 600.
    const int left = std::min(x(), parent.left() + parent.width() - outside.width());
    const int top = std::min(y(), parent.top() + parent.height() - outside.height());
    // The lower limit is applied last, so it wins when the dialog is larger than the space.
    move(std::max(left, 0), std::max(top, 0));
}

QSize Dialog::outsideSize() const {
    const QSize outside = frameGeometry().size();
    // A frame size that differs from the inner size means that the real frame is known. Otherwise
    // the parent's is borrowed: a 300 by 200 dialog under a parent of 800 by 600 framed to 808 by
    // 627 counts as 308 by 227.
    if (outside != size() || parentWidget() == nullptr) return outside;
    const QWidget& parent = *parentWidget()->window();
    return outside + parent.frameGeometry().size() - parent.size();
}

void Dialog::centreAt(QPoint centre) {
    // The size must be final before half of it is subtracted.
    adjustSize();
    const QSize outside = outsideSize();
    move(centre - QPoint(outside.width() / 2, outside.height() / 2));
}

void Dialog::centreOnParent() {
    // A size set explicitly beforehand is kept.
    if (!testAttribute(Qt::WA_Resized)) adjustSize();
    const QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    const QRect desktop = (owner != nullptr ? owner->screen() : screen())->availableGeometry();

    QRect place = rect();
    // A hidden parent still decides the screen, but the dialog goes to the middle of that desktop.
    place.moveCenter(owner != nullptr && owner->isVisible() ? owner->geometry().center() : desktop.center());
    // The right and bottom edges are pulled in first, the left and top last, so a dialog larger
    // than the desktop keeps its top left corner in view.
    place.moveBottomRight({std::min(place.right(), desktop.right()), std::min(place.bottom(), desktop.bottom())});
    move(std::max(place.left(), desktop.left()), std::max(place.top(), desktop.top()));
}

}  // namespace dunmarch
