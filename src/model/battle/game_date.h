#pragma once

#include <compare>

#include "model/base/heap_string.h"
#include "model/base/text_stream.h"

namespace dunmarch {

/// A full hour in a calendar without leap years. Earlier dates compare less. A date read from a file is not checked.
struct GameDate {
    static constexpr int defaultYear = 1939;

    int year = defaultYear;
    int month = 1;
    int day = 1;
    int hour = 12;

    auto operator<=>(const GameDate&) const = default;

    /// "07:00 5 June 1944"
    HeapString text() const;
    /// For 0 to 24 hours: one day at most is carried.
    void addHours(int hours);

    std::istream& read(std::istream& in) {
        readFields(in, year, month, day, hour);
        return in;
    }
    void write(std::ostream& out) const { writeFields(out, year, month, day, hour); }
};

/// "January" for 1; empty outside 1 to 12.
const char* monthName(int month);
/// "07:00"
HeapString hourText(int hour);
/// How many hours the first date lies after the second.
int hoursBetween(const GameDate& later, const GameDate& earlier);

}  // namespace dunmarch
