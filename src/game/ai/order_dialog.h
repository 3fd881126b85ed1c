#pragma once

#include <functional>
#include <vector>

#include "ai/ai_order.h"
#include "model/base/slist.h"
#include "platform/dialog.h"

namespace dunmarch {

class AdvantageSlider;

/// The standing orders of the side to move.
class OrderDialog : public Dialog {
public:
    OrderDialog(QWidget* parent, const SList<AiOrder>& orders);

    CallbackWith<const OobEntry*> selectionCallback;
    /// True when the order was deleted.
    std::function<bool(const OobEntry&)> deleteCallback;

protected:
    void onInitDialog() override { positionAtTwoThirdsAcross(); }

private:
    /// Null when no line is selected.
    const OobEntry* selectedEntry() const;
    void onDelete();

    ListBox* list;
    std::vector<const OobEntry*> organizations;
};

class AdvantageDialog : public Dialog {
public:
    AdvantageDialog(QWidget* parent, int advantage);

    int value() const;

private:
    AdvantageSlider* slider;
};

}  // namespace dunmarch
