#pragma once

#include "model/base/heap_string.h"
#include "model/battle/parameter_data.h"
#include "platform/dialog.h"

namespace dunmarch {

/// Every rule parameter of a battle, in sections and tab-separated columns.
HeapString parameterReport(const ParameterData& data);

class ParameterDataDialog : public Dialog {
public:
    ParameterDataDialog(QWidget* parent, const ParameterData& data);
};

}  // namespace dunmarch
