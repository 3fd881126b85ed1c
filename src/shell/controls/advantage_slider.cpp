/*
 * Lets the user set the balance between two sides on a slider whose position runs opposite to the
 * advantage.
 */
#include "shell/controls/advantage_slider.h"

#include <algorithm>

#include "model/base/side.h"
#include "platform/controls.h"

namespace dunmarch {
namespace {

constexpr int centre = 100;

void addSpreadLabels(Controls row, std::initializer_list<std::string_view> texts) {
    for (const std::string_view text : texts) {
        // Stretch goes only between labels, so the first and last sit at the row's ends.
        if (row.layout()->count() > 0) row.stretch();
        row.label(text);
    }
}

}  // namespace

AdvantageSlider::AdvantageSlider(int initialAdvantage, QWidget* parent) : QGroupBox("Advantage", parent) {
    Controls column(new QVBoxLayout(this));
    addSpreadLabels(column.row(), {sideName(0), sideName(1)});
    // An advantage of 30 puts the slider at 100 - 30 = 70; 250 is clamped to 100 and gives 0.
    slider = column.slider("advantage", 0, 2 * centre, centre - std::clamp(initialAdvantage, -centre, centre));
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(10);
    slider->setMinimumWidth(280);
    addSpreadLabels(column.row(), {"100", "0", "100"});
}

int AdvantageSlider::advantage() const {
    return centre - slider->value();
}

}  // namespace dunmarch
