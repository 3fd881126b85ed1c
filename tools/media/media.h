#pragma once

// The jobs of the media generator. Each writes its files relative to the game folder.

namespace dunmarch::art {

/// "Media/<type>Weapon<n>.wav" and "Media/<type>Explosion<n>.wav".
void writeWeaponSounds();
/// Assaults, mines, bombs, aircraft and landings.
void writeEventSounds();
/// "Media/Backg<n>.wav".
void writeBackgroundSounds();
/// The tunes that go with the cover and the victory pictures.
void writeMusic();

/// The cover and the three victory pictures.
void writePosters();
/// "phasebox.bmp".
void writePhaseSheet();
/// "Media/intro.avi" and "Media/nuclear.avi".
void writeClips();

}  // namespace dunmarch::art
