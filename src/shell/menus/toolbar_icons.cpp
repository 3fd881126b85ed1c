/*
 * Draws the toolbar pictures from simple shapes and finds the right one for a command. Each
 * drawing function paints on an IconPainter, using coordinates from 0 to 20 with the middle at
 * (10, 10), x to the right and y downwards. Shapes painted later cover earlier ones, so the order
 * of calls within a function is part of the picture. The table toolbarPictures pairs commands with
 * these functions, and toolbarIcon searches it and passes the match to IconPainter::makeIcon. The
 * drawing functions keep no state, so they can be combined, as the highlight buttons do with their
 * common background.
 */
#include "shell/menus/toolbar_icons.h"

#include <array>

#include "shell/document/icon_painter.h"

namespace dunmarch {
namespace {

using Icon = IconPainter;

/// The highlight buttons: a lit counter, on which each draws its own sign.
void drawLitCounter(Icon& icon) {
    // The box is given as left, top, width and height, so it runs from 1.5 to 18.5 both ways and
    // is centred on (10, 10). It fills most of the picture and must be painted before the sign, or
    // it would cover it.
    icon.box({1.5, 1.5, 17, 17}, Icon::gold);
}

// Paints no background of its own, so it serves both on the green hexagon of drawVisibleHexes and
// on the lit counter of drawSpotted.
void drawEye(Icon& icon) {
    icon.polygon({{3, 10}, {6.5, 6.7}, {10, 5.8}, {13.5, 6.7}, {17, 10}, {13.5, 13.3}, {10, 14.2}, {6.5, 13.3}},
                 Icon::paper);
    // The pupil comes after the pale outline shape, which would otherwise hide it.
    icon.disc({10, 10}, 2.4, Icon::ink);
}

// A gun sight: the four strokes cross the ring from outside and stop 3 units short of the middle,
// at 7 and 13, which leaves the centre open.
void drawMoveFire(Icon& icon) {
    icon.ring({4, 4, 12, 12}, Icon::red, 1.8);
    icon.line({{10, 1}, {10, 7}});
    icon.line({{10, 13}, {10, 19}});
    icon.line({{1, 10}, {7, 10}});
    icon.line({{13, 10}, {19, 10}});
}

void drawNext(Icon& icon) {
    icon.polygon({{2.5, 3}, {13.5, 10}, {2.5, 17}}, Icon::green);
    // The bar starts at 14.5, one unit past the tip of the triangle at 13.5, so that the two stay
    // apart.
    icon.box({14.5, 3.5, 3, 13}, Icon::green);
}

void drawTravelMode(Icon& icon) {
    icon.box({1.5, 4.5, 11, 9}, Icon::green);
    // The cab begins at x 12.5, where the load box ends (1.5 + 11), and both reach down to 13.5.
    // Change one and the other must follow, or the lorry comes apart.
    icon.polygon({{12.5, 7.5}, {16, 7.5}, {18.5, 10.5}, {18.5, 13.5}, {12.5, 13.5}}, Icon::paper);
    icon.disc({5.5, 14.5}, 2.2, Icon::ink);
    icon.disc({14.5, 14.5}, 2.2, Icon::ink);
}

void drawBullet(Icon& icon) {
    icon.polygon({{7.5, 8.5}, {8, 4.5}, {10, 1.2}, {12, 4.5}, {12.5, 8.5}}, Icon::brown);
    // The case starts at y 8.5, exactly where the bullet ends, and is wider by one unit on each
    // side.
    icon.box({6.5, 8.5, 7, 10}, Icon::gold);
}

void drawSpade(Icon& icon) {
    icon.line({{10, 2}, {10, 11}}, Icon::brown, 2.2);
    icon.line({{7, 2}, {13, 2}}, Icon::brown, 2.2);
    // The blade begins at 10.5, half a unit above the end of the shaft at 11, so no gap shows
    // between them.
    icon.polygon({{5.5, 10.5}, {14.5, 10.5}, {14.5, 15}, {10, 19}, {5.5, 15}}, Icon::grey);
}

void drawGun(Icon& icon) {
    icon.line({{9, 13}, {1.5, 17.5}}, Icon::ink, 2);
    icon.line({{6, 11.5}, {18, 3.5}}, Icon::ink, 3);
    // The wheel is painted over the barrel and the trail and hides the inner end of the trail at
    // (9, 13). The small pale disc on top is the hub.
    icon.disc({10, 14}, 4.2, Icon::brown);
    icon.disc({10, 14}, 0.8, Icon::paper);
}

void drawAircraft(Icon& icon) {
    icon.polygon({{10, 5}, {19, 10}, {19, 12}, {10, 10.5}, {1, 12}, {1, 10}}, Icon::blue);
    icon.polygon({{10, 14.5}, {14, 18.5}, {6, 18.5}}, Icon::blue);
    // The fuselage comes last because it covers the middle of the wings and the tail, which meet
    // at x 10.
    icon.polygon({{10, 1}, {11.7, 4}, {11, 17}, {9, 17}, {8.3, 4}}, Icon::paper);
}

void drawCombine(Icon& icon) {
    icon.box({1.5, 1.5, 6, 5}, Icon::blue);
    icon.box({12.5, 1.5, 6, 5}, Icon::blue);
    // The line leads from below the two boxes to a point just above the unit symbol, showing two
    // parts becoming one.
    icon.line({{4.5, 7}, {10, 11}, {15.5, 7}});
    icon.unitSymbol({4.5, 11.5, 11, 7});
}

void drawAssault(Icon& icon) {
    icon.hexagon({13, 10}, 6.3, Icon::grey);
    // The two arrows mirror each other about y 10 and end half a unit above and below the centre
    // of the hexagon at (13, 10).
    icon.arrow({2, 3}, {13, 9.5}, Icon::red);
    icon.arrow({2, 17}, {13, 10.5}, Icon::red);
}

void drawArrived(Icon& icon) {
    icon.arrow({10, 1.5}, {10, 10}, Icon::red);
    icon.unitSymbol({3.5, 10.5, 13, 8});
}

void drawComputer(Icon& icon) {
    icon.box({1.5, 2.5, 17, 12}, Icon::blue);
    icon.text({4, 5, 12, 7}, "AI", Icon::paper);
    icon.box({5.5, 16.5, 9, 2}, Icon::grey);
}

void drawZoomOut(Icon& icon) {
    drawMagnifierIcon(icon);
    icon.line({{5, 8}, {11, 8}}, Icon::ink, 1.8);
}

// Builds on drawZoomOut, which already gives the magnifier and the level stroke; one upright
// stroke turns the minus into a plus. Both strokes are 6 long and cross at (8, 8), so moving the
// minus means moving this stroke as well.
void drawZoomIn(Icon& icon) {
    drawZoomOut(icon);
    icon.line({{8, 5}, {8, 11}}, Icon::ink, 1.8);
}

void drawDivisionalMarkings(Icon& icon) {
    icon.text({4, 1, 12, 5}, "XX");
    icon.unitSymbol({2.5, 7.5, 15, 8});
    // The red strip joins the lower edge of the unit symbol (7.5 + 8 = 15.5) and has the same left
    // edge and width.
    icon.box({2.5, 15.5, 15, 3}, Icon::red);
}

void drawUnitsOff(Icon& icon) {
    icon.unitSymbol({3.5, 5.5, 13, 9});
    // The stroke is painted after the symbol so that it crosses it out.
    icon.line({{3, 18}, {17, 2}}, Icon::red, 2.2);
}

void drawUnitBases(Icon& icon) {
    icon.polygon({{5, 12.5}, {19, 12.5}, {15, 18.5}, {1, 18.5}}, Icon::blue);
    // The body ends at y 15, inside the base that runs from 12.5 to 18.5, so the figure seems to
    // stand on it. It must follow the base to stay visible.
    icon.polygon({{8, 6.5}, {12, 6.5}, {11.5, 15}, {8.5, 15}}, Icon::green);
    icon.disc({10, 3.8}, 2.2, Icon::paper);
}

void drawFlag(Icon& icon) {
    icon.polygon({{4.5, 2.5}, {17.5, 6.5}, {4.5, 11.5}}, Icon::red);
    // The pole is painted last, over the straight edge of the flag at x 4.5.
    icon.line({{4.5, 1.5}, {4.5, 18.5}}, Icon::ink, 1.6);
}

void drawVisibleHexes(Icon& icon) {
    icon.hexagon({10, 10}, 9.4, Icon::green);
    drawEye(icon);
}

void drawReachableHexes(Icon& icon) {
    icon.hexagon({10, 10}, 9.4, Icon::green);
    icon.arrow({5, 10}, {17, 10}, Icon::paper, 2.4);
}

void drawContours(Icon& icon) {
    // Each ring lies wholly inside the one before it, as contour lines do around a hill. The rings
    // do not share a centre: the innermost is shifted to the right and upwards.
    icon.ring({1.5, 3, 17, 14}, Icon::brown);
    icon.ring({5.5, 5.5, 10.5, 8.5}, Icon::brown);
    icon.ring({9.5, 8, 4, 3}, Icon::brown);
}

void drawFullScreen(Icon& icon) {
    icon.box({1.5, 2.5, 17, 15}, Icon::paper);
    icon.arrow({10, 10}, {17, 4}, Icon::blue, 1.8);
    icon.arrow({10, 10}, {3, 16}, Icon::blue, 1.8);
}

void drawJumpMap(Icon& icon) {
    icon.box({1.5, 2.5, 17, 15}, Icon::green);
    icon.line({{4, 17}, {7, 11}, {5, 7}, {8, 3}}, Icon::blue, 1.8);
    icon.box({9.5, 6.5, 7, 6}, Icon::paper);
}

void drawNextStack(Icon& icon) {
    icon.box({1.5, 4.5, 8, 8}, Icon::blue);
    // The second counter is moved 2 right and 3 down and painted over the first, which makes the
    // pair look like a stack.
    icon.box({3.5, 7.5, 8, 8}, Icon::blue);
    icon.arrow({12.5, 11}, {20, 11}, Icon::red, 2);
}

void drawFixed(Icon& icon) {
    drawLitCounter(icon);
    // The ring is the shackle of a padlock. It reaches down to y 12, and the body, painted next
    // from 9.5, hides its lower part; in the other order the whole ring would show.
    icon.ring({7, 4, 6, 8}, Icon::ink, 1.5);
    icon.box({5.5, 9.5, 9, 6}, Icon::paper);
}

void drawSpotted(Icon& icon) {
    drawLitCounter(icon);
    drawEye(icon);
}

void drawUsedMovement(Icon& icon) {
    drawLitCounter(icon);
    icon.arrow({5, 10}, {17, 10}, Icon::ink, 2.4);
}

void drawDisrupted(Icon& icon) {
    drawLitCounter(icon);
    // The six corners form a lightning bolt, listed in order around its outline. Swapping two of
    // them would make the edges cross.
    icon.polygon({{12, 3}, {5.5, 11}, {9.5, 11}, {8, 17}, {14.5, 8.5}, {10.5, 8.5}}, Icon::red);
}

void drawLowSupply(Icon& icon) {
    drawLitCounter(icon);
    icon.box({6.5, 4.5, 7, 11}, Icon::paper);
    // The red box fills the lowest 3 of the 11 units of the pale container, and both end at 15.5.
    // Its height is the level shown, so a taller box would no longer look nearly empty.
    icon.box({6.5, 12.5, 7, 3}, Icon::red);
}

void drawOrganization(Icon& icon) {
    drawLitCounter(icon);
    icon.line({{6, 12}, {10, 7}, {14, 12}});
    // The boxes are painted over the ends of the lines. Each is 5 by 4 and is centred across on a
    // point of the line: a left edge of 3.5 gives a middle of 6, which is where the line starts,
    // and 7.5 gives 10, its peak.
    for (const QPointF corner : {QPointF(7.5, 4.5), QPointF(3.5, 11.5), QPointF(11.5, 11.5)}) {
        icon.box({corner, QSizeF(5, 4)}, Icon::paper);
    }
}

// Pairs a command with a plain function pointer, so a drawing must be a free function that takes
// the painter and returns nothing.
struct ToolbarPicture {
    Command command;
    void (*draw)(Icon&);
};

// Covers each button that toolbarButtons can return, and NextTurn as well, which shares its
// picture with NextPhase. The order of entries has no effect as long as each command appears once.
// The pictures for new, open, save and help are not drawn here but come from the included headers.
constexpr auto toolbarPictures = std::to_array<ToolbarPicture>({
    {Command::MoveFireMode, drawMoveFire},
    {Command::FileNew, drawNewIcon},
    {Command::FileOpen, drawOpenIcon},
    {Command::FileSave, drawSaveIcon},
    {Command::NextPhase, drawNext},
    {Command::NextTurn, drawNext},
    {Command::ChangeTravelMode, drawTravelMode},
    {Command::SaveMovementCosts, drawBullet},
    {Command::ToggleDiggingIn, drawSpade},
    {Command::ShowArtilleryDialog, drawGun},
    {Command::AirMission, drawAircraft},
    {Command::CombineBreakdown, drawCombine},
    {Command::ResolveAssault, drawAssault},
    {Command::Arrived, drawArrived},
    {Command::ActivateAi, drawComputer},
    {Command::ZoomIn, drawZoomIn},
    {Command::ZoomOut, drawZoomOut},
    {Command::DivisionalMarkings, drawDivisionalMarkings},
    {Command::UnitsOff, drawUnitsOff},
    {Command::UnitBasesOff, drawUnitBases},
    {Command::ShowObjectives, drawFlag},
    {Command::ShadeVisibleHexes, drawVisibleHexes},
    {Command::ShadeReachableHexes, drawReachableHexes},
    {Command::MapContours, drawContours},
    {Command::FullScreenMap, drawFullScreen},
    {Command::ShowJumpDialog, drawJumpMap},
    {Command::NextStack, drawNextStack},
    {Command::HighlightFixed, drawFixed},
    {Command::HighlightSpotted, drawSpotted},
    {Command::HighlightUsedMovement, drawUsedMovement},
    {Command::HighlightDisrupted, drawDisrupted},
    {Command::HighlightLowAmmoOrFuel, drawLowSupply},
    {Command::HighlightOrganization, drawOrganization},
    {Command::GeneralHelp, drawHelpIcon},
});

}  // namespace

// Searches the table from the start and takes the first match, so a second entry for the same
// command would never be used. The picture is made on each call and nothing is kept here; a caller
// that needs it often should hold on to the icon.
QIcon toolbarIcon(Command command) {
    for (const ToolbarPicture& picture : toolbarPictures) {
        if (picture.command == command) return IconPainter::makeIcon(picture.draw);
    }
    // A command without a picture, such as FileExit, gets a null QIcon. That is no error, and the
    // caller can test for it with isNull.
    return {};
}

}  // namespace dunmarch
