#pragma once

namespace dunmarch::art {

/// In 3D a hex would be painted over by the next, so what runs along a hexside is drawn this many pixels below it,
/// wholly within the hex in front.
inline constexpr double watercourseDrop = 7.5;

}  // namespace dunmarch::art
