/*
 * Overwrites three defaults with values read in sequence, so the argument order must match the
 * data file.
 */
#include "ai/analysis/ai_parameters.h"

#include "model/base/data_file.h"
#include "model/base/text_stream.h"

namespace dunmarch {

AiParameters::AiParameters() {
    std::ifstream in = openDataFile("main.ai");
    readFields(in, standOffDistance, reachDistance, postureSearchRadius);
}

}  // namespace dunmarch
