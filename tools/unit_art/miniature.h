#pragma once

#include <QColor>
#include <QImage>
#include <QVector3D>
#include <vector>

#include "model/map/hex_direction.h"

namespace dunmarch::art {

/// `Paint` and `Cloth` take the colour of the side.
enum class Material { Paint, Cloth, Canvas, Steel, Rubber, Skin, Glass, Wood, Horse, White };

/// A small solid model. x points forward, y to its left and z up; the unit is a pixel of the normal scale, and (0, 0,
/// 0) is the middle of the ground that it stands on.
class Miniature {
public:
    struct Span {
        float from;
        float to;
    };

    /// Centred on y = 0. The top is shorter than the bottom by `taper` at the back and the front.
    Miniature& block(Material material, Span x, float width, Span z, Span taper = {0, 0});
    Miniature& rod(Material material, QVector3D from, QVector3D to, float radius);
    Miniature& ball(Material material, QVector3D centre, float radius);
    Miniature& add(const Miniature& part, QVector3D offset = {}, float scale = 1);
    /// The part, moved to the left, and its mirror image on the right.
    Miniature& addPair(const Miniature& part, float y = 0);
    /// Men are shown larger than life beside the vehicles.
    Miniature enlarged() const { return Miniature().add(*this, {}, 1.18F); }
    /// Pointing backward.
    Miniature reversed() const;

    /// A square picture with a dark edge, seen from the south and above, as the map is.
    QImage render(HexDirection facing, const QColor& paint, int size) const;

private:
    struct Triangle {
        std::array<QVector3D, 3> corners;
        Material material;
    };
    using Ring = std::vector<QVector3D>;

    /// The closed solid between two rings of as many corners.
    Miniature& loft(Material material, const Ring& first, const Ring& second);
    Miniature& addScaled(const Miniature& part, QVector3D offset, QVector3D scale);

    std::vector<Triangle> triangles;
};

}  // namespace dunmarch::art
