#pragma once

#include "ai/ai_analysis_layer.h"
#include "platform/dialog.h"

namespace dunmarch {

class AdvantageSlider;

struct NewBattleOptions {
    PerSide<Control> control{};
    PerSide<bool> fogOfWar{};
    /// From -100 to 100; above 0 it favours side 0.
    int advantage = 0;
    OptionalRules rules;
    Side localSide = 0;
};

/// What the two dialogs below share: the advantage and the optional rules. Neither can be cancelled: however it is
/// closed, the battle starts with the choices shown.
class NewBattleDialog : public Dialog {
protected:
    NewBattleDialog(QWidget* parent, const char* name, std::string_view caption);

    void addAdvantage();
    NewBattleOptions sharedOptions() const;

private:
    void onRules();

    AdvantageSlider* advantage = nullptr;
    OptionalRules rules;
};

/// For a battle at this computer alone: who plays each side.
class ChooseDialog : public NewBattleDialog {
public:
    explicit ChooseDialog(QWidget* parent);

    NewBattleOptions options() const;

private:
    PerSide<RadioGroup*> control{};
};

/// For a battle over the network or by e-mail: which side is played here.
class NewModemDialog : public NewBattleDialog {
public:
    explicit NewModemDialog(QWidget* parent);

    NewBattleOptions options() const;

private:
    RadioGroup* localSide;
    QCheckBox* fogOfWar;
};

}  // namespace dunmarch
