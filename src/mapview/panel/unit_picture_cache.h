#pragma once

#include <unordered_map>

#include "model/scenario_layer.h"
#include "platform/drawing/bitmap_surface.h"

namespace dunmarch {

/// The picture of each kind of equipment in a battle, from "<nation>/Units/<component>.bmp".
class UnitPictureCache {
public:
    void clear() { pictures.clear(); }
    void add(const OobUnit& unit);
    /// Wherever they are: on the map, still to come, or lost.
    void addUnitsOf(const ScenarioLayer& battle);
    /// Null for a unit without a picture.
    const BitmapSurface* lookup(const OobUnit& unit) const;

private:
    std::unordered_map<HeapString, BitmapSurface> pictures;
};

/// The first file name under which the unit's picture is sought.
HeapString unitPictureName(const OobUnit& unit);
/// The next: without one of the decorations that component names carry. Empty when there is none left to drop.
HeapString shortenPictureName(HeapString name);

}  // namespace dunmarch
