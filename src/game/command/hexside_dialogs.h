#pragma once

#include "model/parameter_layer.h"
#include "platform/dialog.h"

namespace dunmarch {

/// Asks for one side of a hex. Without any that is allowed it can only be cancelled.
class HexsideDialog : public Dialog {
public:
    HexDirection choice() const { return directionFromIndex(hexsides->choice()); }

protected:
    HexsideDialog(QWidget* parent, const char* name, std::string_view caption, DirectionSet allowed);

private:
    RadioGroup* hexsides;
};

class BridgeBuildDialog : public HexsideDialog {
public:
    BridgeBuildDialog(QWidget* parent, DirectionSet allowed)
        : HexsideDialog(parent, "BridgeBuildDialog", "Bridge Build Dialog", allowed) {}
};

/// Offers the sides of the hex that have a bridge or an AT ditch still whole.
class BridgeDamageDialog : public HexsideDialog {
public:
    BridgeDamageDialog(QWidget* parent, const ParameterLayer& battle, HexCoord hex);
};

}  // namespace dunmarch
