/*
 * Makes the firing and impact sounds of every unit type from one table. Each row picks a kind of
 * launcher and impact, and its size and rhythm set how heavy the sounds are and how often they
 * repeat. For each variant, one series of dice feeds first the firing and then the impact, so the
 * files come out the same on every run. Both sounds then get an echo and are saved under the
 * number of the type and the variant.
 */
#include <array>

#include "media/media.h"
#include "media/sound/battle_noises.h"
#include "model/oob/unit_kinds.h"

namespace dunmarch::art {
namespace {

/// The game counts only the weapon files and expects as many explosion files.
constexpr int variantCount = 2;

enum class Launcher { Barrel, Tube, Rocket };
enum class Impact { Bullets, Shells, Armor, Flak };

// The size feeds the synthesis of the shot, the strength of shell, flak and armor hits, and the
// loudness of both files.
struct Weapon {
    UnitType type;
    Launcher launcher;
    /// From 0 (a pistol) to 1 (a battleship's gun).
    double size;
    // Times the shots, and its count also sets how many bullets or shells strike.
    Rhythm rhythm;
    Impact impact;
};

// Any unit may be given an attack value in the editor, so every type has a voice.
constexpr auto weapons = std::to_array<Weapon>({
    {UnitType::Headquarters, Launcher::Barrel, 0.0, {3, 0.2, 0.4}, Impact::Bullets},
    {UnitType::Infantry, Launcher::Barrel, 0.18, {7, 0.11, 0.8}, Impact::Bullets},
    {UnitType::Armor, Launcher::Barrel, 0.66, {}, Impact::Armor},
    {UnitType::Artillery, Launcher::Barrel, 0.76, {2, 0.3, 0.2}, Impact::Shells},
    {UnitType::HeavyArtillery, Launcher::Barrel, 0.94, {}, Impact::Shells},
    {UnitType::Rocket, Launcher::Rocket, 0.45, {4, 0.2, 0.1}, Impact::Shells},
    {UnitType::AntiTank, Launcher::Barrel, 0.5, {}, Impact::Armor},
    {UnitType::Engineer, Launcher::Barrel, 0.26, {4, 0.17, 0.7}, Impact::Shells},
    {UnitType::Recon, Launcher::Barrel, 0.28, {4, 0.11, 0}, Impact::Bullets},
    {UnitType::AntiAircraft, Launcher::Barrel, 0.4, {5, 0.17, 0}, Impact::Flak},
    {UnitType::HeavyAntiAircraft, Launcher::Barrel, 0.6, {2, 0.4, 0}, Impact::Flak},
    {UnitType::HeavyWeapons, Launcher::Barrel, 0.33, {6, 0.13, 0.05}, Impact::Shells},
    {UnitType::Mortar, Launcher::Tube, 0.42, {2, 0.33, 0.2}, Impact::Shells},
    {UnitType::MachineGun, Launcher::Barrel, 0.15, {11, 0.072, 0}, Impact::Bullets},
    {UnitType::Paratroop, Launcher::Barrel, 0.1, {9, 0.085, 0.6}, Impact::Bullets},
    {UnitType::Commando, Launcher::Barrel, 0.03, {6, 0.06, 0.1}, Impact::Bullets},
    {UnitType::Fighter, Launcher::Barrel, 0.24, {14, 0.045, 0}, Impact::Bullets},
    {UnitType::Bomber, Launcher::Rocket, 0.7, {2, 0.16, 0}, Impact::Shells},
    {UnitType::HeavyBomber, Launcher::Rocket, 0.9, {3, 0.22, 0.2}, Impact::Shells},
    {UnitType::ReconAircraft, Launcher::Barrel, 0.12, {8, 0.052, 0}, Impact::Bullets},
    {UnitType::Destroyer, Launcher::Barrel, 0.7, {3, 0.24, 0.1}, Impact::Shells},
    {UnitType::Battleship, Launcher::Barrel, 1.0, {3, 0.11, 0.3}, Impact::Shells},
    {UnitType::Supply, Launcher::Barrel, 0.18, {2, 0.3, 0.3}, Impact::Bullets},
    {UnitType::GuidedMissile, Launcher::Rocket, 0.8, {}, Impact::Armor},
});
// Compares the counts only, so a type that is entered twice could hide one that is left out.
static_assert(weapons.size() == unitTypeCount);

Sound oneShot(const Weapon& weapon, Dice& dice) {
    // The offset keeps small rockets from shrinking to nothing: 0.45 becomes 0.65 and 0.9 becomes
    // 1.1.
    if (weapon.launcher == Launcher::Rocket) return rocket(0.2 + weapon.size, dice);

    Sound shot = report(weapon.size, dice);
    // The ringing band climbs from 190 towards 330 Hz. It also changes the level, so the shot is
    // scaled back to a peak of 1.
    if (weapon.launcher == Launcher::Tube) shot.bandPass(glide(190, 330, 0.05), 5).normalize();
    return shot;
}

Sound firing(const Weapon& weapon, Dice& dice) {
    // The shot is handed over as a function, so that every call draws new numbers and gives a
    // slightly different shot.
    return repeat(weapon.rhythm, dice, [&] { return oneShot(weapon, dice); });
}

Sound impact(const Weapon& weapon, Dice& dice) {
    // At most three shells are heard to fall, however many were fired: a rhythm of 6 gives 3, one
    // of 2 stays at 2.
    const Rhythm fall{std::min(weapon.rhythm.count, 3), 0.2, 0.5};
    switch (weapon.impact) {
        // One more hit than there were shots: 11 shots give 12 thuds.
        case Impact::Bullets: return repeat({weapon.rhythm.count + 1, 0.06, 0.7}, dice, [&] { return thud(dice); });
        case Impact::Shells: return barrage(weapon.size, fall, dice);
        // Flak bursts at a quarter of the gun's size, so 0.4 becomes 0.1.
        case Impact::Flak: return barrage(weapon.size / 4, fall, dice);
        case Impact::Armor: break;
    }
    // The plate gets a statement of its own because blast draws from the same dice, and the order
    // of the draws must be fixed.
    const Sound plate = clang(dice.between(310, 400));
    return blast(0.7 * weapon.size, dice).add(plate, 0, 0.5);
}

}  // namespace

void writeWeaponSounds() {
    for (const Weapon& weapon : weapons) {
        const int type = static_cast<int>(weapon.type);
        // The size moves the level evenly between the two ends: 0.5 gives -21 dB.
        const double loudness = std::lerp(-24, -18, weapon.size);
        for (int variant = 0; variant < variantCount; ++variant) {
            // Each pair of type and variant gets its own series: type 3 with variant 1 gives 3 * 2
            // + 1 = 7. Raising the number of variants therefore changes the existing sounds too.
            Dice dice(type * variantCount + variant);
            // The firing must stay ahead of the impact, which goes on with the dice where the
            // firing left them. A change to the number of draws in a shot alters the impact as
            // well.
            firing(weapon, dice).reverberate(0.14, 0.9).save(QString("%1Weapon%2").arg(type).arg(variant), loudness);
            impact(weapon, dice)
                .reverberate(0.1, 0.7)
                .save(QString("%1Explosion%2").arg(type).arg(variant), loudness - 1);
        }
    }
}

}  // namespace dunmarch::art
