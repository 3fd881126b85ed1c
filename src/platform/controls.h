#pragma once

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <initializer_list>
#include <string_view>

#include "platform/callback.h"
#include "platform/text.h"

namespace dunmarch {

/// Radio buttons of which one is chosen, numbered from 0. `button(n)` gives one of them.
class RadioGroup : public QButtonGroup {
public:
    using QButtonGroup::QButtonGroup;

    int choice() const { return checkedId(); }
    /// A number without a button changes nothing.
    void setChoice(int number);
    /// Called when the player, not the program, chooses.
    void onChosen(Callback listener);
};

/// A list of plain-text lines. Rows count from 0; -1 is no row.
class ListBox : public QListWidget {
public:
    using QListWidget::QListWidget;

    QListWidgetItem* addLine(std::string_view text);
    int selectedRow() const;
    /// Selects and shows the row without calling the listener; -1 selects none.
    void selectRow(int row);
    /// Empties the list without calling the listener.
    void removeLines();

    /// The player selected another row, or clicked the selected one again.
    void onSelected(Callback listener);
    void onDoubleClicked(Callback listener);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    /// A press is reported once, whether or not it changes the selection.
    bool pressing = false;
};

/// A row or column of a dialog, to which controls are added in order; that is their tab order too. A cheap handle.
///
/// `name` is the control's object name, by which tests find it. '&' marks the mnemonic in the text of a button, check
/// box or field label. Nothing is ever shown as rich text.
///
///     Controls sides = body().row();
///     control = sides.group("Control").radioGroup("control", {"&Manual", "&Automatic"});
///     minutes = body().field("&Minutes:").numberField("minutes", 0, 999, 10);
class Controls {
public:
    explicit Controls(QBoxLayout* layout) : box(layout) {}

    Controls row();
    Controls column();
    /// A column in a titled frame.
    Controls group(std::string_view title);
    /// A form row: the label, and the place for its control. Fields that follow each other are aligned.
    Controls field(std::string_view label);
    /// Empty space that takes up what is left.
    void stretch() { box->addStretch(); }

    QLabel* label(std::string_view text, const char* name = "");
    /// A label that breaks its lines.
    QLabel* paragraph(std::string_view text, const char* name = "");
    QPushButton* button(const char* name, std::string_view text, Callback onClick);
    QCheckBox* checkBox(const char* name, std::string_view text, bool checked = false);
    /// The buttons are named "<name>0", "<name>1" and so on.
    RadioGroup* radioGroup(const char* name, std::initializer_list<std::string_view> texts, int choice = 0);
    QSpinBox* numberField(const char* name, int minimum, int maximum, int value);
    QLineEdit* textField(const char* name, std::string_view text = {});
    QComboBox* comboBox(const char* name, std::initializer_list<std::string_view> texts = {});
    QSlider* slider(const char* name, int minimum, int maximum, int value);
    ListBox* list(const char* name, QSize minimumSize = {260, 160});

    /// Adds any other widget, which the dialog then owns.
    template <class Widget>
    Widget* add(const char* name, Widget* widget) {
        place(name, widget);
        return widget;
    }

    QBoxLayout* layout() const { return box; }

private:
    Controls nested(QBoxLayout::Direction direction);
    void place(const char* name, QWidget* widget);

    QBoxLayout* box;
    /// The label of a field, until its control is added.
    QLabel* fieldLabel = nullptr;
};

/// A button that has no place yet.
QPushButton* newButton(std::string_view text, Callback onClick);

}  // namespace dunmarch
