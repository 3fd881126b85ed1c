/*
 * Keeps the names of the two sides for the whole process, replaceable as a pair.
 */
#include "model/base/side.h"

namespace dunmarch {
namespace {

PerSide<const char*> sideNames{"Allied", "Axis"};

}  // namespace

void setSideNames(const char* side0, const char* side1) {
    sideNames = {side0, side1};
}

const char* sideName(Side side) {
    return isSide(side) ? sideNames[side] : "Unknown";
}

}  // namespace dunmarch
