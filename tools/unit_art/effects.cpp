// Explosions and muzzle flashes.

#include "model/base/random.h"
#include "unit_art/shapes.h"
#include "unit_art/unit_art.h"

namespace dunmarch::art {
namespace {

constexpr QRgb flameOrange = 0xfff58a1f;

struct Blast {
    // Both the row in the sheet and the seed of the puffs.
    Explosion row;
    double radius;
    int puffs;
    /// The share of its time for which it burns.
    double burnTime;
    QRgb smoke;
};

// The entry with the highest row must stay last: explosionSheet takes the number of rows from it.
constexpr auto blasts = std::to_array<Blast>({
    {Explosion::Shell, 11, 9, 0.45, 0xff8a8478},
    {Explosion::Mine, 11, 11, 0.3, 0xff85694a},
    {Explosion::Bomb, 14, 13, 0.6, 0xff55524e},
    {Explosion::SmallArms, 6, 4, 0.1, 0xffc2b08c},
    {Explosion::AutomaticFire, 8, 6, 0.2, 0xffb5a27e},
    {Explosion::LightShell, 9, 7, 0.4, 0xff99948a},
    {Explosion::MediumShell, 11, 9, 0.5, 0xff77726a},
    {Explosion::HeavyShell, 13, 12, 0.6, 0xff5c5852},
    {Explosion::Assault, 14, 16, 0.75, 0xff8c8880},
});

QColor mixed(const QColor& from, const QColor& to, double share) {
    // The share is clamped, so callers may pass a value below 0 for the first colour or above 1
    // for the second.
    const auto part = [&](int a, int b) { return static_cast<int>(std::lerp(a, b, std::clamp(share, 0.0, 1.0))); };
    return {part(from.red(), to.red()), part(from.green(), to.green()), part(from.blue(), to.blue())};
}

/// Puffs fly out, cool from flame to smoke, rise and dwindle. `time` runs from above 0 to below 1.
void paintBlast(QPainter& painter, const Blast& blast, double time) {
    const QPointF centre(16, 19 - 5 * time);
    // The root makes the puffs shoot out and then slow down: after a quarter of the time they are
    // already halfway.
    const double spread = blast.radius * std::sqrt(time);
    // Puffs grow from 0.4 to full size by time 0.2, and shrink once 2.4 * (1 - time) falls below
    // 1, from about 0.58 on.
    const double swell = std::min(1.0, 0.4 + 3 * time) * std::min(1.0, 2.4 * (1 - time));

    // Seeded alike for each frame, so that a puff keeps its direction and size while it moves.
    // This needs the same draws in the same order in each frame: two to a puff, bearing first.
    Random chance(static_cast<std::uint32_t>(toInt(blast.row)));
    for (int puff = 0; puff < blast.puffs; ++puff) {
        // The first puff flies farthest and later ones stay nearer the middle, drawn over it: of
        // nine, the last goes 0.24 of the way.
        const double outward = 1 - 0.85 * puff / blast.puffs;
        const QPointF place = atBearing(centre, 137.5 * puff + 40 * chance.next(), 0.75 * spread * outward);
        const double radius = blast.radius * (0.3 + 0.16 * chance.next()) * swell;
        // Outer puffs cool sooner: the outermost is ahead by 0.18, one at 0.2 of the way behind by
        // 0.3.
        const double cooled = time / blast.burnTime + 0.6 * (outward - 0.7);

        QRadialGradient shading(place - QPointF(radius, radius) / 3, radius * 1.4);
        // Smoke creeps in from the edge. The rim of a puff starts to turn at a cooled of 0.2, the
        // middle ring at 0.4 and the heart at 0.5, which is all smoke at 1.
        shading.setColorAt(0, mixed(signalYellow, QColor(blast.smoke).lighter(140), 2 * cooled - 1));
        shading.setColorAt(0.5, mixed(flameOrange, blast.smoke, 2 * cooled - 0.8));
        shading.setColorAt(1, mixed(signalRed, QColor(blast.smoke).darker(160), 2 * cooled - 0.4));
        painter.fillPath(disc(place, radius), shading);
    }
    // The flash lasts for half the burning time, so until 0.225 for a shell.
    if (time < blast.burnTime / 2) {
        painter.fillPath(star(centre, 7, blast.radius * (0.6 + time), blast.radius * 0.3), QColor(signalYellow));
        painter.fillPath(disc(centre, blast.radius * 0.25), QColor(paperWhite));
    }
}

void paintMuzzleFlash(QPainter& painter, HexDirection facing, int frame) {
    constexpr QPointF centre(16, 16);
    constexpr double squash = 0.7;
    // The flame is gone from the fifth frame on, while smoke starts in the third; a size of 0
    // leaves nothing to see.
    constexpr std::array<double, muzzleFlashFrameCount> flameSize{0.6, 1, 0.85, 0.5, 0, 0, 0};
    constexpr std::array<double, muzzleFlashFrameCount> smokeSize{0, 0, 3, 4.2, 4.6, 3.6, 2.2};

    for (QPointF offset : {QPointF(-2.5, 1), QPointF(2.5, 0), QPointF(0, -3.5)}) {
        // Only the middle of the turned disc is used, so smoke drifts a pixel forward per frame
        // along the facing, but its puffs stay round and unsquashed.
        const QPointF place =
            pointing(disc(offset - QPointF(0, frame), 1), facing, centre, squash).boundingRect().center();
        painter.fillPath(disc(place, smokeSize[frame]), QColor(concreteGrey).lighter(offset.y() < 0 ? 120 : 100));
    }

    // Drawn pointing up, with its tip at -14, and scaled about the origin before it is turned, so
    // that the layers share one root.
    const QPainterPath flame =
        polygon({{{0, 9}, {-7, 1}, {-3, 2}, {-5, -6}, {-1.5, -3}, {0, -14}, {1.5, -3}, {5, -6}, {3, 2}, {7, 1}}});
    // From the largest to the smallest, as each layer covers the middle of the last.
    for (auto [share, colour] : {std::pair{1.0, flameOrange}, {0.7, signalYellow}, {0.35, paperWhite}}) {
        const double size = share * flameSize[frame];
        painter.fillPath(pointing(QTransform::fromScale(size, size).map(flame), facing, centre, squash),
                         QColor(colour));
    }
}

}  // namespace

Sheet explosionSheet(int frameSize) {
    CellSheet sheet(toInt(blasts.back().row) + 1, frameSize);
    for (const Blast& blast : blasts) {
        for (int frame = 0; frame < explosionFrameCount; ++frame) {
            sheet.paintCell(toInt(blast.row) * symbolCellsPerRow + frame, [&](QPainter& painter) {
                // Half a frame in at the start and short of the end by the two extra frames, so
                // the time stays between 0 and 1 and the last frame still shows smoke.
                paintBlast(painter, blast, (frame + 0.5) / (explosionFrameCount + 2));
            });
        }
    }
    return sheet;
}

Sheet firingSheet(int frameSize) {
    CellSheet sheet(directionCount, frameSize, muzzleFlashFrameCount);
    for (HexDirection facing : allDirections) {
        for (int frame = 0; frame < muzzleFlashFrameCount; ++frame) {
            sheet.paintCell(directionIndex(facing) * symbolCellsPerRow + frame,
                            [&](QPainter& painter) { paintMuzzleFlash(painter, facing, frame); });
        }
    }
    return sheet;
}

}  // namespace dunmarch::art
