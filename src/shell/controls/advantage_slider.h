#pragma once

#include <QGroupBox>

class QSlider;

namespace dunmarch {

/// A slider between the two sides' names. The advantage runs from 100, at side 0's end, to -100.
class AdvantageSlider : public QGroupBox {
public:
    explicit AdvantageSlider(int initialAdvantage = 0, QWidget* parent = nullptr);

    int advantage() const;

private:
    QSlider* slider;
};

}  // namespace dunmarch
