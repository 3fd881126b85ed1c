/*
 * Scans the dated lines of the weather table and keeps the last usable one that is not later than
 * the given date. Lines whose fields cannot be read are skipped.
 */
#include "model/battle/weather.h"

#include <sstream>

#include "model/base/data_file.h"
#include "model/base/value_limits.h"

namespace dunmarch {

WeatherLookup readWeatherFile(const GameDate& date) {
    std::ifstream file = openDataFile("Weather.dat");
    WeatherLookup lookup{.fileFound = !file.fail()};
    for (HeapString line; line.readLine(file);) {
        std::istringstream fields(line);
        GameDate from{.hour = 0};
        WeatherForecast forecast;
        if (!readFields(fields, from.day, from.month, from.year, forecast.percentages.elements, forecast.visibilityMin,
                        forecast.visibilityMax)) {
            continue;
        }
        // Stopping here relies on ascending dates: with lines for the 1st, 10th and 20th, the 15th
        // gets the forecast of the 10th.
        if (from > date) break;
        // Visibility is a distance like any other, and sight doubles it.
        limitValues(0, maxRating, forecast.visibilityMin, forecast.visibilityMax);
        lookup.forecast = forecast;
    }
    return lookup;
}

}  // namespace dunmarch
