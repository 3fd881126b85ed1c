/*
 * Plays the shots and explosions of combat on the map and returns when they are over. The loops
 * share one rhythm: step the sprites or the tracer on the surface, then let showFrame present the
 * result and wait. Shots and direct hits take their edges from gameState.lastFire, which must
 * already describe the shot in question. Indirect fire becomes a barrage of three overlapping
 * blasts, other fire a single explosion.
 */
#include <algorithm>

#include "ai/game_state.h"
#include "mapview/map_view_animation.h"
#include "mapview/units/tracer.h"
#include "mapview/units/unit_symbols.h"
#include "platform/drawing/sprite_animation.h"
#include "platform/pause.h"

namespace dunmarch {
namespace {

// In milliseconds.
constexpr int explosionFrameTime = 100;
// Half of explosionFrameTime: animateFire fits two tracer steps into one frame of the muzzle
// flash.
constexpr int tracerFrameTime = 50;

/// In explosion frames: how long a shot takes that is not shown, and how far apart the blasts of a barrage begin.
constexpr int unseenShotFrames = 20;
constexpr int barrageStagger = 4;

constexpr int tracerDashLength = 12;

/// By facing, in quarters of a symbol cell from where the figure stands.
constexpr std::array<QPoint, directionCount> muzzleOffsets{{{0, -3}, {3, -2}, {3, 1}, {0, 2}, {-3, 1}, {-3, -2}}};

/// By side, in half column steps and quarter row heights from the centre of the hex.
constexpr std::array<QPoint, directionCount> hexsideOffsets{{{0, -2}, {1, -1}, {1, 1}, {0, 2}, {-1, 1}, {-1, -1}}};

// The device context lives for this one step and is gone before showFrame presents the surface.
// The result stays true while the animation has more to show.
bool stepOnSurface(DirectDrawWindow& window, auto& animation) {
    SurfaceDC dc(window);
    return animation.step(dc);
}

// Truncation gives 0 to count - 1, provided that next() stays below 1.
int pick(Random& chance, int count) {
    return static_cast<int>(chance.next() * count);
}

/// In any of the six orders.
template <class T>
std::array<T, 3> shuffled(std::array<T, 3> items, Random& chance) {
    // Half the number, rounded down, picks the first item, and its parity decides whether the
    // other two trade places. Order 5 turns a, b, c into c, b, a and then c, a, b.
    const int order = pick(chance, 6);
    std::swap(items[0], items[order / 2]);
    if (order % 2 == 1) std::swap(items[1], items[2]);
    return items;
}

Explosion impactOf(const HexUnit& firer) {
    using enum UnitType;
    constexpr std::array shells{Explosion::LightShell, Explosion::MediumShell, Explosion::HeavyShell};
    constexpr std::array bullets{Explosion::SmallArms, Explosion::AutomaticFire};

    Random chance;
    const bool firesShells = firer.is(Armor, Artillery, HeavyArtillery, Rocket, AntiTank, Mortar);
    return firesShells ? shells[pick(chance, shells.size())] : bullets[pick(chance, bullets.size())];
}

}  // namespace

void MapViewAnimation::showFrame(int milliseconds) {
    present();
    animationPause(milliseconds);
}

SpriteAnimation MapViewAnimation::startSprite(const MaskedBitmap& sheet, int row, int frameCount, QPoint centre) {
    const int size = symbolCellWidth();
    SpriteAnimation sprite;
    // Rows on the sheet are one symbol cell high, so the sheet must match the current cell size:
    // with cells of 32 pixels, row 2 begins at y 64.
    sprite.start(SurfaceDC(*this), squareAround(centre, size), sheet, {0, row * size}, frameCount);
    return sprite;
}

// --- Shots

bool MapViewAnimation::showsFireOf(const HexUnit& firer, HexCoord hex) const {
    if (firingSheet().empty() || !is3D()) return false;
    // Under fog the firer's hex must be spotted; a side that does not play under fog has its fire
    // shown regardless.
    return !gameState.sidePlaysUnderFog(firer.unit->side()) || gameState.isSpotted(hex);
}

QPoint MapViewAnimation::muzzlePoint(const HexUnit& firer, HexCoord hex) const {
    if (!firer.edgePosition.isSingle()) return hexToPixel(hex);
    // With a cell of 32 pixels, facing index 1 puts the muzzle 24 pixels to the right of the
    // standing point and 16 above it.
    return standingPoint(hex, firer.edgePosition) + muzzleOffsets[facingIndex(firer)] * (symbolCellWidth() / 4);
}

QPoint MapViewAnimation::aimPoint(HexCoord hex, HexDirection edge) const {
    return standingPoint(hex, edge) - QPoint(0, edge.isSingle() ? symbolCellWidth() / 4 : 0);
}

void MapViewAnimation::animateFire(const HexUnit& firer, HexCoord from, HexCoord target) {
    // A hidden shot still takes 20 * 100 = 2000 milliseconds, so the pace of play is kept.
    if (!showsFireOf(firer, from)) return animationPause(unseenShotFrames * explosionFrameTime);

    const QPoint start = aimPoint(from, gameState.lastFire.firerEdge);
    const QPoint end = aimPoint(target, gameState.lastFire.targetEdge);
    Tracer tracer;
    tracer.start(entryPoint(start, end, clientRectInMap()), end, zoomHalf(tracerDashLength));
    const auto advanceTracer = [&] {
        const bool flying = stepOnSurface(*this, tracer);
        showFrame(tracerFrameTime);
        return flying;
    };

    SpriteAnimation flash =
        startSprite(firingSheet(), facingIndex(firer), muzzleFlashFrameCount, muzzlePoint(firer, from));
    // The flash and the tracer run together. The tracer's result is ignored here, since it may
    // land before the flash ends; the loop after this one carries on until it has landed.
    for (bool flashing = true; flashing;) {
        flashing = stepOnSurface(*this, flash);
        advanceTracer();
        advanceTracer();
    }
    while (advanceTracer()) continue;
}

// --- Explosions

void MapViewAnimation::animateImpact(const HexUnit& firer, HexCoord target) {
    if (!is3D()) return;
    if (firer.has(Capability::IndirectFire)) return animateBarrage(target);
    animateExplosion(impactOf(firer), aimPoint(target, gameState.lastFire.targetEdge));
}

void MapViewAnimation::animateMineBlast(HexCoord hex, HexDirection hexside) {
    const QPoint offset = hexside.isSingle() ? hexsideOffsets[directionIndex(hexside)] : QPoint();
    // Multiplying before halving keeps Up and Down exact: with a half row height of 15, -2 * 15 /
    // 2 is -15, where halving first would give -14.
    animateExplosion(Explosion::Mine,
                     hexToPixel(hex) + QPoint(offset.x() * halfColumnStep(), offset.y() * halfRowHeight() / 2));
}

void MapViewAnimation::animateExplosion(Explosion kind, QPoint centre) {
    if (explosionSheet().empty()) return;
    SpriteAnimation blast = startSprite(explosionSheet(), toInt(kind), explosionFrameCount, centre);
    for (bool burning = true; burning;) {
        // The step that reports the end is presented too, so the surface's final state reaches the
        // screen.
        burning = stepOnSurface(*this, blast);
        showFrame(explosionFrameTime);
    }
}

void MapViewAnimation::animateBarrage(HexCoord hex) {
    if (explosionSheet().empty()) return;
    const QPoint centre = hexToPixel(hex) - QPoint(0, zoomHalf(10));
    const int across = halfColumnStep() / 2;
    const int down = halfRowHeight() / 2;

    Random chance;
    // Kinds and places are shuffled separately, so each kind and each place occurs once, in any of
    // 36 pairings.
    const auto kinds = shuffled(std::array{Explosion::Shell, Explosion::Mine, Explosion::Bomb}, chance);
    const auto places = shuffled(std::array{QPoint(-across, -down), QPoint(across, -down), QPoint(0, down)}, chance);

    // The blasts overlap, so each saves its background before any is drawn.
    std::array<SpriteAnimation, 3> blasts;
    for (std::size_t i = 0; i < blasts.size(); ++i) {
        blasts[i] = startSprite(explosionSheet(), toInt(kinds[i]), explosionFrameCount, centre + places[i]);
    }

    // The third blast begins 2 * 4 = 8 ticks after the first, and this leaves it just enough ticks
    // to finish.
    constexpr int ticks = explosionFrameCount + 2 * barrageStagger;
    for (int tick = 0; tick <= ticks; ++tick) {
        int frame = tick;
        for (SpriteAnimation& blast : blasts) {
            // The frame falls by 4 from blast to blast. At tick 5 the frames are 5, 1 and -3, so
            // the third has not begun. The upper bound stops a blast that has had its closing
            // step.
            if (frame >= 0 && frame <= explosionFrameCount) stepOnSurface(*this, blast);
            frame -= barrageStagger;
        }
        tick < ticks ? showFrame(explosionFrameTime) : present();
    }
}

}  // namespace dunmarch
