#include "model/battle/weather.h"

#include <sstream>

#include "model/base/data_file.h"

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
        if (from > date) break;
        lookup.forecast = forecast;
    }
    return lookup;
}

}  // namespace dunmarch
