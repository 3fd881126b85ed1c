#include "model/parameter_layer.h"

#include "model/base/data_file.h"

namespace dunmarch {

bool ParameterLayer::reloadDataFiles() {
    const bool othersRead = ScenarioLayer::reloadDataFiles();

    // What an older file lacks must not be inherited from the battle before.
    parameters = {};
    if (parameterFileName.empty()) return othersRead;
    std::ifstream file = openDataFile(parameterFileName);
    return parameters.read(file) && othersRead;
}

}  // namespace dunmarch
