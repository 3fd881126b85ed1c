#pragma once

#include <string_view>

#include "mapview/terrain/terrain_sheets.h"
#include "model/map/hex_coord.h"
#include "platform/drawing/bitmap_surface.h"
#include "platform/drawing/masked_bitmap.h"

namespace dunmarch {

/// Both load a file of `mapArtFolder`, with the colour of its top-left pixel transparent.
BitmapSurface loadSheet(std::string_view fileName);
MaskedBitmap loadMaskedSheet(std::string_view fileName);

/// Which of `count` variants of a picture the hex shows; always the same one.
constexpr int hexVariant(HexCoord hex, int count) {
    const long long x = hex.x;
    const long long y = hex.y;
    return static_cast<int>(((y + 1) * (5 * y + 11 * x + 18) + (x + 1) * (7 * x + 10)) % count);
}

/// The terrain's sheets, loaded for one ground condition.
class TerrainArt {
public:
    /// For normal ground.
    TerrainArt();

    GroundCondition condition() const { return loadedCondition; }
    void setCondition(GroundCondition condition);

    const BitmapSurface& sheet(TerrainSheet which, ArtScale scale) const { return sheets[which][scale]; }

private:
    void load(TerrainSheet which);

    PerTerrainSheet<PerArtScale<BitmapSurface>> sheets;
    GroundCondition loadedCondition = GroundCondition::Normal;
};

}  // namespace dunmarch
