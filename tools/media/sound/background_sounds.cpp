#include <array>

#include "media/media.h"
#include "media/sound/battle_noises.h"

namespace dunmarch::art {
namespace {

constexpr double clipSeconds = 20;
/// Far below the effects: these play for hours.
constexpr double loudness = -36;

Sound farAway(Sound sound, double cutoff) {
    return sound.lowPass(steady(cutoff)).reverberate(0.4, 2).normalize();
}

Sound distantGuns(Dice& dice) {
    return farAway(barrage(0.95, {7, 2, 0.8}, dice), 260);
}

Sound distantSkirmish(Dice& dice) {
    return farAway(repeat({4, 3.6, 0.4}, dice, [&] { return volley(0.2, {6, 0.12, 0.6}, dice); }), 600);
}

Sound distantConvoy(Dice& dice) {
    constexpr double seconds = 15;
    const Curve gears = [](double time) { return 42 + 14 * wander(5, time / 2); };
    return farAway(engine(seconds, gears, dice), 300).shape(swell(seconds / 2, seconds)).shape(steady(0.6));
}

Sound birdCall(Dice& dice) {
    const double pitch = dice.between(1700, 2300);
    return repeat({3, 0.15, 0.25}, dice,
                  [&] { return Sound::tone(0.1, glide(1.25 * pitch, pitch, 0.03)).shape(swell(0.03, 0.1)); });
}

Sound birds(Dice& dice) {
    return repeat({5, 2.9, 0.6}, dice, [&] { return birdCall(dice); }).reverberate(0.2, 1).shape(steady(0.1));
}

}  // namespace

// Every clip is a breeze with something heard through it. They rise from and sink to silence, so any may follow any.
void writeBackgroundSounds() {
    constexpr std::array scenes{distantGuns, birds, distantSkirmish, distantConvoy};
    Dice dice(200);
    for (int number = 0; const auto scene : scenes) {
        Sound clip = wind(clipSeconds, 300 + 40 * number, dice).shape(steady(0.6));
        clip.add(scene(dice), 2.5);
        clip.shape([](double time) { return ease(0, 2, time) * ease(clipSeconds, clipSeconds - 2, time); });
        clip.save(QString("Backg%1").arg(number++), loudness);
    }
}

}  // namespace dunmarch::art
