// Fords, the bridges over hexsides, and those across whole hexes of water.

#include "mapview/terrain/terrain_tiles.h"
#include "terrain_art/atlas.h"
#include "terrain_art/palette.h"
#include "terrain_art/watercourses.h"

namespace dunmarch::art {
namespace {

struct BridgeStyle {
    QColor deck;
    QColor parapet;
    /// In the plan.
    double halfWidth;
    /// In pixels, in 3D.
    double parapetHeight;
};

constexpr BridgeStyle timberBridge{{214, 178, 122}, ink::darkEarth, 0.11, 1.5};
constexpr BridgeStyle stoneBridge{ink::plaster, {112, 104, 94}, 0.135, 2.5};
constexpr BridgeStyle steelBridge{{190, 192, 192}, {44, 48, 56}, 0.165, 4};

// Whatever is neither light nor medium comes out as steel, a ford included, so paintCrossing turns
// fords aside before it asks for a style.
const BridgeStyle& styleOf(HexsideFeature feature) {
    if (feature == HexsideFeature::LightBridge) return timberBridge;
    return feature == HexsideFeature::MediumBridge ? stoneBridge : steelBridge;
}

/// A stretch of the road from the hex's centre to a side, which is reached at 1.
struct Span {
    HexDirection direction;
    // Shares of the way to the side's middle. They may pass 1, to reach over water that runs along
    // the side, and -1 is the middle of the opposite side.
    double from;
    double to;
};

// Near leaves out the deck and the far parapet as well, for the separate front tiles.
enum class Parapets { Near, Both };

void paintSpan(Canvas& canvas, const BridgeStyle& style, const Span& span, Parapets parapets) {
    const QPointF along = plan::sideMiddle(span.direction);
    const QPointF start = canvas.project(along * span.from);
    const QPointF end = canvas.project(along * span.to);
    // The road's direction turned by a right angle. Its length is the apothem, so the division
    // leaves a unit vector to scale by the half width.
    QPointF toNear = canvas.project(QPointF(-along.y(), along.x()) / plan::apothem * style.halfWidth);
    // Flipped where it points up the screen, so that adding it leads toward the viewer. The small
    // tolerance keeps a road straight up the screen, where y is zero but for rounding, from
    // flipping by chance.
    toNear *= canvas.byView(1.15, 0.85) * (toNear.y() < -0.01 ? -1 : 1);

    const auto paintParapet = [&](QPointF out) {
        const QPointF up(0, -canvas.byView(0, style.parapetHeight));
        canvas.line({start + out, end + out}, {style.parapet, 1.4});
        if (!canvas.isOblique()) return;

        const int posts = std::max(2, static_cast<int>(length(end - start) / 4));
        QPolygonF truss;
        // Odd posts are lifted to the upper rail and even ones stay on the deck, which gives a
        // zigzag. A span of 12 pixels gets posts 0 to 3: down, up, down, up.
        for (int post = 0; post <= posts; ++post) truss << start + (end - start) * post / posts + out + up * (post % 2);
        canvas.line(truss, {style.parapet, 1});
        canvas.line({start + out + up, end + out + up}, {ink::lit(style.parapet, 0.2), 1.2});
    };

    // Painted from back to front: the deck, the far parapet over it, and the near one last, since
    // it may hide both.
    if (parapets == Parapets::Both) {
        canvas.polygon({start - toNear, end - toNear, end + toNear, start + toNear}, style.deck);
        paintParapet(-toNear);
    }
    paintParapet(toNear);
}

/// A damaged bridge has lost the middle of its span.
void paintBridge(Canvas& canvas, const BridgeStyle& style, Span span, Repair repair, Parapets parapets) {
    if (repair == Repair::Intact) return paintSpan(canvas, style, span, parapets);

    // Each stump keeps 28% of the span. From -1 to 1 that is 0.56, so the pieces run from -1 to
    // -0.44 and from 0.44 to 1.
    const double stump = (span.to - span.from) * 0.28;
    BridgeStyle burnt = style;
    burnt.deck = ink::mix(style.deck, ink::outline, 0.45);
    paintSpan(canvas, burnt, {span.direction, span.to - stump, span.to}, parapets);
    paintSpan(canvas, burnt, {span.direction, span.from, span.from + stump}, parapets);
    if (parapets == Parapets::Near) return;

    // Two leaning strokes cross in the middle of the gap. The front tiles have returned by now and
    // carry no such mark.
    const QPointF gap = canvas.project(plan::sideMiddle(span.direction) * (span.from + span.to) / 2);
    for (double lean : {-2.5, 2.5})
        canvas.line({gap - QPointF(lean, 2.5), gap + QPointF(lean, 2.5)}, {ink::warning, 1.5});
}

void paintFord(Canvas& canvas, const Span& span) {
    const QPointF along = plan::sideMiddle(span.direction);
    const QPolygonF crossing{along * span.from, along * span.to};
    // The width is in units of the plan, so in 3D the crossing is flattened with the ground. Flat
    // caps stop it exactly at the ends of the span.
    canvas.onGround([&] { canvas.line(crossing, {ink::ripple, 0.26, Qt::FlatCap}); });
    // On a span from 0.7 to 1.3 the stones lie at 0.79, 1 and 1.21.
    for (double share : {0.15, 0.5, 0.85}) {
        const QPointF stone = canvas.project(along * (span.from + (span.to - span.from) * share));
        canvas.ellipse(stone, canvas.byView(1.1, 2.4), canvas.byView(1.1, 1.4), ink::darkEarth);
    }
}

/// Where the road toward a side crosses the water that runs along it.
Span crossingSpan(const Canvas& canvas, HexDirection side) {
    // A 2D tile ends three pixels above its hex.
    if (!canvas.isOblique()) return side == HexDirection::Up ? Span{side, 0.74, 1.2} : Span{side, 0.7, 1.3};
    if (side != HexDirection::Up) return {side, 0.62, 1.06};

    // The upper side has a negative y, -21.5 in 3D, so a positive drop in pixels moves the middle
    // toward the hex's centre. A drop of 4.3 would put it at 0.8.
    const double middle = 1 + watercourseDrop / canvas.hexside(side).y1();
    return {side, middle - 0.3, middle + 0.3};
}

// The span is worked out inside the painter because it depends on the canvas's view. Repair has no
// effect on a ford.
void paintCrossing(Atlas& atlas, const Tile& tile, HexsideFeature feature, HexDirection side, Repair repair) {
    atlas.paint(tile, [&](Canvas& canvas) {
        const Span span = crossingSpan(canvas, side);
        if (feature == HexsideFeature::Ford) return paintFord(canvas, span);
        paintBridge(canvas, styleOf(feature), span, repair, Parapets::Both);
    });
}

void paintLongBridge(Atlas& atlas, const Tile& tile, HexDirection direction, Repair repair, Parapets parapets) {
    atlas.paint(tile, [&](Canvas& canvas) {
        canvas.backdrop = ink::water;
        // The road is drawn across the water whatever becomes of the bridge; the gap must hide it.
        if (repair == Repair::Damaged && parapets == Parapets::Both) {
            // The gap reaches 0.44 of the apothem, about 0.38 in the plan, to either side of the
            // centre, so a radius of 0.45 covers it. The disc must come before the bridge, or it
            // would wipe out the ends of the stumps.
            canvas.onGround([&] { canvas.disc({0, 0}, 0.45, ink::water); });
        }
        paintBridge(canvas, steelBridge, {direction, -1, 1}, repair, parapets);
    });
}

}  // namespace

// Crossings over hexsides are painted intact in 2D, and in both states of repair in 3D. Long
// bridges get both states in both views, each as a full tile and a front tile.
void paintBridges(Atlas& atlas) {
    for (HexDirection side : leadingSides) {
        for (const FeatureRow& kind : tiles2d::crossingRows) {
            paintCrossing(atlas, tiles2d::side(kind.row, side), kind.feature, side, Repair::Intact);
        }
        const Tile loneFord = TileGrid{TerrainSheet::Fords2D, tiles2d::hexsides.size}.at(directionIndex(side), 0);
        paintCrossing(atlas, loneFord, HexsideFeature::Ford, side, Repair::Intact);

        for (Repair repair : {Repair::Intact, Repair::Damaged}) {
            paintLongBridge(atlas, tiles2d::bridge(side, repair), side, repair, Parapets::Both);
            paintLongBridge(atlas, tiles3d::bridge(side, repair), side, repair, Parapets::Both);
            paintLongBridge(atlas, tiles2d::bridgeFront(side, repair), side, repair, Parapets::Near);
            paintLongBridge(atlas, tiles3d::bridgeFront(side, repair), side, repair, Parapets::Near);
        }
    }
    for (HexDirection side : tiles3d::crossingSides) {
        for (const FeatureRow& kind : tiles3d::crossingRows) {
            for (Repair repair : {Repair::Intact, Repair::Damaged}) {
                paintCrossing(atlas, tiles3d::crossing(kind, side, repair), kind.feature, side, repair);
            }
        }
    }
}

}  // namespace dunmarch::art
