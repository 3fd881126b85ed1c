/*
 * Plays the sounds, map animations and clips that go with events of the battle. The show functions
 * pair a sound with an animation, and the battle's sound effects pass through playSoundFile, where
 * the sound option or suspended drawing silences them. Background sound runs apart from this, with
 * its own option and folder, and its voice is remembered so that it can be stopped. The clips at
 * the end run as modal dialogs over a full-screen backdrop.
 */
#include "model/base/data_file.h"
#include "platform/media/media_dialogs.h"
#include "platform/message_box.h"
#include "platform/pause.h"
#include "shell/main_frame_base.h"

namespace dunmarch {
namespace {

constexpr int coverMilliseconds = 2000;

/// A recon unit that is better against armour sounds like an anti-tank gun.
UnitType weaponTypeOf(const OobUnit& unit) {
    return unit.is(UnitType::Recon) && unit.softAttack < unit.hardAttack ? UnitType::AntiTank : unit.unitType;
}

}  // namespace

// --- Sounds

void MainFrameBase::playSoundFile(std::string_view name) {
    if (options.soundEffects && !mapView->drawingSuspended) soundWindow.play(joinPath(soundFolder, name));
}

int MainFrameBase::pickSoundVariant(SoundKind kind, int count) {
    // The product is cut to a whole number: a draw of 0.6 with 4 variants gives 2.4 and so variant
    // 2. Variants count from 0, and `count` itself is not reached while next() stays below 1.
    return static_cast<int>(soundChoosers[kind].next() * count);
}

void MainFrameBase::playWeaponSound(UnitType type, WeaponSound sound) {
    // The type is checked before it indexes weaponCounts; one that is out of range or has no files
    // stays silent. Type 3 with variant 1 plays "3Weapon1.wav" on firing and "3Explosion1.wav" on
    // impact, so one count serves both sets.
    const int count = isBelow(type, unitTypeCount) ? soundFiles.weaponCounts[type] : 0;
    if (count == 0) return;
    playSoundFile(formatText(sound == WeaponSound::Firing ? "%dWeapon%d.wav" : "%dExplosion%d.wav", toInt(type),
                             pickSoundVariant(SoundKind::Weapon, count)));
}

void MainFrameBase::playMineSound() {
    const int count = soundFiles.mineCount;
    playSoundFile(count > 0 ? formatText("Mine%d.wav", pickSoundVariant(SoundKind::Mine, count)) : "Mine.wav");
}

void MainFrameBase::playBombSound(bool carpet) {
    playSoundFile(carpet ? "Carpet.wav" : "Bomb.wav");
}

void MainFrameBase::playInterceptionSound(bool byFighters) {
    playSoundFile(byFighters ? "Interception.wav" : "SAM.wav");
}

void MainFrameBase::playAircraftSound(const HexUnit& aircraft) {
    const bool jet = aircraft.has(Capability::JetAircraft);
    if (aircraft.is(UnitType::Bomber, UnitType::HeavyBomber)) {
        playSoundFile(jet ? "JetBomber.wav" : "Bomber.wav");
    } else if (aircraft.is(UnitType::ReconAircraft)) {
        playSoundFile(jet ? "JetAirRecon.wav" : "AirRecon.wav");
    } else {
        playSoundFile(jet ? "JetFighter.wav" : "Fighter.wav");
    }
}

void MainFrameBase::playAssaultSound() {
    if (soundFiles.assaultCount == 0) return;
    playSoundFile(formatText("assault%d.wav", pickSoundVariant(SoundKind::Assault, soundFiles.assaultCount)));
}

void MainFrameBase::playLandingSound(PlacementFlags flags) {
    // The first flag that matches decides, so Para together with Heli sounds like Para. With none
    // of the four there is no sound.
    if (flags.has(PlacementFlag::Para)) {
        playSoundFile("Airborne.wav");
    } else if (flags.has(PlacementFlag::Glider)) {
        playSoundFile("Glider.wav");
    } else if (flags.has(PlacementFlag::Amphib)) {
        playSoundFile("Amphibious.wav");
    } else if (flags.has(PlacementFlag::Heli)) {
        playSoundFile("Helicopter.wav");
    }
}

void MainFrameBase::playBackgroundSound() {
    if (soundFiles.backgroundCount == 0) return;
    playBackgroundFile(formatText("backg%d.wav", pickSoundVariant(SoundKind::Background, soundFiles.backgroundCount)));
}

void MainFrameBase::playBackgroundFile(std::string_view name) {
    if (!options.backgroundSound) return;
    // The old clip is stopped first, because backgroundVoice is about to be overwritten and would
    // no longer lead to it. The handler passed along is playBackgroundSound, which picks a fresh
    // variant and comes back here, where the option is tested again.
    stopBackgroundSound();
    backgroundVoice = soundWindow.play(joinPath(backgroundFolder, name), {this, &MainFrameBase::playBackgroundSound});
}

void MainFrameBase::stopBackgroundSound() {
    soundWindow.stop(backgroundVoice);
}

// --- Fire and explosions

void MainFrameBase::showFire(const HexUnit& firer, HexCoord from, HexCoord target) {
    if (mapView->drawingSuspended) return;
    const UnitType weapon = weaponTypeOf(*firer.unit);
    mapView->showActionMarkers();
    playWeaponSound(weapon, WeaponSound::Firing);
    // The shot is animated when sound effects are on or the view is 3D. A silent 2D map waits for
    // the report delay instead, if there is one, and the impact follows either way.
    if (options.soundEffects || mapView->is3D()) {
        mapView->animateFire(firer, from, target);
    } else if (reportContext.delay > 0) {
        animationPause(reportContext.delay);
    }
    playWeaponSound(weapon, WeaponSound::Impact);
    mapView->animateImpact(firer, target);
}

void MainFrameBase::showFireAtHelicopter(const HexUnit& firer, HexCoord from, HexCoord target) {
    if (mapView->drawingSuspended) return;
    mapView->showActionMarkers();
    // The sound is that of anti-aircraft fire whatever the firer is, and unlike showFire no impact
    // follows.
    playWeaponSound(UnitType::AntiAircraft, WeaponSound::Firing);
    if (options.soundEffects || mapView->is3D()) mapView->animateFire(firer, from, target);
}

void MainFrameBase::showFireFromStack(HexCoord from, int position, HexCoord target) {
    // The selection is checked first, since the result of unitAt is dereferenced at once. An
    // invalid position shows nothing.
    if (gameState.isValidSelection(from, {position})) showFire(*gameState.stackAt(from).unitAt(position), from, target);
}

void MainFrameBase::showFireAtHelicopterFromStack(HexCoord from, int position, HexCoord target) {
    if (!gameState.isValidSelection(from, {position})) return;
    showFireAtHelicopter(*gameState.stackAt(from).unitAt(position), from, target);
}

void MainFrameBase::showAssaultEffects(HexCoord hex) {
    playAssaultSound();
    if (showsBlasts()) mapView->animateAssaultBlast(hex);
}

void MainFrameBase::showMineEffects(HexCoord hex, HexDirection hexside) {
    // A hexside is enough to go on even when the hex has no mines. The sound is played for an
    // unrevealed hex too, but the blast is drawn only on a revealed one.
    if (!gameState.testHexFlag(hex, anyMines) && hexside == HexDirection::None) return;
    playMineSound();
    if (showsBlasts() && gameState.isHexRevealed(hex)) mapView->animateMineBlast(hex, hexside);
}

void MainFrameBase::showBombingEffects(HexCoord hex, bool carpet) {
    playBombSound(carpet);
    if (showsBlasts()) mapView->animateBombBlast(hex);
}

// --- Clips

void MainFrameBase::playIntroduction() {
    BackdropDialog backdrop;
    backdrop.showFullScreen();
    VideoDialog(&backdrop, joinPath(videoFolder, "intro.avi")).runModal();
    // This sound goes to the dialog and not through playSoundFile, so the option has to be tested
    // here.
    const char* sound = options.soundEffects ? "Media/cover.wav" : "";
    PictureDialog(&backdrop, sound, "cover.bmp", soundWindow, coverMilliseconds).runModal();
    raise();
}

void MainFrameBase::playNuclearTermination() {
    stopBackgroundSound();
    showMessage(this, "Nuclear Scenario Termination Option invoked", "Nuclear War");

    BackdropDialog backdrop;
    backdrop.showFullScreen();
    const HeapString clip = joinPath("Media", "nuclear.avi");
    // A clip in "Media" takes precedence; the installed video folder serves when none is found
    // there.
    VideoDialog(&backdrop, findDataFile(clip) ? clip : joinPath(videoFolder, "nuclear.avi")).runModal();
    raise();
}

}  // namespace dunmarch
