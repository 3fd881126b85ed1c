/*
 * Plays the map's animations with the pause function swapped for a recorder, so a test needs no
 * real waiting to learn how long one lasts and whether it changed the picture. The fixture's
 * play() wraps each animation, insists that the picture ends as it began and returns a Film for
 * comparison. The tests after the fixture's own draw tracers and order arrows straight into a
 * memory device and judge them by their lit pixels.
 */
#include "battle_view.h"
#include "mapview/units/arrow_drawer.h"
#include "mapview/units/tracer.h"
#include "platform/pause.h"

namespace dunmarch {
namespace {

constexpr HexCoord firer{1, 2};
constexpr HexCoord target{4, 4};

class Animations : public BattleViewTest {
protected:
    // The defaults describe an animation that never pauses, so a comparison with Film{} demands
    // that nothing was waited for or seen.
    struct Film {
        int milliseconds = 0;
        bool showedSomething = false;
        bool operator==(const Film&) const = default;
    };

    Animations() {
        show(BattleBuilder{}.unit(firer, armor()).unit(firer, artillery()).unit(target, infantry().side(1)));
    }

    Film play(const std::function<void()>& animation) {
        const QImage before = view.shownPicture();
        const ScriptedDraws draws{0.5};
        Film film;
        // Each pause is a moment at which a frame would stay on the screen, so the picture is
        // compared there; one differing frame is enough to set the flag for good.
        const Pause former = replaceAnimationPause([&](int length) {
            film.milliseconds += length;
            film.showedSomething |= view.shownPicture() != before;
        });
        animation();
        // The recorder refers to locals of play(), so the former pause has to be back before they
        // go out of scope.
        replaceAnimationPause(former);
        EXPECT_EQ(view.shownPicture(), before);
        EXPECT_EQ(draws.count(), 0);
        return film;
    }
    Film shot() {
        return play([&] { view.animateFire(unitAt(firer), firer, target); });
    }
};

TEST_F(Animations, EachShowsAndLeavesThePictureAsItWas) {
    for (ViewMode mode : {ViewMode::Normal3D, ViewMode::ZoomOut3D}) {
        view.setViewMode(mode);
        for (HexDirection direction : allDirections) {
            const FixedClock clock(1234567 * direction.value());
            unitAt(firer).facing = direction;
            EXPECT_TRUE(shot().showedSomething);
            EXPECT_EQ(play([&] { view.animateImpact(unitAt(firer), target); }), (Film{1300, true}));
            // Position 2 is the artillery, whose impact lasts 2000 ms against the 1300 ms of the
            // armour at position 1.
            EXPECT_EQ(play([&] { view.animateImpact(unitAt(firer, 2), target); }), (Film{2000, true}));
            EXPECT_EQ(play([&] { view.animateMineBlast(target, direction); }), (Film{1300, true}));
        }
        EXPECT_EQ(play([&] { view.animateBombBlast({0, 0}); }), (Film{1300, true}));
        EXPECT_EQ(play([&] { view.animateAssaultBlast(target); }), (Film{1300, true}));
    }
}

TEST_F(Animations, AShotIn2DOrFromHidingOnlyTakesItsTime) {
    EXPECT_EQ(shot(), (Film{2000, false}));
    EXPECT_EQ(play([&] { view.animateImpact(unitAt(firer), target); }), Film{});

    // The firer and the target are three columns apart, farther than a visibility of 1 reaches.
    battle.visibility = 1;
    battle.setFogOfWar(0, true);
    view.setViewMode(ViewMode::Normal3D);
    EXPECT_EQ(shot(), (Film{2000, false}));
}

TEST_F(Animations, TheFireLineComesAndGoes) {
    for (ViewMode mode : {ViewMode::Normal2D, ViewMode::ZoomOut2D}) {
        view.setViewMode(mode);
        const QImage before = view.shownPicture();
        battle.lastFire.firingHex = firer;
        battle.lastFire.targetHex = target;
        view.showActionMarkers();
        EXPECT_EQ(view.shownPicture().pixelColor((onScreen(firer) + onScreen(target)) / 2), Qt::red);

        battle.clearLastFire();
        view.redrawLineBetween(firer, target);
        EXPECT_EQ(view.shownPicture(), before);
    }
}

int litPixels(const QImage& picture) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) count += picture.pixelColor(x, y) != Qt::black ? 1 : 0;
    }
    return count;
}

TEST(Tracer, ShowsAtMostFourDashesAndErasesThemAll) {
    MemoryDC dc({160, 40});
    Tracer tracer;
    tracer.start({150, 5}, {30, 30}, 20);
    std::vector<int> dashes;
    for (bool flying = true; flying;) {
        flying = tracer.step(dc);
        // A dash counts as 12 lit pixels. The step that returns false is recorded too, so the list
        // has to end with 0, an empty picture.
        dashes.push_back(litPixels(dc.picture()) / 12);
    }
    EXPECT_EQ(dashes, (std::vector{1, 2, 3, 4, 4, 3, 2, 1, 0}));

    tracer.start({9, 9}, {9, 9}, 12);
    EXPECT_FALSE(tracer.step(dc));
    EXPECT_EQ(litPixels(dc.picture()), 0);
}

TEST(Tracer, StartsWhereTheShotEntersTheWindow) {
    const QRect window(100, 100, 201, 201);
    // The window spans 100 to 300 both ways. The line falls 1 pixel for every 2 to the right, so
    // it meets x = 100 at y = 200; a start inside the window is returned unchanged.
    EXPECT_EQ(entryPoint({0, 150}, {200, 250}, window), QPoint(100, 200));
    EXPECT_EQ(entryPoint({400, 600}, {200, 200}, window), QPoint(250, 300));
    EXPECT_EQ(entryPoint({150, 150}, {900, 900}, window), QPoint(150, 150));
}

TEST(OrderArrow, HasABroadHeadAndIsARingWithoutLength) {
    const auto passes = [](Perspective perspective, QPoint to, QPoint point) {
        MemoryDC dc({200, 200});
        ArrowDrawer(dc, newPen(2, Qt::red), perspective).draw({50, 100}, to, 40);
        return litPixels(dc.picture().copy(QRect(point - QPoint(1, 1), QSize(3, 3)))) > 0;
    };
    // With the tip at x = 150 and a size of 40, the plan view's head reaches 40 back and 40 to the
    // side, to (110, 140); the flattened one must not.
    EXPECT_TRUE(passes(Perspective::Plan, {150, 100}, {110, 140}));
    EXPECT_TRUE(passes(Perspective::Flattened, {150, 100}, {80, 110}));
    EXPECT_FALSE(passes(Perspective::Flattened, {150, 100}, {110, 140}));
    EXPECT_TRUE(passes(Perspective::Flattened, {50, 100}, {50, 85}));
    EXPECT_FALSE(passes(Perspective::Plan, {50, 100}, {50, 100}));
}

}  // namespace
}  // namespace dunmarch
