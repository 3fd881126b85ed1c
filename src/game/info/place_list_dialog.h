#pragma once

#include <vector>

#include "model/scenario_layer.h"
#include "platform/dialog.h"

namespace dunmarch {

/// A list of places on the map, which the map follows while the player browses. Tabs in a line make columns, at the
/// list's standard tab stops.
class PlaceListDialog : public Dialog {
public:
    CallbackWith<HexCoord> selectionListener;

protected:
    PlaceListDialog(QWidget* parent, const char* name, std::string_view caption, std::string_view heading);

    void addPlace(HexCoord hex, std::string_view text);
    void onInitDialog() override { positionAtThreeQuarters(); }

private:
    ListBox* placeList;
    std::vector<HexCoord> positions;
};

/// The map's place names, but for the smallest.
class LocationDialog : public PlaceListDialog {
public:
    LocationDialog(QWidget* parent, const HexMap& map);
};

class ObjectiveDialog : public PlaceListDialog {
public:
    ObjectiveDialog(QWidget* parent, const ScenarioLayer& battle);
};

class SourceDialog : public PlaceListDialog {
public:
    SourceDialog(QWidget* parent, const ScenarioLayer& battle);
};

}  // namespace dunmarch
