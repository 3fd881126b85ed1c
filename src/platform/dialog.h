#pragma once

#include <QDialog>
#include <string_view>
#include <vector>

#include "platform/controls.h"

class QDialogButtonBox;

namespace dunmarch {

/// The base of every dialog: a caption, a column of controls and a row of buttons. Help opens the help file at the
/// heading that equals the caption. The first showing is centred on the parent, unless the dialog was moved before.
///
///     TimerDialog::TimerDialog(QWidget* parent) : Dialog(parent, "TimerDialog", "Timer Dialog") {
///         minutes = body().field("&Minutes:").numberField("minutes", 0, 999, 0);
///     }
class Dialog : public QDialog {
public:
    /// Their object names are "ok", "cancel" and "help".
    enum class Buttons { None, Ok, OkHelp, OkCancel, OkCancelHelp, Cancel, CancelHelp, Help };

    Dialog(QWidget* parent, const char* name, std::string_view caption, Buttons buttons = Buttons::OkCancelHelp);

    /// True when the dialog was ended with OK.
    bool runModal();
    /// Shows the dialog, or brings it to the front. Ending a modeless dialog only hides it; it comes back where it was.
    void showModeless();

    void setCaption(std::string_view caption);

    /// The dialog's column of controls.
    Controls body() { return Controls(controls); }
    /// Adds a button to the row of OK and Cancel.
    QPushButton* addButton(const char* name, std::string_view text, Callback onClick);
    /// Null when the dialog has no such button.
    QPushButton* okButton() const;
    QPushButton* cancelButton() const;

    void setVisible(bool visible) override;
    void accept() override { onOk(); }
    void reject() override { onCancel(); }

protected:
    /// For `onInitDialog`, aside so that the middle of the map stays in view: the centre at three quarters of the
    /// parent window's width and height, wherever that puts the dialog.
    void positionAtThreeQuarters();
    /// The same on the whole screen.
    void positionAtThreeQuartersOfScreen();
    /// The centre at two thirds of the parent window's width and three quarters of its height, wherever that puts the
    /// dialog.
    void positionAtTwoThirdsAcross();
    /// Centred on the mouse, then moved so that it starts neither left of nor above the screen's origin and reaches
    /// past neither the right nor the bottom edge of the parent window. Where it cannot do both, its top left corner
    /// stays in view.
    void positionAtMouse();
    /// With the window manager's frame. A window is framed only some time after it is first shown: until then, the
    /// frame is taken to be as wide as the parent window's.
    QSize outsideSize() const;

    /// Runs once, just before the dialog is first shown.
    virtual void onInitDialog() {}
    /// OK or Enter. An override calls this one to end the dialog, or does not to keep it open.
    virtual void onOk() { done(Accepted); }
    /// Cancel, Escape or the close box; overridden like `onOk`.
    virtual void onCancel() { done(Rejected); }

private:
    /// Sized to fit its controls first.
    void centreAt(QPoint centre);
    void focusFirstControl();
    void centreOnParent();

    QVBoxLayout* controls;
    QDialogButtonBox* buttonRow;
    bool initialized = false;
};

}  // namespace dunmarch
