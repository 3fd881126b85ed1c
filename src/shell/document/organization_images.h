#pragma once

#include <QPixmap>
#include <QSize>
#include <vector>

#include "model/base/nationality.h"
#include "model/oob/unit_kinds.h"

// The small pictures beside the items of the trees that show an order of battle, in the game and in the editor.

namespace dunmarch {

using ImageList = std::vector<QPixmap>;

inline constexpr QSize treeImageSize{18, 12};

/// Stands for the whole order of battle.
QPixmap starImage();
/// The size mark of map symbols: "XX" for a division.
QPixmap echelonImage(Echelon echelon);

/// The star, then the echelons in their order.
ImageList starAndEchelonImages();
/// Appends exactly one image for each nation: its "Flag.bmp", or the list's first image when that cannot be read.
void appendNationFlags(ImageList& images);

// Positions in the list of star, echelons and flags.
constexpr int echelonImageIndex(Echelon echelon) {
    return 1 + toInt(echelon);
}
constexpr int flagImageIndex(Nationality nation) {
    return 1 + echelonCount + toInt(nation);
}

}  // namespace dunmarch
