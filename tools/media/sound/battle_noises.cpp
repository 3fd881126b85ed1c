#include "media/sound/battle_noises.h"

namespace dunmarch::art {
namespace {

/// After so many time constants a struck sound is inaudible.
constexpr double decaysToSilence = 6;

/// Goes from `small` to `large` by equal ratios, as pitches and durations are heard.
double bySize(double size, double small, double large) {
    return small * std::pow(large / small, size);
}

Sound noiseBurst(const Curve& cutoff, double attack, double decay, Dice& dice) {
    return Sound::noise(attack + decaysToSilence * decay, dice)
        .lowPass(cutoff)
        .shape(strike(attack, decay))
        .normalize();
}

Sound thump(double pitch, double decay) {
    return Sound::tone(decaysToSilence * decay, glide(2 * pitch, pitch, decay / 3), {1, 0.35, 0.12})
        .shape(strike(0.003, decay));
}

}  // namespace

Sound report(double size, Dice& dice) {
    const double tuning = dice.between(0.92, 1.08);
    const double decay = bySize(size, 0.018, 0.26);
    const Curve cutoff = glide(tuning * bySize(size, 3400, 1700), bySize(size, 1300, 280), decay / 2);
    return noiseBurst(cutoff, 0.002, decay, dice)
        .add(thump(tuning * bySize(size, 210, 52), 0.6 * decay), 0, 0.3)
        .normalize();
}

Sound blast(double size, Dice& dice) {
    const double decay = bySize(size, 0.08, 0.38);
    const Curve cutoff = glide(bySize(size, 1900, 1200), bySize(size, 520, 230), decay / 2);
    Sound sound = noiseBurst(cutoff, 0.012, decay, dice);
    sound.shape([](double time) { return 0.6 + 0.4 * wander(1, 28 * time); });
    sound.add(thump(bySize(size, 95, 48), 0.6 * decay), 0, 0.25);
    for (int clod = 0; clod < 14; ++clod) {
        const double fall = dice.between(1, 3.5);
        sound.add(thud(dice), fall * decay, 0.08 / fall);
    }
    return sound.normalize();
}

Sound thud(Dice& dice) {
    const double pitch = dice.between(450, 1100);
    return Sound::noise(0.1, dice).bandPass(glide(pitch, pitch / 2, 0.03), 1.5).shape(strike(0.002, 0.016)).normalize();
}

Sound clang(double pitch) {
    Sound sound;
    for (const double partial : {1.0, 1.59, 2.14, 2.65, 3.5}) {
        sound.add(Sound::tone(0.7, steady(pitch * partial)).shape(strike(0.002, 0.12 / partial)), 0, 1 / partial);
    }
    return sound.normalize();
}

Sound rocket(double seconds, Dice& dice) {
    return Sound::noise(seconds, dice)
        .bandPass([=](double time) { return 380 + 1000 * swell(0.2 * seconds, 1.2 * seconds)(time); }, 2)
        .lowPass(steady(2400))
        .shape(swell(0.12 * seconds, seconds))
        .normalize()
        .add(thump(90, 0.05), 0, 0.4)
        .normalize();
}

Sound wind(double seconds, double pitch, Dice& dice) {
    const double start = dice.between(0, 1000);
    const Curve gust = [=](double time) { return 0.7 * wander(2, start + time / 2.5) + 0.3 * wander(3, start + time); };
    return Sound::noise(seconds, dice)
        .bandPass([&](double time) { return pitch * (0.6 + 0.8 * gust(time)); }, 1.3)
        .lowPass(steady(3 * pitch))
        .shape([&](double time) { return 0.3 + gust(time); })
        .normalize();
}

Sound engine(double seconds, const Curve& pitch, Dice& dice) {
    const Curve uneven = [&](double time) { return pitch(time) * (0.99 + 0.02 * wander(4, 14 * time)); };
    return Sound::tone(seconds, uneven, {0.7, 1, 0.7, 0.6, 0.4, 0.3, 0.2, 0.15, 0.1})
        .normalize()
        .add(Sound::noise(seconds, dice).lowPass(steady(900)).normalize(), 0, 0.5)
        .normalize();
}

Sound repeat(const Rhythm& rhythm, Dice& dice, const std::function<Sound()>& make) {
    Sound sound;
    double time = 0;
    for (int beat = 0; beat < rhythm.count; ++beat) {
        const double gain = dice.between(0.9 - rhythm.raggedness / 2, 1);
        sound.add(make(), time, gain);
        time += rhythm.interval * (1 + rhythm.raggedness * dice.between(-1, 1));
    }
    return sound.normalize();
}

Sound volley(double size, const Rhythm& rhythm, Dice& dice) {
    return repeat(rhythm, dice, [&] { return report(size, dice); });
}

Sound barrage(double size, const Rhythm& rhythm, Dice& dice) {
    return repeat(rhythm, dice, [&] { return blast(size, dice); });
}

}  // namespace dunmarch::art
