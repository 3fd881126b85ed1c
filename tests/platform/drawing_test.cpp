/*
 * Tests drawing by comparing small pictures written as rows of characters, from clipped blits,
 * lines and sprites to bitmap files and scrolling windows with clip stacks. Two helpers turn text
 * into pixels and back, so an expected picture can be read in place. Bitmap files are built in
 * memory from a struct of defaults, and a case changes just the fields it needs. The scrolling
 * tests use a window that records how it was asked to draw, and one of them compares its pixels
 * with those of a fresh window at the same position.
 */
#include <gmock/gmock.h>

#include <QScrollBar>
#include <sstream>

#include "platform/drawing/bitmap_surface.h"
#include "platform/drawing/sprite_animation.h"
#include "platform/little_endian.h"
#include "support/gui/modal_script.h"
#include "support/scratch_folder.h"

namespace dunmarch {
namespace {

using testing::ElementsAre;
using Rows = std::vector<std::string>;

/// Pictures are written as text: '.' is white, '#' black, and any other character its own shade of blue.
QImage pictureOf(const Rows& rows) {
    // The first row sets the width, so there must be at least one row and the others must be as
    // long.
    QImage picture(int(rows[0].size()), int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const char c = rows[y][x];
            picture.setPixel(x, y, c == '.' ? qRgb(255, 255, 255) : qRgb(0, 0, c == '#' ? 0 : c));
        }
    }
    return picture;
}

Rows rowsOf(const QImage& picture) {
    Rows rows(picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Only blue is read: 255 becomes white and 0 black, whatever red and green hold. A
            // null picture has height 0 and gives no rows, which is how a refused bitmap shows up
            // below.
            const int blue = qBlue(picture.pixel(x, y));
            rows[y] += blue == 255 ? '.' : blue == 0 ? '#' : char(blue);
        }
    }
    return rows;
}

TEST(Blit, IsCutToBothPicturesAndTheClipAndLeavesOutTheKey) {
    const QImage sheet = keyedByCorner(pictureOf({"#ab#cd", "ef#gh#"}));
    const auto after = [&](QRect dest, QPoint from, QRect clip = {0, 0, 99, 99}) {
        QImage target = pictureOf({".......", "......."});
        blit(target, dest, sheet, from, BlitMode::Keyed, clip);
        return rowsOf(target);
    };
    EXPECT_THAT(after({1, 0, 6, 2}, {0, 0}), ElementsAre("..ab.cd", ".ef.gh."));
    // Two columns and one row fall off the target, so copying starts at (2, 1) in the sheet.
    // "#gh#" lands in the top row, and its key pixels leave white: ".gh.".
    EXPECT_THAT(after({-2, -1, 6, 2}, {0, 0}), ElementsAre(".gh....", "......."));
    // The sheet has no row -1, so the target's top row stays white and its second row gets the
    // sheet's row 0 from column 4, "cd".
    EXPECT_THAT(after({0, 0, 50, 50}, {4, -1}), ElementsAre(".......", "cd....."));
    EXPECT_THAT(after({0, 0, 6, 2}, {0, 0}, {2, 0, 2, 9}), ElementsAre("..b....", "...g..."));
    // The right edge lies left of the left edge, which gives a negative width and must draw
    // nothing.
    EXPECT_THAT(after(rectFromEdges(5, 0, 1, 2), {0, 0}), ElementsAre(".......", "......."));
    EXPECT_THAT(after({20, 0, 6, 2}, {0, 0}), ElementsAre(".......", "......."));
}

TEST(ImageDC, LinesLeaveOutTheirLastPixelAndBoxesTheirFarEdges) {
    MemoryDC dc({9, 4});
    dc.setPen(newPen(1, QColor(0, 0, 'o')));
    dc.line({0, 0}, {4, 0});
    // Sets (0, 3) and (1, 2) but not the end point (2, 1). The box below likewise covers columns 5
    // to 7 and rows 0 to 2, and its inside is filled white.
    dc.line({0, 3}, {2, 1});
    dc.rectangle(rectFromEdges(5, 0, 8, 3));
    EXPECT_THAT(rowsOf(dc.picture()), ElementsAre("oooo#ooo#", "#####o.o#", "#o###ooo#", "o########"));
}

TEST(SpriteAnimation, PutsTheBackgroundBackBeforeEachFrameAndAtTheEnd) {
    const MaskedBitmap sheet{Dib(pictureOf({"......", "..a..b"}))};
    const auto play = [&](std::optional<int> loopFrame) {
        MemoryDC dc({3, 1});
        // Nothing has been saved yet, so this restore must leave the context black.
        BackgroundSaveDC().restore(dc);
        SpriteAnimation sprite;
        // Frames lie side by side in the sheet from (2, 1), each 2 by 1. Frame 0 is "a." and frame
        // 1 ".b", drawn at column 1 with white left out. Without a loop frame the third step only
        // restores the background and reports the end.
        sprite.start(dc, {1, 0, 2, 1}, sheet, {2, 1}, 2, loopFrame);
        Rows seen;
        for (int step = 0; step < 3; ++step) {
            const bool goesOn = sprite.step(dc);
            seen.push_back(rowsOf(dc.picture())[0] + (goesOn ? "" : " end"));
        }
        return seen;
    };
    EXPECT_THAT(play(std::nullopt), ElementsAre("#a#", "##b", "### end"));
    EXPECT_THAT(play(0), ElementsAre("#a#", "##b", "#a#"));
}

struct BitmapFile {
    int width = 2;
    int height = 1;
    int depth = 8;
    std::uint32_t compression = 0;
    std::uint32_t usedColours = 0;
    int tableEntries = 256;  ///< Entry n is the shade 'a' + n.
    std::size_t gap = 0;
    // One row with the palette indices 1 and 2, padded to four bytes as the format requires. A
    // case with more rows lists the bottom one first.
    std::string rows = std::string("\1\2\0\0", 4);

    std::string bytes() const {
        std::ostringstream out;
        out << "BM";
        // "BM" and these thirteen fields make up the 54 bytes before the colour table. The third
        // field is the offset of the pixels, which counts the gap, and the seventh packs the plane
        // count and the depth into one number.
        for (std::uint32_t field : std::initializer_list<std::uint32_t>{
                 0, 0, std::uint32_t(54 + 4 * tableEntries + gap), 40, std::uint32_t(width), std::uint32_t(height),
                 std::uint32_t(1 | depth << 16), compression, 0, 0, 0, usedColours, 0}) {
            writeLittleEndian(out, field);
        }
        for (int n = 0; n < tableEntries; ++n) writeLittleEndian<std::uint32_t>(out, ('a' + n) & 0xFF);
        return out.str() + std::string(gap, 'x') + rows;
    }
};

Rows readBitmap(const std::string& bytes) {
    std::istringstream in(bytes);
    // Starts with a picture in place, so a failed read that left the old one behind would be
    // noticed.
    Dib dib(pictureOf({"old"}));
    const bool read = dib.read(in);
    EXPECT_EQ(read, !dib.empty());
    return rowsOf(dib.image());
}

TEST(Dib, ReadsEachDepthAndRejectsWhatItCannotHold) {
    // With two colours, index 2 lies outside the table and reads as black: "b#". At depth 4 the
    // byte 0x12 is the bottom row, so 0x34 gives "de" on top. At depth 1, 0xA0 starts with the
    // bits 1, 0, 1: "bab". At depth 24 the table is skipped. The refused cases include a file with
    // one row where two are declared, and sizes whose product would overflow.
    const std::pair<BitmapFile, Rows> cases[] = {
        {{}, {"bc"}},
        {{.usedColours = 300, .gap = 5}, {"bc"}},
        {{.usedColours = 2, .tableEntries = 2}, {"b#"}},
        {{.height = 2, .depth = 4, .tableEntries = 16, .rows = "\x12...\x34..."}, {"de", "bc"}},
        {{.width = 3, .depth = 1, .tableEntries = 2, .rows = "\xA0..."}, {"bab"}},
        {{.depth = 24, .usedColours = 5, .tableEntries = 5, .rows = "p..q...."}, {"pq"}},
        {{.depth = 16}, {}},
        {{.compression = 1}, {}},
        {{.height = -1}, {}},
        {{.width = 0}, {}},
        {{.height = 2}, {}},
        {{.width = 0x7FFFFFFF, .height = 0x7FFFFFFF, .depth = 24}, {}},
    };
    for (const auto& [file, expected] : cases) EXPECT_EQ(readBitmap(file.bytes()), expected);
    EXPECT_EQ(readBitmap(BitmapFile().bytes().substr(0, 30)), Rows());
}

TEST(Dib, WritesAFileThatOthersCanRead) {
    const ScratchFolder folder;
    const Rows rows = {"abc", "d.#"};
    ASSERT_TRUE(Dib(pictureOf(rows)).save("shot.bmp"));
    // Three pixels of three bytes take 9 bytes, padded to 12, for each of the two rows.
    EXPECT_EQ(fileText("shot.bmp").size(), 54U + 2 * 12);
    EXPECT_EQ(rowsOf(QImage("shot.bmp")), rows);
    EXPECT_FALSE(Dib(pictureOf(rows)).save("nowhere/shot.bmp"));
}

/// Shows a picture whose every pixel depends on its place in the content, and notes how it was asked to.
class Board final : public DirectDrawWindow {
public:
    Board() : DirectDrawWindow(nullptr, {20, 20}) {
        createSecondBackSurface();
        setAutoScroll(true);
        suspendAutoScroll(true);
        resize(120, 90);
        show();
        setHorizontalCells(10, 30);
        setVerticalCells(7, 30);
        redrawAll();
        // Drops the calls made during setup, so a test sees only those it causes itself.
        calls.clear();
    }

    void redrawAll() override { render("all", clientRect()); }
    Rows calls;

private:
    void shiftBackSurfacesHorizontally(int dx) override {
        // The base class moves the existing pixels first; only the strip this uncovers is then
        // drawn. In the other order the new strip would be shifted away.
        DirectDrawWindow::shiftBackSurfacesHorizontally(dx);
        render("dx " + std::to_string(dx), exposedColumns(dx));
    }
    void shiftBackSurfacesVertically(int dy) override {
        DirectDrawWindow::shiftBackSurfacesVertically(dy);
        render("dy " + std::to_string(dy), exposedRows(dy));
    }
    void render(const std::string& call, const QRect& area) {
        calls.push_back(call);
        // The clip is in content coordinates, hence the scroll offset, while the copy to the
        // second surface below takes window coordinates. The whole scene is drawn each time and
        // the clip keeps it to the given area.
        const ScopedClip clip(*this, area.translated(scrollOffset()));
        SurfaceDC dc(*this, BackSurface::First);
        dc.fillRect(0, 0, 999, 999, Qt::gray);
        dc.setPen(newPen(2, Qt::red));
        for (int i = 0; i < 30; ++i) {
            dc.line({17 * i, 0}, {400 - 9 * i, 300});
            dc.ellipse({13 * i, 9 * i, 25, 14});
        }
        copyFirstToSecond(area);
    }
};

TEST(ScrollWindow, ShiftsAlongOneAxisRedrawsOtherwiseAndAlwaysShowsTheSamePixels) {
    Board board;
    for (QPoint goal : {QPoint(1, 0), {1, 3}, {1, 2}, {0, 2}, {99, 2}, {30, 2}, {5, 9}, {5, 30}, {5, -4}}) {
        board.scrollTo(goal.x(), goal.y());
        Board fresh;
        fresh.setHorizontalPosition(goal.x());
        fresh.setVerticalPosition(goal.y());
        EXPECT_THAT(fresh.calls, testing::IsEmpty());
        fresh.redrawAll();
        EXPECT_EQ(board.shownPicture(), fresh.shownPicture());
    }
    // Cells are 10 by 7, so three rows down is "dy -21". Column 99 is cut to 30, which makes the
    // following goal of 30 no move at all. Going to (5, 9) changes both axes and redraws
    // everything, and row -4 is cut to 0.
    EXPECT_THAT(board.calls, ElementsAre("dx -10", "dy -21", "dy 7", "dx 10", "dx -300", "all", "dy -147", "dy 210"));
    EXPECT_EQ(board.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32), board.shownPicture());
}

TEST(ScrollWindow, FollowsItsBarsAndTheScreensEdgesWithinItsRange) {
    Board board;
    board.horizontalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    board.verticalScrollBar()->setValue(4);
    EXPECT_EQ(board.scrollOffset(), QPoint(110, 28));

    const QRect screen(0, 0, 800, 600);
    board.autoScrollAtEdge({0, 0}, screen);
    board.suspendAutoScroll(false);
    // Each pointer causes at most one move. In the corner (0, 0) the side edge wins over the top
    // edge, and (1, 1) touches no edge. The earlier call made no move because scrolling at the
    // edges was still suspended.
    for (QPoint pointer : {QPoint(0, 0), {5, 0}, {799, 599}, {5, 599}, {1, 1}}) board.autoScrollAtEdge(pointer, screen);
    board.redrawOnScroll = true;
    board.lineDown();
    // A negative cell count leaves no range, so the column falls back to 0 and lineRight has
    // nowhere to go.
    board.setHorizontalCells(10, -5);
    board.lineRight();
    EXPECT_EQ(board.columnPosition(), 0);
    EXPECT_THAT(board.calls, ElementsAre("dx -110", "dy -28", "dx 10", "dy 7", "dx -10", "dy -7", "all"));
}

TEST(DirectDrawWindow, BlitsInContentCoordinatesWithinNestedClips) {
    DirectDrawWindow window(nullptr, {6, 1});
    window.setHorizontalCells(26, 9);
    // Column 3 of 26-pixel cells puts content x 78 at the window's left edge. Clip columns 79, 80,
    // 82 and 83 are therefore pixels 1, 2, 4 and 5.
    window.setHorizontalPosition(3);
    const auto fill = [&](char shade) {
        window.blitAt({78, 0, 6, 1}, pictureOf({std::string(6, shade)}), {}, BlitMode::Opaque, BackSurface::Second);
        return rowsOf(window.backSurface(BackSurface::First))[0];
    };
    window.pushClipRegion(QRegion(79, 0, 5, 1) - QRegion(81, 0, 1, 1));
    EXPECT_EQ(fill('a'), ".aa.aa");
    // A new clip only narrows the one below it: 80 to 82 leaves pixels 2 and 4, because 81 was
    // already cut out.
    window.pushClipRegion(QRect(80, 0, 3, 1));
    EXPECT_EQ(fill('b'), ".ab.ba");
    window.popClipRegion();
    EXPECT_EQ(fill('c'), ".cc.cc");
    window.popClipRegion();
    window.popClipRegion();
    EXPECT_EQ(fill('d'), "dddddd");
}

TEST(DirectDrawWindow, TheFirstSurfaceKeepsItsBlitClipUnlessAClipNamesItToo) {
    DirectDrawWindow window(nullptr, {6, 1});
    window.createSecondBackSurface();
    // Fills both surfaces, by blits and by contexts, and shows the first, a slash, the second.
    const auto fill = [&](char shade) {
        const QImage stripe = pictureOf({std::string(3, shade)});
        for (BackSurface which : {BackSurface::First, BackSurface::Second}) {
            window.blitAt({0, 0, 3, 1}, stripe, {}, BlitMode::Opaque, which);
            SurfaceDC(window, which).fillRect(3, 0, 3, 1, QColor(0, 0, shade));
        }
        return rowsOf(window.backSurface(BackSurface::First))[0] + "/" +
               rowsOf(window.backSurface(BackSurface::Second))[0];
    };
    using enum ClipSurfaces;
    window.pushClipRegion(QRect(1, 0, 4, 1), Second);
    // This clip names only the second surface, yet contexts on the first are clipped too. Only the
    // blit into the first, pixels 0 to 2, goes through whole.
    EXPECT_EQ(fill('a'), "aaaaa./.aaaa.");
    window.pushClipRegion(QRegion(0, 0, 4, 1) - QRegion(1, 0, 1, 1), FirstToo);
    EXPECT_EQ(fill('b'), "aabba./.abba.");
    window.popClipRegion(Second);
    // The pop widens the clip for contexts and for the second surface, but blits into the first
    // stay held to pixels 2 and 3, so pixels 0 and 1 keep their old "aa".
    EXPECT_EQ(fill('c'), "aaccc./.cccc.");
    window.popClipRegion(Second);
    EXPECT_EQ(fill('d'), "aadddd/dddddd");
    // Once the stack is empty, a pop only clears the clips again.
    window.popClipRegion(FirstToo);
    EXPECT_EQ(fill('e'), "eeeeee/eeeeee");
}

TEST(BitmapSurface, IsOpaqueUntilKeyedAndHarmlessWhenItsFileIsBad) {
    const ScratchFolder folder;
    folder.write("Map/cut.bmp", BitmapFile{.height = 2}.bytes());
    folder.write("Map/deep.bmp", BitmapFile{.depth = 32, .tableEntries = 0, .rows = "k...m..."}.bytes());
    ModalScript script;
    script.answerBox();

    BitmapSurface target(5, 1);
    // The file was written as Map/deep.bmp, so backslashes and letter case must not matter when it
    // is opened.
    BitmapSurface sheet("map\\DEEP.bmp");
    target.blitFrom({0, 0, 2, 1}, sheet, {});
    sheet.setColorKeyFromCorner();
    // With the corner 'k' as key, only 'm' is drawn, at pixel 3. The oversized rectangle is cut to
    // the target.
    target.blitFrom({2, 0, 9, 9}, sheet, {});
    BitmapSurface damaged("Map/cut.bmp");
    damaged.setColorKeyFromCorner();
    BitmapSurfaceDC(damaged).line({0, 0}, {5, 5});
    target.blitFrom({0, 0, 5, 1}, damaged, {});

    EXPECT_THAT(rowsOf(target.image()), ElementsAre("km#m#"));
    EXPECT_THAT(script.texts(), ElementsAre("Failure to create bitmap surface: Map/cut.bmp"));
}

}  // namespace
}  // namespace dunmarch
