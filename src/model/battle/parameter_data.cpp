/*
 * Loads a scenario's rule parameters, limits them and turns them into random results. For a loss,
 * the side's adjustment first narrows the range of rates, then the modifier and the combat value
 * scale it, and one draw picks a point in it that a second draw rounds. Fire and both sides of an
 * assault share these steps and differ only in their range.
 */
#include "model/battle/parameter_data.h"

#include <algorithm>
#include <cstdlib>

#include "model/base/percent.h"
#include "model/base/random.h"
#include "model/base/text_stream.h"
#include "model/base/value_limits.h"
#include "model/battle/parameter_file_layout.h"

namespace dunmarch {
namespace {

/// Older files give losses for each 100 of combat value.
constexpr int firstVersionWithLossesPerThousand = 3;

/// A modifier can take away everything, but no more.
int modifiedPercent(int modifier) {
    // So -30 gives 70, and -150 gives 0 rather than a negative factor.
    return std::max(modifier, -100) + 100;
}

void limitParameters(ParameterData& data) {
    // The pass over all fields cuts even those that may be larger, so they are restored from this
    // copy: a stacking of 1600 would otherwise end as 1000.
    const ParameterData given = data;
    visitParameterFields(data, [](auto&... fields) { limitMagnitudes(maxRating, fields...); });

    // These may well be larger.
    data.rubbleFireValue = std::clamp(given.rubbleFireValue, 0, maxTally);
    for (auto amount : {&ParameterData::roadStacking, &ParameterData::maximumStacking, &ParameterData::fireLossLow,
                        &ParameterData::fireLossHigh, &ParameterData::attackerLossLow, &ParameterData::attackerLossHigh,
                        &ParameterData::defenderLossLow, &ParameterData::defenderLossHigh}) {
        data.*amount = std::clamp(given.*amount, 0, maxAmount);
    }
}

}  // namespace

bool ParameterData::read(std::istream& in) {
    if (!readField(in, version) || version < 1 || version > latestVersion) return false;
    visitParameterFields(*this, [&](auto&... fields) { readFields(in, fields...); });
    // Comes before the test for failure, so that a partly read set is within the limits too.
    limitParameters(*this);
    if (in.fail()) return false;

    // A loss of 5 for each 100 becomes 50 for each 1000. `version` keeps the file's number, so the
    // conversion must run just once after each reading.
    if (version < firstVersionWithLossesPerThousand) {
        for (int* loss :
             {&fireLossLow, &fireLossHigh, &attackerLossLow, &attackerLossHigh, &defenderLossLow, &defenderLossHigh}) {
            *loss = percentOf(*loss, 1000);
        }
    }
    return true;
}

int ParameterData::fireLoss(int value, int modifier, Side side, int lossAdjustment) const {
    return drawLoss(value, modifier, narrowLossRange(side, lossAdjustment, {fireLossLow, fireLossHigh}));
}

int ParameterData::assaultAttackerLoss(int value, int modifier, Side side, int lossAdjustment) const {
    return drawLoss(value, modifier, narrowLossRange(side, lossAdjustment, {attackerLossLow, attackerLossHigh}));
}

int ParameterData::assaultDefenderLoss(int value, int modifier, Side side, int lossAdjustment) const {
    return drawLoss(value, modifier, narrowLossRange(side, lossAdjustment, {defenderLossLow, defenderLossHigh}));
}

// For a range of 10 to 50 and an adjustment of 25 the cut is 10: side 0 gets 10 to 40, side 1 gets
// 20 to 50. With -25 the sides swap.
LossRange ParameterData::narrowLossRange(Side side, int adjustment, LossRange range) {
    const int cut = percentOf(range.high - range.low, std::abs(adjustment));
    const Side loweredSide = adjustment > 0 ? 0 : 1;
    return side == loweredSide ? LossRange{range.low, range.high - cut} : LossRange{range.low + cut, range.high};
}

int ParameterData::drawLoss(int value, int modifier, LossRange range) {
    const double factor = modifiedPercent(modifier) * 0.01;
    const double lowLoss = range.low * 0.001 * value * factor;
    const double highLoss = range.high * 0.001 * value * factor;
    const double loss = lowLoss + randomUniform() * (highLoss - lowLoss);

    // The fraction is the chance of one more.
    const int whole = static_cast<int>(loss);
    return randomUniform() < loss - whole ? whole + 1 : whole;
}

bool ParameterData::contestRoll(int value, int modifier) const {
    // An effect equal to `rubbleFireValue` succeeds half the time; half as much effect, one time
    // in three. More fire raises the chance but never makes it certain.
    const double effect = static_cast<double>(modifiedPercent(modifier)) * value * 0.01;
    return randomUniform() < effect / (effect + rubbleFireValue);
}

int ParameterData::levelPercent(int level) const {
    // Visibility beyond the table has no limitation left and gives 100; below 1 hex it gives 0.
    if (level < 1) return 0;
    return level <= std::ssize(airLimitation) ? airLimitation[level - 1] : 100;
}

}  // namespace dunmarch
