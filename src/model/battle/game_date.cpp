/*
 * Does the arithmetic of a calendar whose years all have 365 days: it moves a date on by hours,
 * measures the hours between two dates and words a date. Month names and lengths come from one
 * table, which is reached through a lookup that accepts numbers outside the year.
 */
#include "model/battle/game_date.h"

#include <algorithm>
#include <array>
#include <limits>

#include "model/base/format_text.h"

namespace dunmarch {
namespace {

struct Month {
    const char* name;
    int days;
};

constexpr auto months = std::to_array<Month>({{"January", 31},
                                              {"February", 28},
                                              {"March", 31},
                                              {"April", 30},
                                              {"May", 31},
                                              {"June", 30},
                                              {"July", 31},
                                              {"August", 31},
                                              {"September", 30},
                                              {"October", 31},
                                              {"November", 30},
                                              {"December", 31}});

constexpr int hoursPerDay = 24;

// A number outside 1 to 12 gives a nameless month of 31 days, so an unchecked date never indexes
// past the table.
Month monthOf(int number) {
    return number >= 1 && number <= std::ssize(months) ? months[number - 1] : Month{"", 31};
}

// Days count from 1, which shifts each result by the same day and cancels out in a difference. 1
// March adds 31 + 28 + 1 = 60 days to those of the years.
std::int64_t hoursSinceYearZero(const GameDate& date) {
    std::int64_t days = std::int64_t{date.year} * 365 + date.day;
    for (int month = 1; month < std::min(date.month, 13); ++month) days += monthOf(month).days;
    return days * hoursPerDay + date.hour;
}

}  // namespace

const char* monthName(int month) {
    return monthOf(month).name;
}

HeapString hourText(int hour) {
    return formatText("%02d:00", hour);
}

HeapString GameDate::text() const {
    return joinText(hourText(hour), ' ', day, ' ', monthName(month), ' ', year);
}

void GameDate::addHours(int hours) {
    // The carries must run from hour to year: 22:00 on 31 December plus 4 hours gives hour 26,
    // then 02:00 on day 32, then 1 January of the next year.
    hour += hours;
    if (hour >= hoursPerDay) {
        hour -= hoursPerDay;
        ++day;
    }
    if (day > monthOf(month).days) {
        day = 1;
        ++month;
    }
    if (month > std::ssize(months)) {
        month = 1;
        ++year;
    }
}

int hoursBetween(const GameDate& later, const GameDate& earlier) {
    using Limits = std::numeric_limits<int>;
    // Subtracted in 64 bits, because unchecked years can lie further apart than an int can count
    // in hours.
    const std::int64_t hours = hoursSinceYearZero(later) - hoursSinceYearZero(earlier);
    return static_cast<int>(std::clamp<std::int64_t>(hours, Limits::min(), Limits::max()));
}

}  // namespace dunmarch
