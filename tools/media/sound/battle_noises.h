#pragma once

#include "media/sound/sound.h"

// The raw noises from which weapon, event and background sounds are mixed. Each peaks at 1.

namespace dunmarch::art {

/// The report of a barrel. `size` runs from 0 (a pistol) to 1 (a battleship's gun).
Sound report(double size, Dice& dice);
/// An explosion and its falling earth. `size` runs from 0 (a grenade) to 1 (a heavy bomb).
Sound blast(double size, Dice& dice);
/// A bullet striking the ground.
Sound thud(Dice& dice);
/// Struck armour plate.
Sound clang(double pitch);
/// A rocket motor that lights and flies off.
Sound rocket(double seconds, Dice& dice);
/// Gusting air, or with a high `pitch` rushing water.
Sound wind(double seconds, double pitch, Dice& dice);
/// A piston engine whose firing rate is `pitch`.
Sound engine(double seconds, const Curve& pitch, Dice& dice);

/// How often something is heard, and how regularly.
struct Rhythm {
    int count = 1;
    double interval = 0;
    /// 0 for a machine, towards 1 for men who fire at will.
    double raggedness = 0;
};

/// A fresh sound from `make` on every beat.
Sound repeat(const Rhythm& rhythm, Dice& dice, const std::function<Sound()>& make);
Sound volley(double size, const Rhythm& rhythm, Dice& dice);
Sound barrage(double size, const Rhythm& rhythm, Dice& dice);

}  // namespace dunmarch::art
