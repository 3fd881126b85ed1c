/*
 * Reloads the parameter file on top of what the scenario layer reads, and judges the time of day
 * by comparing the clock with the hours found there.
 */
#include "model/parameter_layer.h"

#include "model/base/data_file.h"

namespace dunmarch {

bool ParameterLayer::reloadDataFiles() {
    const bool othersRead = ScenarioLayer::reloadDataFiles();

    // What an older file lacks must not be inherited from the battle before.
    parameters = {};
    if (parameterFileName.empty()) return othersRead;
    std::ifstream file = openDataFile(parameterFileName);
    // The read stands before `othersRead`, so the parameters are read even when the scenario
    // layer's files failed.
    return parameters.read(file) && othersRead;
}

bool ParameterLayer::isDaytime() const {
    // With night starting at 20, hour 20 is day only when dawn and dusk turns are in use.
    return (clock.date.hour >= parameters.dayStartHour && clock.date.hour < parameters.nightStartHour) || isDuskTurn();
}

bool ParameterLayer::isDawnTurn() const {
    return parameters.hasDawnDuskTurns && clock.date.hour == parameters.dayStartHour;
}

bool ParameterLayer::isDuskTurn() const {
    return parameters.hasDawnDuskTurns && clock.date.hour == parameters.nightStartHour;
}

bool ParameterLayer::isMidnightTurn() const {
    return clock.date.hour < parameters.nightTurnHours;
}

}  // namespace dunmarch
