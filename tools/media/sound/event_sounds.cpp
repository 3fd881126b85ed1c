#include "media/media.h"
#include "media/sound/battle_noises.h"

namespace dunmarch::art {
namespace {

constexpr int variantCount = 3;
constexpr double blastLoudness = -18;
constexpr double vehicleLoudness = -22;

/// The pitch of something that passes by in the middle of `seconds`: higher as it comes, lower as it goes.
Curve passingPitch(double pitch, double seconds) {
    return [=](double time) { return pitch * (1 - 0.13 * std::tanh(7 * (time / seconds - 0.45))); };
}

Curve passingLevel(double seconds) {
    return swell(0.45 * seconds, seconds);
}

Sound propellerPass(double seconds, double pitch, int engines, Dice& dice) {
    Sound sound;
    // Engines never run quite in step, which gives a large aircraft its throb.
    for (int i = 0; i < engines; ++i) sound.add(engine(seconds, passingPitch(pitch * (1 + 0.022 * i), seconds), dice));
    return sound.shape(passingLevel(seconds)).normalize();
}

Sound jetPass(double seconds, double pitch, Dice& dice) {
    Sound roar = Sound::noise(seconds, dice).lowPass(glide(2 * pitch, pitch / 4, seconds / 2)).normalize();
    const Sound whine = Sound::noise(seconds, dice).bandPass(passingPitch(1.5 * pitch, seconds), 25).normalize();
    return roar.add(whine, 0, 0.25).shape(passingLevel(seconds)).normalize();
}

Sound assault(Dice& dice) {
    Sound sound = volley(0.16, {11, 0.11, 0.9}, dice);
    for (const double start : {0.1, 0.65}) {
        const double delay = dice.between(0, 0.25);
        sound.add(volley(0.06, {5, 0.065, 0}, dice), start + delay, 0.6);
        sound.add(blast(0.2, dice), start + 2 * delay, 0.9);
    }
    return sound.reverberate(0.14, 0.9);
}

Sound mine(double size, Dice& dice) {
    return clang(900)
        .shape(strike(0.001, 0.015))
        .shape(steady(0.25))
        .add(blast(size, dice), 0.11)
        .reverberate(0.1, 0.8);
}

Sound bombs(const Rhythm& rhythm, Dice& dice) {
    constexpr double fall = 0.35;
    Sound whistle = Sound::noise(fall + 0.05, dice).bandPass(glide(1400, 500, 0.5), 30).normalize();
    whistle.shape(swell(fall - 0.05, fall + 0.05)).shape(steady(0.2));
    return whistle.add(barrage(0.9, rhythm, dice), fall).reverberate(0.12, 1);
}

Sound interception(Dice& dice) {
    Sound sound = jetPass(1.9, 950, dice);
    for (const double start : {0.5, 1.05}) sound.add(volley(0.24, {8, 0.045, 0}, dice), start, 0.9);
    return sound;
}

Sound missile(Dice& dice) {
    Sound sound = rocket(1.3, dice);
    return sound.add(blast(0.3, dice), 1.15, 0.6).reverberate(0.14, 0.9);
}

Sound parachuteDrop(Dice& dice) {
    const Sound canopies = repeat({5, 0.24, 0.4}, dice, [&] {
        return Sound::noise(0.3, dice).bandPass(glide(700, 220, 0.06), 1).shape(strike(0.03, 0.045));
    });
    return propellerPass(2.2, 70, 2, dice).add(canopies, 0.9, 0.9);
}

Sound gliderLanding(Dice& dice) {
    const Sound skid = repeat({9, 0.06, 0.6}, dice, [&] { return thud(dice).lowPass(steady(500)); });
    return wind(1.8, 700, dice).shape(swell(1, 1.8)).add(skid, 1.25, 0.7);
}

Sound beachLanding(Dice& dice) {
    const Sound surf = wind(1.6, 1100, dice).shape(swell(0.4, 1.6));
    return engine(1.6, glide(58, 36, 1), dice).shape(swell(0.4, 1.6)).add(surf, 0.7, 1.2).add(clang(150), 1.3, 0.4);
}

Sound helicopter(Dice& dice) {
    constexpr double seconds = 2.2;
    constexpr double bladeInterval = 0.088;
    const Sound turbine = Sound::tone(seconds, passingPitch(620, seconds), {1, 0.3});
    return repeat({25, bladeInterval, 0}, dice, [&] { return report(0.12, dice).lowPass(steady(650)); })
        .add(turbine, 0, 0.02)
        .shape(passingLevel(seconds));
}

}  // namespace

void writeEventSounds() {
    Dice dice(100);
    for (int variant = 0; variant < variantCount; ++variant) {
        assault(dice).save(QString("Assault%1").arg(variant), blastLoudness - 2);
        mine(0.4 + 0.12 * variant, dice).save(QString("Mine%1").arg(variant), blastLoudness);
    }
    mine(0.5, dice).save("Mine", blastLoudness);
    bombs({2, 0.18, 0.2}, dice).save("Bomb", blastLoudness);
    bombs({8, 0.17, 0.5}, dice).save("Carpet", blastLoudness);
    interception(dice).save("Interception", vehicleLoudness);
    missile(dice).save("SAM", vehicleLoudness);

    propellerPass(1.7, 122, 1, dice).save("Fighter", vehicleLoudness);
    propellerPass(2.3, 66, 4, dice).save("Bomber", vehicleLoudness);
    propellerPass(1.9, 92, 1, dice).save("AirRecon", vehicleLoudness - 3);
    jetPass(1.6, 1000, dice).save("JetFighter", vehicleLoudness);
    jetPass(2.3, 520, dice).save("JetBomber", vehicleLoudness);
    jetPass(1.9, 1300, dice).save("JetAirRecon", vehicleLoudness - 3);

    parachuteDrop(dice).save("Airborne", vehicleLoudness);
    gliderLanding(dice).save("Glider", vehicleLoudness - 2);
    beachLanding(dice).save("Amphibious", vehicleLoudness);
    helicopter(dice).save("Helicopter", vehicleLoudness);
}

}  // namespace dunmarch::art
