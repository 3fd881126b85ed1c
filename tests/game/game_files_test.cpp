/*
 * Gathers the names of pictures, sounds and data files that the code asks for, and checks that
 * they can be found and, for pictures and sounds, decoded. Names are collected into a vector first
 * and handed to a helper that returns the failures, so one run reports the whole list of bad files
 * instead of stopping at the first. The plain tests begin by constructing a GameFolder; the help
 * tests get theirs from the window fixture. The help tests then open the viewer through the menu
 * commands and judge it by its notice label, which stays hidden while a page or heading is found.
 */
#include <QImage>
#include <QLabel>
#include <QTextBlock>
#include <QTextBrowser>
#include <fstream>

#include "frame_fixture.h"
#include "mapview/panel/unit_picture_cache.h"
#include "mapview/terrain/terrain_sheets.h"
#include "mapview/units/symbol_sheets.h"
#include "model/base/data_file.h"
#include "platform/media/wave_file.h"
#include "shell/frame/sound_file_set.h"

// The files that the code names must be in the built game folder, under the names by which the game looks them up.

namespace dunmarch {
namespace {

using testing::IsEmpty;

/// The names among `names` that the game cannot read as pictures.
std::vector<std::string> unreadablePictures(const std::vector<std::string>& names) {
    std::vector<std::string> unreadable;
    for (const std::string& name : names) {
        const auto found = findDataFile(name);
        // A missing file and a file that QImage cannot decode count alike. The check of `found`
        // must come first, because the path is read through it.
        if (!found || QImage(QString::fromStdString(found->string())).isNull()) unreadable.push_back(name);
    }
    return unreadable;
}

// Returns the names that fail to open or whose format is not playable. The format is asked for
// only after a successful open, and a new WaveFile serves for each name, so nothing carries over
// from the file before.
std::vector<std::string> unreadableSounds(const std::vector<std::string>& names) {
    std::vector<std::string> unreadable;
    for (const std::string& name : names) {
        WaveFile file;
        if (file.open(name) != WaveResult::Success || !file.format().isPlayable()) unreadable.push_back(name);
    }
    return unreadable;
}

TEST(GameFiles, EveryArtSheetOfTheMapAndThePanelIsThere) {
    const GameFolder folder;
    std::vector<std::string> names;
    for (const TerrainSheet sheet : allTerrainSheets) {
        for (const ArtScale scale : allArtScales) {
            for (const GroundCondition ground : allGroundConditions) {
                // One name for each combination of sheet, scale and ground. Should two
                // combinations share a file, it is merely read twice.
                names.push_back(mapArtFolder + terrainSheetFile(sheet, scale, ground));
            }
        }
    }
    const std::vector<std::string> generalSheets{
        symbols2DLargeFile,   symbols2DSmallFile,  symbols3DFiles.full, symbols3DFiles.half, counters3DFiles.full,
        counters3DFiles.half, explosionFiles.full, explosionFiles.half, firingFiles.full,    firingFiles.half};
    for (const std::string& sheet : generalSheets) names.push_back(mapArtFolder + sheet);

    // Several names stand in both lists: the large 2D symbols, for example, must lie in the map
    // art folder and again in the folder of each nation, which is named by its token.
    const std::vector<std::string> nationSheets{"Flag.bmp",          "Unitbox.bmp",       symbols2DLargeFile,
                                                symbols3DFiles.full, symbols3DFiles.half, counters3DFiles.full,
                                                counters3DFiles.half};
    for (const Nationality nation : allNationalities) {
        for (const std::string& sheet : nationSheets) names.push_back(joinText(nationalityToken(nation), "/", sheet));
    }

    for (const char* panel : {"TerrainH", "TerrainV", "BlankboxH", "BlankboxV", "Unitname", "Unknown"}) {
        names.push_back(joinText("Info/", panel, ".bmp"));
    }
    for (const char* direction : {"Up", "Down", "Left", "Right"}) {
        // Gives twelve names, from Info/ShiftUpU.bmp to Info/ShiftRightX.bmp.
        for (const char look : {'U', 'D', 'X'}) names.push_back(joinText("Info/Shift", direction, look, ".bmp"));
    }
    for (const char* picture : {"phasebox.bmp", "cover.bmp", "avictory.bmp", "nvictory.bmp", "xvictory.bmp"}) {
        names.emplace_back(picture);
    }
    EXPECT_THAT(unreadablePictures(names), IsEmpty());
}

TEST(GameFiles, EveryUnitOfTheStarterBattlesHasItsPicture) {
    const GameFolder folder;
    for (const char* battle : {"01_Orchard_Road.oob", "02_Sarn_Crossing.oob", "03_Amber_Coast.oob"}) {
        SCOPED_TRACE(battle);
        OrderOfBattle orderOfBattle;
        std::ifstream in = openDataFile(battle);
        // A failed assertion leaves the whole test, so the battles after an unreadable one are not
        // looked at.
        ASSERT_TRUE(orderOfBattle.read(in));
        // A new cache for each battle, so that a lookup answers for the units added from this
        // battle alone.
        UnitPictureCache pictures;
        std::vector<std::string> without;
        for (const OobEntry* entry : orderOfBattle.allEntries()) {
            const auto* unit = dynamic_cast<const OobUnit*>(entry);
            // The order of battle also lists entries that are not units; the cast gives null for
            // them.
            if (unit == nullptr) continue;
            pictures.add(*unit);
            if (pictures.lookup(*unit) == nullptr) without.push_back(unitPictureName(*unit));
        }
        EXPECT_THAT(without, IsEmpty());
    }
}

TEST(GameFiles, EverySoundAndClipIsThere) {
    const GameFolder folder;
    // As the frame finds them, with the folders' default.
    const SoundFileSet variants("Media", "Media");
    // Without at least one variant the loop below would add no names for that type, and its
    // missing sounds would go unnoticed.
    for (const UnitType type : allUnitTypes) EXPECT_GT(variants.weaponCounts[type], 0) << toInt(type);
    EXPECT_GT(variants.assaultCount, 0);
    EXPECT_GT(variants.mineCount, 0);
    EXPECT_GT(variants.backgroundCount, 0);

    std::vector<std::string> names;
    for (const UnitType type : allUnitTypes) {
        // Variants count from 0, and the weapon count covers both sounds. A type numbered 3 with
        // two variants gives Media/3Weapon0.wav, Media/3Explosion0.wav and the same pair ending in
        // 1.
        for (int variant = 0; variant < variants.weaponCounts[type]; ++variant) {
            for (const char* sound : {"Weapon", "Explosion"}) {
                names.push_back(joinText("Media/", toInt(type), sound, variant, ".wav"));
            }
        }
    }
    for (const char* sound : {"Mine", "Bomb", "Carpet", "Interception", "SAM", "Bomber", "JetBomber", "AirRecon",
                              "JetAirRecon", "Fighter", "JetFighter", "Airborne", "Glider", "Amphibious", "Helicopter",
                              "avictory", "nvictory", "xvictory", "cover"}) {
        names.push_back(joinText("Media/", sound, ".wav"));
    }
    EXPECT_THAT(unreadableSounds(names), IsEmpty());

    // Clips and data files are merely looked up, not opened or decoded.
    for (const char* clip : {"Media/intro.avi", "Media/nuclear.avi"}) EXPECT_TRUE(findDataFile(clip)) << clip;
    for (const char* data : {"Weather.dat", "main.ai", "obedit.hlp"}) EXPECT_TRUE(findDataFile(data)) << data;
}

// Adds nothing to the fixture; it gives the help tests a suite name of their own.
class HelpFiles : public FrameFixture {};

TEST_F(HelpFiles, EachCommandOfTheHelpMenuOpensItsFile) {
    for (const Command command : {Command::GeneralHelp, Command::UsersManual, Command::CampaignNotes}) {
        SCOPED_TRACE(toInt(command));
        run(command);
        const auto& viewer = child<QDialog>(frame, "HelpViewer");
        EXPECT_TRUE(child<QLabel>(viewer, "notice").isHidden()) << toBytes(child<QLabel>(viewer, "notice").text());
        EXPECT_NE(viewer.windowTitle(), "Help");
        // The viewer is found by its name among the children of the frame. Deleting it makes sure
        // that the next round finds the viewer of its own command.
        delete &viewer;
    }
}

TEST_F(HelpFiles, EveryLinkOfTheHelpFindsItsHeading) {
    run(Command::GeneralHelp);
    auto& viewer = child<QDialog>(frame, "HelpViewer");
    auto& page = child<QTextBrowser>(viewer, "page");
    std::vector<QString> links;
    for (QTextBlock block = page.document()->begin(); block.isValid(); block = block.next()) {
        // A link is a property of the character format, so the fragments of each block have to be
        // searched. A link split over several fragments is listed more than once, which does no
        // harm.
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QString link = fragment.fragment().charFormat().anchorHref();
            if (!link.isEmpty()) links.push_back(link);
        }
    }
    // Guards the loop below, which would pass without checking anything if no links were
    // collected.
    EXPECT_GT(links.size(), 20U);
    for (const QString& link : links) {
        SCOPED_TRACE(toBytes(link));
        // Emits the signal of a click directly, so the link need not be scrolled into view.
        page.anchorClicked(QUrl(link));
        EXPECT_TRUE(child<QLabel>(viewer, "notice").isHidden());
    }
}

}  // namespace
}  // namespace dunmarch
