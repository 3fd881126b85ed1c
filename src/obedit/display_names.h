#pragma once

#include "model/oob/unit_kinds.h"

// The editor's words for the codes of an order of battle. They are only shown, never written to a file.

namespace dunmarch {

/// "Unknown" for a value that names no echelon.
const char* echelonName(Echelon echelon);
/// "Unknown" for a value that names no type.
const char* unitTypeName(UnitType type);

inline constexpr int capabilityCount = 11;

constexpr Capability capabilityOfBit(int bit) {
    return static_cast<Capability>(1U << bit);
}

/// For the labels of the tree; "?" for a bit without a meaning.
const char* flagShortName(int bit);
/// For check boxes and their tool tips; empty for a bit without a meaning.
const char* flagCaption(int bit);
const char* flagDescription(int bit);

}  // namespace dunmarch
