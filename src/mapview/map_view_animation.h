#pragma once

#include "mapview/map_view_counters.h"

namespace dunmarch {

class SpriteAnimation;

/// The layer of the map window that animates fire and explosions. Each animation returns when it is over, leaves the
/// picture as it was, and takes nothing from the rules' random generator.
class MapViewAnimation : public MapViewCounters {
public:
    using MapViewCounters::MapViewCounters;

    /// The muzzle flash and the tracer. In 2D, or for a hidden firer, it only takes the time.
    void animateFire(const HexUnit& firer, HexCoord from, HexCoord target);
    /// A barrage for indirect fire, otherwise one hit. Nothing in 2D.
    void animateImpact(const HexUnit& firer, HexCoord target);
    /// With `HexDirection::None`, in the middle of the hex.
    void animateMineBlast(HexCoord hex, HexDirection hexside);
    void animateBombBlast(HexCoord hex) { animateExplosion(Explosion::Bomb, hexToPixel(hex)); }
    void animateAssaultBlast(HexCoord hex) { animateExplosion(Explosion::Assault, hexToPixel(hex)); }

private:
    bool showsFireOf(const HexUnit& firer, HexCoord hex) const;
    QPoint muzzlePoint(const HexUnit& firer, HexCoord hex) const;
    QPoint aimPoint(HexCoord hex, HexDirection edge) const;

    SpriteAnimation startSprite(const MaskedBitmap& sheet, int row, int frameCount, QPoint centre);
    void animateExplosion(Explosion kind, QPoint centre);
    void animateBarrage(HexCoord hex);
    void showFrame(int milliseconds);
};

}  // namespace dunmarch
