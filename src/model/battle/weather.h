#pragma once

#include <optional>

#include "model/battle/game_date.h"
#include "model/map/terrain.h"

namespace dunmarch {

/// One line of the weather table.
struct WeatherForecast {
    /// The chance of each ground condition, in percent.
    PerGroundCondition<int> percentages;
    int visibilityMin = 0;
    int visibilityMax = 0;
};

struct WeatherLookup {
    bool fileFound = false;
    /// None when no line is dated at or before the date.
    std::optional<WeatherForecast> forecast;
};

/// Looks the date up in "Weather.dat".
WeatherLookup readWeatherFile(const GameDate& date);

}  // namespace dunmarch
