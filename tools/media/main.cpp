// Makes the game's sounds, its full-screen and phase pictures, and its two video clips.

#include "common/sheet.h"
#include "media/media.h"
#include "model/base/startup_settings.h"

int main(int argc, char** argv) {
    using namespace dunmarch::art;
    return runGenerator(argc, argv, [](const QString&) {
        dunmarch::applyStartupSettings();  // The pictures name the sides.
        writeWeaponSounds();
        writeEventSounds();
        writeBackgroundSounds();
        writeMusic();
        writePosters();
        writePhaseSheet();
        writeClips();
    });
}
