/*
 * Fills dialog layouts with Qt widgets and turns their signals into plain callbacks. A Controls
 * holds just a layout pointer and perhaps a label that waits for its control; row(), column(),
 * group() and field() hang a new layout under the current one and return a handle to it. The
 * widget makers go through add() to place(), which names the widget, appends it and ties it to the
 * waiting label. Layouts and widgets pass to Qt parents, so dropping a handle destroys nothing.
 */
#include "platform/controls.h"

#include <QGridLayout>
#include <QGroupBox>

namespace dunmarch {

// Checking a button from code does not emit idClicked, so the listeners of onChosen() stay silent.
void RadioGroup::setChoice(int number) {
    if (QAbstractButton* chosen = button(number)) chosen->setChecked(true);
}

void RadioGroup::onChosen(Callback listener) {
    connect(this, &QButtonGroup::idClicked, this, [listener = std::move(listener)] { listener(); });
}

QListWidgetItem* ListBox::addLine(std::string_view text) {
    return new QListWidgetItem(toQString(text), this);
}

int ListBox::selectedRow() const {
    const QModelIndexList selected = selectedIndexes();
    return selected.isEmpty() ? -1 : selected.front().row();
}

void ListBox::selectRow(int row) {
    // Mutes only the signals of the list itself. Its selection model still reports to the view, so
    // the highlight is redrawn.
    const QSignalBlocker quiet(this);
    clearSelection();
    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

void ListBox::removeLines() {
    const QSignalBlocker quiet(this);
    clear();
}

// Arrow keys change the selection while `pressing` is false, so the first connection reports them.
// A mouse press is left to itemPressed, which also comes when the row was already selected. A
// selection that becomes empty is not reported.
void ListBox::onSelected(Callback listener) {
    // This lambda copies the listener because the second connection moves it away; the order of
    // the two matters.
    connect(this, &QListWidget::itemSelectionChanged, this, [this, listener] {
        if (!pressing && selectedRow() >= 0) listener();
    });
    connect(this, &QListWidget::itemPressed, this, [listener = std::move(listener)] { listener(); });
}

void ListBox::onDoubleClicked(Callback listener) {
    connect(this, &QListWidget::itemDoubleClicked, this, [listener = std::move(listener)] { listener(); });
}

void ListBox::mousePressEvent(QMouseEvent* event) {
    // The base class emits both itemSelectionChanged and itemPressed inside this call, so the flag
    // has to span it to keep one click from being reported twice.
    pressing = true;
    QListWidget::mousePressEvent(event);
    pressing = false;
}

Controls Controls::row() {
    return nested(QBoxLayout::LeftToRight);
}

Controls Controls::column() {
    return nested(QBoxLayout::TopToBottom);
}

Controls Controls::nested(QBoxLayout::Direction direction) {
    auto* inner = new QBoxLayout(direction);
    box->addLayout(inner);
    Controls controls(inner);
    // The waiting label moves inwards: in field("Size:").row(), the first control put in the row
    // gets it. The outer handle gives it up, so no second control can claim it.
    controls.fieldLabel = std::exchange(fieldLabel, nullptr);
    return controls;
}

Controls Controls::group(std::string_view title) {
    auto* frame = new QGroupBox(toQString(title));
    box->addWidget(frame);
    auto* inner = new QVBoxLayout(frame);
    // Keeps the controls together at the top when the layout makes the frame taller than they
    // need.
    inner->setAlignment(Qt::AlignTop);
    return Controls(inner);
}

Controls Controls::field(std::string_view label) {
    // A field joins the grid of the field before it only if that grid is the last item of the box.
    // Any control in between starts a new grid with its own column widths, and in a left-to-right
    // box each field gets its own.
    QLayoutItem* last = box->count() > 0 ? box->itemAt(box->count() - 1) : nullptr;
    auto* form = last != nullptr ? qobject_cast<QGridLayout*>(last->layout()) : nullptr;
    if (form == nullptr || box->direction() == QBoxLayout::LeftToRight) {
        form = new QGridLayout;
        form->setColumnStretch(1, 1);
        box->addLayout(form);
    }

    // Each field adds two items, the label and the layout beside it: with two fields present,
    // count() is 4 and the new row is 2.
    const int row = form->count() / 2;
    Controls place(new QHBoxLayout);
    place.fieldLabel = new QLabel(toQString(label));
    place.fieldLabel->setTextFormat(Qt::PlainText);
    form->addWidget(place.fieldLabel, row, 0);
    form->addLayout(place.box, row, 1);
    return place;
}

QLabel* Controls::label(std::string_view text, const char* name) {
    QLabel* label = add(name, new QLabel);
    // The format is set before the text, so that markup in the text is never interpreted.
    label->setTextFormat(Qt::PlainText);
    label->setText(toQString(text));
    return label;
}

QLabel* Controls::paragraph(std::string_view text, const char* name) {
    QLabel* paragraph = label(text, name);
    paragraph->setWordWrap(true);
    return paragraph;
}

QPushButton* Controls::button(const char* name, std::string_view text, Callback onClick) {
    return add(name, newButton(text, std::move(onClick)));
}

QCheckBox* Controls::checkBox(const char* name, std::string_view text, bool checked) {
    QCheckBox* checkBox = add(name, new QCheckBox(toQString(text)));
    checkBox->setChecked(checked);
    return checkBox;
}

RadioGroup* Controls::radioGroup(const char* name, std::initializer_list<std::string_view> texts, int choice) {
    // The group is no widget and has no place in the layout; as a child of the layout object it is
    // deleted along with it.
    auto* group = new RadioGroup(box);
    group->setObjectName(name);
    for (int number = 0; std::string_view text : texts) {
        const std::string buttonName = name + std::to_string(number);
        // The id is the same number as in the object name, so choice() returns 1 for the button
        // named "<name>1".
        group->addButton(add(buttonName.c_str(), new QRadioButton(toQString(text))), number++);
    }
    group->setChoice(choice);
    return group;
}

QSpinBox* Controls::numberField(const char* name, int minimum, int maximum, int value) {
    QSpinBox* field = add(name, new QSpinBox);
    // The range must come first: a new spin box ends at 99 and would cut a value of 500 down to
    // that.
    field->setRange(minimum, maximum);
    field->setValue(value);
    return field;
}

QLineEdit* Controls::textField(const char* name, std::string_view text) {
    return add(name, new QLineEdit(toQString(text)));
}

QComboBox* Controls::comboBox(const char* name, std::initializer_list<std::string_view> texts) {
    QComboBox* comboBox = add(name, new QComboBox);
    for (std::string_view text : texts) comboBox->addItem(toQString(text));
    return comboBox;
}

QSlider* Controls::slider(const char* name, int minimum, int maximum, int value) {
    QSlider* slider = add(name, new QSlider(Qt::Horizontal));
    // As with the spin box, the default maximum of 99 would otherwise limit the value.
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    return slider;
}

ListBox* Controls::list(const char* name, QSize minimumSize) {
    ListBox* list = add(name, new ListBox);
    list->setMinimumSize(minimumSize);
    return list;
}

void Controls::place(const char* name, QWidget* widget) {
    widget->setObjectName(name);
    box->addWidget(widget);
    // The mnemonic of a label works only through its buddy. The exchange lets just the first
    // widget take it, even if that is a plain text label.
    if (QLabel* label = std::exchange(fieldLabel, nullptr)) label->setBuddy(widget);
}

// The button has no parent yet, so the caller must add it to a layout or button row, which takes
// it over. The lambda drops the checked state that clicked carries.
QPushButton* newButton(std::string_view text, Callback onClick) {
    auto* button = new QPushButton(toQString(text));
    QObject::connect(button, &QPushButton::clicked, button, [onClick = std::move(onClick)] { onClick(); });
    return button;
}

}  // namespace dunmarch
