#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "model/base/heap_string.h"
#include "model/map/hex_coord.h"

// The small conventions of the texts that the rules report.

namespace dunmarch {

/// In "<first|second>", the first is shown on this computer and the second recorded for the other players.
enum class Alternative { First, Second };

HeapString resolveAlternatives(HeapString text, Alternative wanted);

/// A detail runs from a "!" to the end of its line.
enum class ReportDetails { Shown, Dropped };

/// The text as a report box shows it: without any "!" or a last line end, and no longer than the box allows.
HeapString reportBoxText(std::string_view report, ReportDetails details);

/// The lines of a command report, each cut to the length that its list allows.
std::vector<HeapString> reportLines(std::string_view report);
/// The hex of a line that says "... at (12, 7)". It may lie off the map.
std::optional<HexCoord> hexNamedIn(std::string_view line);

/// Between the rows of a list, from 0, and the positions of a stack, from 1.
std::vector<int> toOneBased(std::span<const int> rows);
std::vector<int> toZeroBased(std::span<const int> positions);

}  // namespace dunmarch
