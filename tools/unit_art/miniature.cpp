/*
 * Builds small solid models out of triangles and renders them as outlined pictures. Blocks, rods
 * and balls all end in `loft`, which appends triangles to the model, while the adding methods copy
 * the triangles of another model, scaled and moved. Rendering maps each triangle into view
 * coordinates, shades it by its normal and hands it to a depth buffer, so parts may overlap and be
 * added in almost any order. The finished picture gets its dark edge at the high sampling size and
 * only then shrinks to the size asked for.
 */
#include "unit_art/miniature.h"

#include <QMatrix4x4>
#include <QPainter>
#include <limits>

#include "unit_art/shapes.h"
#include "unit_art/unit_art.h"

namespace dunmarch::art {
namespace {

// `fill` sets whole samples without smoothing; the reduction in `outlined` is what softens the
// edges. A picture of 32 pixels averages about 4 by 4 samples into each pixel.
constexpr int samplesPerCell = 128;
/// Where the model's origin lies in a cell: the middle of a base.
constexpr QPointF footing(16, 21.5);
/// Looking down at this angle flattens the ground as the map does.
constexpr float viewAngle = 30;

QColor colourOf(Material material, const QColor& paint) {
    switch (material) {
        case Material::Paint: return paint;
        case Material::Cloth: return paint.lighter(108);
        // The value may not pass 255 in `fromHsv`, so the paint's own value can be 227 at most. A
        // value of 196 becomes 224.
        case Material::Canvas: return QColor::fromHsv(paint.hue(), paint.saturation() * 2 / 3, paint.value() + 28);
        case Material::Steel: return 0xff4c5056;
        case Material::Rubber: return 0xff2c2c2e;
        case Material::Skin: return 0xfff0c098;
        case Material::Glass: return 0xffbfe6f5;
        case Material::Wood: return 0xffd6a850;
        case Material::Horse: return 0xff8d5a30;
        default: return paperWhite;
    }
}

/// For a surface in view coordinates, where z points at the eye.
QRgb lit(const QColor& colour, QVector3D normal) {
    // Triangles are not wound consistently: `loft` winds both ends alike, and mirrored parts
    // reverse the order. Turning the normal toward the eye makes the winding irrelevant.
    if (normal.z() < 0) normal = -normal;
    // The light comes from the upper left and a little from the front; y is negative because it
    // grows downward in the view. Level ground has the normal (0, -0.87, 0.5) here, which gives a
    // brightness of about 1.23. The darkest visible surface still gets about 0.32, so only the
    // upper end needs a limit.
    const float light = QVector3D::dotProduct(normal, QVector3D(-0.45F, -0.8F, 0.4F).normalized());
    const float brightness = 0.78F + 0.5F * light;
    const auto part = [&](int value) {
        return std::min(255, static_cast<int>(static_cast<float>(value) * brightness));
    };
    return qRgb(part(colour.red()), part(colour.green()), part(colour.blue()));
}

/// A picture in which nearer surfaces hide farther ones.
class DepthPicture {
public:
    DepthPicture() { picture.fill(Qt::transparent); }

    // The corners are in samples, with a larger z being nearer. Each sample is weighted by the
    // areas it forms with the corners; dividing by the whole area cancels the sign, so both
    // windings work.
    void fill(const std::array<QVector3D, 3>& corners, QRgb colour) {
        const auto& [a, b, c] = corners;
        const auto area = [](QVector3D p, QVector3D q, QVector3D r) {
            return QVector3D::crossProduct(q - p, r - p).z();
        };
        const float whole = area(a, b, c);
        // Triangles seen edge-on, and those with a repeated corner from `loft`, have no area to
        // divide by.
        if (qFuzzyIsNull(whole)) return;

        // Clipping to the picture keeps the index into `depths` in range when a model reaches
        // outside its cell.
        const QRect bounds =
            QPolygonF({a.toPointF(), b.toPointF(), c.toPointF()}).boundingRect().toAlignedRect() & picture.rect();
        for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
            for (int x = bounds.left(); x <= bounds.right(); ++x) {
                const QVector3D sample(QPointF(x + 0.5, y + 0.5));
                const QVector3D weights = QVector3D(area(sample, b, c), area(a, sample, c), area(a, b, sample)) / whole;
                // The small tolerance lets samples on a shared edge count for both triangles, so
                // rounding leaves no gaps between them.
                if (std::min({weights.x(), weights.y(), weights.z()}) < -1e-4F) continue;

                const float nearness = QVector3D::dotProduct(weights, {a.z(), b.z(), c.z()});
                // At equal depth the triangle painted first stays.
                if (float& nearest = depths[y * samplesPerCell + x]; nearness > nearest) {
                    nearest = nearness;
                    picture.setPixel(x, y, colour);
                }
            }
        }
    }

    /// Reduced, with a dark edge `edgeWidth` samples wide around everything.
    QImage outlined(int size, double edgeWidth) const {
        QImage shadow = picture;
        for (int y = 0; y < samplesPerCell; ++y) {
            for (int x = 0; x < samplesPerCell; ++x) {
                if (qAlpha(shadow.pixel(x, y)) != 0) shadow.setPixel(x, y, printBlack);
            }
        }

        Sheet result(samplesPerCell, samplesPerCell);
        result.paint([&](QPainter& painter) {
            // Twelve shifted copies of the black silhouette form the edge, and the picture itself
            // must come last to cover their middle. Shifts are rounded to whole samples: a width
            // of 2.6 moves the copy at bearing 0 up by 3.
            for (int bearing = 0; bearing < 360; bearing += 30) {
                painter.drawImage(atBearing({}, bearing, edgeWidth).toPoint(), shadow);
            }
            painter.drawImage(0, 0, picture);
        });
        return result.image().scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

private:
    QImage picture{samplesPerCell, samplesPerCell, QImage::Format_ARGB32_Premultiplied};
    std::vector<float> depths = std::vector(samplesPerCell * samplesPerCell, std::numeric_limits<float>::lowest());
};

}  // namespace

// Both rings need the same number of corners in matching order, since one index serves both. Each
// side becomes two triangles, and each end a fan from corner 0, which suits convex rings. The
// first and last step of a fan repeat a corner; `fill` skips those triangles.
Miniature& Miniature::loft(Material material, const Ring& first, const Ring& second) {
    for (std::size_t i = 0; i < first.size(); ++i) {
        const std::size_t next = (i + 1) % first.size();
        triangles.push_back({{first[i], first[next], second[i]}, material});
        triangles.push_back({{first[next], second[next], second[i]}, material});
        triangles.push_back({{first[0], first[i], first[next]}, material});
        triangles.push_back({{second[0], second[i], second[next]}, material});
    }
    return *this;
}

// Only the length tapers, not the width. With x from 0 to 10 and a taper of {2, 3}, the top runs
// from 2 to 7.
Miniature& Miniature::block(Material material, Span x, float width, Span z, Span taper) {
    const auto ring = [&](float back, float front, float height) {
        const float side = width / 2;
        return Ring{{back, side, height}, {front, side, height}, {front, -side, height}, {back, -side, height}};
    };
    return loft(material, ring(x.from, x.to, z.from), ring(x.from + taper.from, x.to - taper.to, z.to));
}

Miniature& Miniature::rod(Material material, QVector3D from, QVector3D to, float radius) {
    constexpr int sides = 10;
    // The ring is laid out in the xy plane, around the z axis, so the rotation that takes z to the
    // rod's direction sets it square to the rod.
    const QQuaternion turn = QQuaternion::rotationTo({0, 0, 1}, to - from);
    Ring first;
    Ring second;
    for (int i = 0; i < sides; ++i) {
        const QVector3D spoke = turn.rotatedVector(QVector3D(atBearing({}, 360.0 * i / sides, radius)));
        first.push_back(from + spoke);
        second.push_back(to + spoke);
    }
    return loft(material, first, second);
}

Miniature& Miniature::ball(Material material, QVector3D centre, float radius) {
    // Three upright rods inside one another stand in for the sphere, the shorter ones being wider.
    // For radius 10 they reach 4.5, 8 and 10 up and down, with radii of 10, 8 and 4.5.
    for (auto [height, girth] : {std::pair{0.45F, 1.0F}, {0.8F, 0.8F}, {1.0F, 0.45F}}) {
        const QVector3D reach(0, 0, height * radius);
        rod(material, centre - reach, centre + reach, girth * radius);
    }
    return *this;
}

// Scaling is about the origin of the part and comes before the move. `part` must not be this same
// model, because appending can move the triangles that the loop is reading.
Miniature& Miniature::addScaled(const Miniature& part, QVector3D offset, QVector3D scale) {
    for (Triangle triangle : part.triangles) {
        for (QVector3D& corner : triangle.corners) corner = corner * scale + offset;
        triangles.push_back(triangle);
    }
    return *this;
}

Miniature& Miniature::add(const Miniature& part, QVector3D offset, float scale) {
    return addScaled(part, offset, {scale, scale, scale});
}

Miniature& Miniature::addPair(const Miniature& part, float y) {
    // With y = 5, a corner at y 1 lands at 6, and its mirror image at -1 - 5 = -6.
    return add(part, {0, y, 0}).addScaled(part, {0, -y, 0}, {1, -1, 1});
}

Miniature Miniature::reversed() const {
    // Negating both x and y is a half turn about z, so left and right are not mirrored.
    return Miniature().addScaled(*this, {}, {-1, -1, 1});
}

QImage Miniature::render(HexDirection facing, const QColor& paint, int size) const {
    // The steps reach a corner in reverse order: turn to the facing, tilt, flip y for the picture,
    // move to the footing, scale to samples. Index 0 turns x by 90 degrees, which points it up the
    // picture; each further index goes 60 degrees clockwise.
    QMatrix4x4 view;
    view.scale(static_cast<float>(samplesPerCell) / symbolCellSize);
    view.translate(QVector3D(footing));
    view.scale(1, -1, 1);
    // At 30 degrees, 10 units along the ground away from the viewer cover 5 in the picture, which
    // agrees with `groundSquash`, and 10 units of height cover about 8.7.
    view.rotate(viewAngle - 90, 1, 0, 0);
    view.rotate(static_cast<float>(90 - 60 * directionIndex(facing)), 0, 0, 1);

    DepthPicture picture;
    // The triangle is a copy, so the model stays unchanged and can be rendered again for another
    // facing.
    for (Triangle triangle : triangles) {
        auto& [a, b, c] = triangle.corners;
        for (QVector3D& corner : triangle.corners) corner = view.map(corner);
        picture.fill(triangle.corners, lit(colourOf(triangle.material, paint), QVector3D::normal(a, b, c)));
    }
    return picture.outlined(size, 0.65 * samplesPerCell / size);
}

}  // namespace dunmarch::art
