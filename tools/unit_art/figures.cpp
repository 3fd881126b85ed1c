// The models of the 3D figures, put together from a few parts.

#include "unit_art/miniature.h"
#include "unit_art/unit_art.h"

namespace dunmarch::art {
namespace {

using enum Material;

// The models are the same for both sides; this is the one colour that differs when they are
// rendered.
constexpr PerSide<QRgb> sidePaint{0xff7d9455, 0xffb5a590};

// --- Men and horses

/// From the hips, which are at the origin, upward.
Miniature torso() {
    // In these models x runs forward, y sideways and z up. The painted ball is larger than the
    // head and sits higher, so it covers the top like a helmet and leaves the face free.
    return Miniature()
        .block(Cloth, {-1.4F, 1.4F}, 4, {0, 5.5F})
        .block(Canvas, {-2.8F, -1.4F}, 3, {1.8F, 5})
        .ball(Skin, {0.4F, 0, 6.8F}, 1.6F)
        .ball(Paint, {0, 0, 8.2F}, 1.8F)
        .addPair(Miniature().rod(Cloth, {0, 2.3F, 4.8F}, {3, 1.2F, 3}, 0.8F));
}

Miniature standingMan() {
    // The legs stride, one forward and one back, so they are two rods instead of a mirrored pair.
    // They reach half a unit into the torso, which closes the joint.
    return Miniature()
        .rod(Cloth, {0, 1, 6.5F}, {2, 1.3F, 0}, 1)
        .rod(Cloth, {0, -1, 6.5F}, {-2, -1.3F, 0}, 1)
        .add(torso(), {0, 0, 6});
}

Miniature kneelingMan() {
    return Miniature().block(Cloth, {-3, 2.5F}, 4, {0, 2.5F}, {1.5F, 0}).add(torso(), {0, 0, 2});
}

Miniature rifleman() {
    return standingMan().rod(Steel, {0, -1, 9.5F}, {8, -0.5F, 10.5F}, 0.55F);
}

// Seated at any height: the feet hang 4 below the seat and 2 ahead of it, so a seat of 9 puts them
// at 5.
Miniature rider(float seat) {
    return Miniature()
        .add(torso(), {0, 0, seat}, 0.9F)
        .addPair(Miniature().rod(Cloth, {0, 1.6F, seat}, {2, 2.2F, seat - 4}, 0.9F));
}

Miniature horse() {
    // The back is at 7 + 2.4 = 9.4, so a rider with a seat of 9 sits slightly into it.
    return Miniature()
        .rod(Horse, {-5, 0, 7}, {5, 0, 7}, 2.4F)
        .rod(Horse, {4, 0, 7.5F}, {7, 0, 12}, 1.5F)
        .rod(Horse, {6.5F, 0, 12.3F}, {10.2F, 0, 10.3F}, 1.2F)
        .rod(Rubber, {-5, 0, 8.5F}, {-7.5F, 0, 4}, 0.6F)
        .addPair(Miniature().rod(Horse, {4, 0, 6}, {5, 0, 0}, 0.7F).rod(Horse, {-4, 0, 6}, {-5, 0, 0}, 0.7F), 1.3F);
}

// --- Running gear

Miniature wheel(float x, float radius, float width = 1.8F) {
    // The axle is as high as the radius, so the tyre rests on the ground. The hub is 0.1 wider to
    // either side, or the tyre would hide it.
    return Miniature()
        .rod(Rubber, {x, -width / 2, radius}, {x, width / 2, radius}, radius)
        .rod(Canvas, {x, -width / 2 - 0.1F, radius}, {x, width / 2 + 0.1F, radius}, radius * 0.45F);
}

Miniature track(float back, float front) {
    Miniature result;
    result.block(Rubber, {back + 1.5F, front - 1.5F}, 3, {0, 3.4F}, {-1.5F, -1.5F});
    // As many road wheels as fit 3.6 apart. From -10 to 10 that is 20 / 3.6, cut to 5, at -7.4,
    // -3.8, -0.2, 3.4 and 7. They are a little wider than the belt, so that their faces show.
    for (int i = 0; i < static_cast<int>((front - back) / 3.6F); ++i) {
        const float x = back + 2.6F + 3.6F * static_cast<float>(i);
        result.rod(Paint, {x, -1.6F, 1.7F}, {x, 1.6F, 1.7F}, 1);
    }
    return result;
}

// Shared by motorcycle and bicycle, which differ in wheel size and tyre; the motorcycle adds a
// body.
Miniature twoWheeler(float radius, float tyre) {
    return Miniature()
        .add(wheel(-5.5F, radius, tyre))
        .add(wheel(5.5F, radius, tyre))
        .rod(Steel, {5.5F, 0, radius}, {4, 0, 9}, 0.6F)
        .rod(Steel, {-5.5F, 0, radius}, {4, 0, 7}, 0.6F)
        .add(rider(7), {-1, 0, 0});
}

// --- Chassis. Their decks are at `deck`.

constexpr float deck = 6;

// The hull's underside, at 3.2, is just below the top of the tracks, at 3.4, so no gap opens
// between them.
Miniature trackedHull() {
    return Miniature().addPair(track(-10, 10), 4.6F).block(Paint, {-10, 10}, 11, {3.2F, deck}, {1, 3.5F});
}

// Has front wheels only. flatTruck and flatHalftrack add what carries the rear.
Miniature cabAndFrame() {
    return Miniature()
        .block(Paint, {-10.5F, 2.5F}, 9, {3.2F, deck})
        .block(Paint, {2.5F, 11}, 7, {2.8F, 6.6F}, {0, 0.8F})
        .block(Glass, {2.7F, 7}, 6.8F, {6.6F, 9}, {0, 0.8F})
        .block(Paint, {2.5F, 6.5F}, 7.4F, {9, 9.8F})
        .addPair(wheel(7.5F, 2.4F), 4);
}

Miniature flatTruck() {
    return cabAndFrame().addPair(wheel(-6, 2.4F), 4);
}

Miniature flatHalftrack() {
    return cabAndFrame().addPair(track(-10.5F, 2), 3.8F);
}

// The axle is at x = 0 and the cross-piece follows the wheel radius, so a gun added above must be
// given a height that suits the wheels. The trails spread backward to the ground.
Miniature gunCarriage(float wheelRadius) {
    return Miniature()
        .addPair(wheel(0, wheelRadius), 4.8F)
        .block(Paint, {-2, 2}, 8, {wheelRadius - 1, wheelRadius + 2})
        .addPair(Miniature().rod(Paint, {0, 1.5F, wheelRadius}, {-10.5F, 4.5F, 0.6F}, 0.9F));
}

Miniature crossMount() {
    return Miniature()
        .block(Paint, {-9, 9}, 2.4F, {0, 1.6F})
        .block(Paint, {-1.2F, 1.2F}, 17, {0, 1.6F})
        .rod(Paint, {}, {0, 0, 4}, 2.4F);
}

// --- Weapons and loads, standing at the origin

/// A breech and a barrel that ends at `muzzle`.
Miniature barrel(QVector3D muzzle, float radius) {
    // The muzzle is also the direction, seen from the pivot at the origin, and the breech scales
    // with it. For {11, 0, 5} the thick part runs from {-2.75, 0, -1.25} to {3.85, 0, 1.75}.
    return Miniature().rod(Paint, muzzle * -0.25F, muzzle * 0.35F, radius * 1.7F).rod(Steel, {}, muzzle, radius);
}

Miniature shield(float height) {
    return Miniature().block(Paint, {1.6F, 2.6F}, 10, {2.5F, height}, {-1.5F, 1.5F});
}

Miniature aaGuns() {
    // The barrels rise 9 over 6.5 forward, an elevation of about 54 degrees.
    return Miniature()
        .block(Paint, {-3, 2.5F}, 6, {0, 3.6F}, {0.5F, 1.5F})
        .addPair(Miniature().rod(Steel, {0, 0, 2}, {6.5F, 0, 11}, 0.6F), 1.7F);
}

Miniature rocketRack() {
    Miniature rack;
    rack.block(Steel, {-2, 2}, 4, {0, 3.5F});
    for (float y : {-3.0F, 0.0F, 3.0F}) {
        // The white tip carries on at the slope of its tube, 1.2 over 2.3 against 5.5 over 10.5.
        // Change one and the other has to follow.
        rack.rod(Paint, {-5.5F, y, 1.5F}, {5, y, 7}, 1.3F).rod(White, {5, y, 7}, {7.3F, y, 8.2F}, 0.9F);
    }
    return rack;
}

// Unlike the weapons, this and crates() are already at deck height, so they are added without an
// offset.
Miniature tilt() {
    return Miniature()
        .block(Canvas, {-10.5F, 1.8F}, 9, {deck, 10.2F})
        .block(Canvas, {-10.5F, 1.8F}, 6.5F, {10.2F, 11.4F});
}

Miniature crates() {
    return Miniature().block(Wood, {-10, -5}, 8, {deck, 9.5F}).block(Wood, {-4, 1.5F}, 8, {deck, 11.5F});
}

// --- Whole figures

Miniature fieldGun() {
    return gunCarriage(3.2F).add(shield(9)).add(barrel({11, 0, 5}, 0.9F), {0, 0, 6});
}

Miniature armoredHalftrack() {
    // The dark block ends 0.1 above the body, so that it shows as an open compartment.
    return Miniature()
        .addPair(track(-10.5F, 3), 3.8F)
        .addPair(wheel(7.5F, 2.4F), 4)
        .block(Paint, {-10.5F, 11}, 8.6F, {3, deck}, {0, 1})
        .block(Paint, {-10.5F, 5.5F}, 8.6F, {deck, 8.6F}, {1, 2.5F})
        .block(Rubber, {-8.5F, 0.5F}, 6, {8, 8.7F})
        .rod(Steel, {0, 0, 10}, {6, 0, 10.4F}, 0.55F);
}

Miniature towing(const Miniature& tractor) {
    // The gun is turned round so that its trails point at the tractor. They end at 10.5 * 0.6 - 8
    // = -1.7 and the tractor's tail is at 5.5 - 10.5 * 0.72 = -2.06, so the two just meet. Keep
    // offsets and scales in step.
    return Miniature().add(tractor, {5.5F, 0, 0}, 0.72F).add(fieldGun().reversed(), {-8, 0, 0}, 0.6F);
}

Miniature tank() {
    return trackedHull()
        .block(Paint, {-5, 3.5F}, 7.4F, {deck, 10}, {0.8F, 1.4F})
        .rod(Canvas, {-2, 1.2F, 10}, {-2, 1.2F, 11}, 1.5F)
        .rod(Steel, {2, 0, 8.2F}, {14.5F, 0, 8.6F}, 0.8F);
}

Miniature armoredCar() {
    return Miniature()
        .addPair(wheel(-6, 2.6F).add(wheel(0, 2.6F)).add(wheel(6, 2.6F)), 4.2F)
        .block(Paint, {-9.5F, 10}, 7.6F, {3, 7.2F}, {2, 4.5F})
        .rod(Paint, {-1, 0, 7}, {-1, 0, 10.2F}, 2.9F)
        .rod(Steel, {0, 0, 9}, {8, 0, 9.2F}, 0.6F);
}

Miniature machineGun() {
    // The gun turns on the point {3, 0, 5.5}, just over the head of the tripod, where one leg goes
    // forward and a mirrored pair back.
    return Miniature()
        .add(kneelingMan(), {-4.5F, 0, 0}, 1.1F)
        .add(barrel({8, 0, 0.3F}, 0.7F), {3, 0, 5.5F})
        .rod(Steel, {3, 0, 5}, {7, 0, 0}, 0.5F)
        .addPair(Miniature().rod(Steel, {3, 0, 5}, {1, 3.5F, 0}, 0.5F));
}

Miniature mortar() {
    return Miniature()
        .add(kneelingMan(), {-5, 4, 0})
        .rod(Steel, {-1, -2, 0}, {-1, -2, 0.8F}, 3.2F)
        .rod(Steel, {-1, -2, 0}, {6, -2, 12}, 1.3F)
        .add(Miniature().addPair(Miniature().rod(Paint, {4, 0, 8}, {7.5F, 3, 0}, 0.5F)), {0, -2, 0});
}

Miniature engineer() {
    return standingMan()
        .rod(Wood, {1, -1, 10}, {8.5F, 0, 1.5F}, 0.55F)
        .rod(Steel, {9, 0, 0.6F}, {9, 0, 1.4F}, 2.6F)
        .add(Miniature().block(Wood, {-8, -4}, 5, {0, 3.5F}), {0, 3, 0});
}

Miniature skier() {
    return standingMan().addPair(
        Miniature().block(White, {-8, 9}, 1.2F, {0, 0.7F}).rod(Steel, {3, 0.5F, 9}, {-3, 2.5F, 0}, 0.35F), 1.8F);
}

Miniature horseTeam() {
    const Miniature cart = Miniature().addPair(wheel(0, 3.2F, 1), 4).block(Paint, {-4, 4}, 6.5F, {3.5F, 7.5F});
    return Miniature()
        .add(Miniature().addPair(horse(), 3), {5, 0, 0}, 0.8F)
        .add(cart, {-7.5F, 0, 0})
        .rod(Wood, {-5, 0, 4.5F}, {5, 0, 5}, 0.5F);
}

Miniature ship() {
    Miniature result;
    result.block(Steel, {-12, 7}, 7, {0, 3}, {-1, 0}).rod(Steel, {7, 0, 0}, {7, 0, 3}, 3.5F);
    result.block(Steel, {7, 12}, 3, {0, 3.2F}, {0, -2.5F}).block(Canvas, {-12, 9}, 5.4F, {3, 3.4F});
    result.block(Paint, {-5, 3}, 4.4F, {3, 6.5F}).block(Paint, {0, 3}, 3.6F, {6.5F, 9.5F});
    result.rod(Rubber, {-3, 0, 6}, {-3.5F, 0, 10.5F}, 1.3F).rod(Steel, {1, 0, 9}, {1, 0, 15}, 0.4F);
    const Miniature turret = barrel({5, 0, 1}, 0.8F);
    // One turret serves twice; the after one is turned to fire astern.
    return result.add(turret, {6.5F, 0, 4.6F}).add(turret.reversed(), {-8, 0, 4.6F});
}

Miniature helicopter() {
    return Miniature()
        .rod(Paint, {-3, 0, 6}, {5, 0, 6}, 3.2F)
        .ball(Glass, {6, 0, 6}, 3)
        .rod(Paint, {-3, 0, 7}, {-13, 0, 8}, 1)
        .block(Paint, {-13.5F, -11}, 0.8F, {7, 12}, {-0.5F, 1.5F})
        .rod(Steel, {1, 0, 8}, {1, 0, 12}, 0.7F)
        .rod(Steel, {-8, -9, 12}, {10, 9, 12}, 0.45F)
        .rod(Steel, {-8, 9, 12}, {10, -9, 12}, 0.45F)
        .addPair(Miniature().rod(Steel, {-3, 0, 1}, {7, 0, 1}, 0.45F).rod(Steel, {2, 0, 1}, {2, -1, 4}, 0.45F), 3.5F);
}

std::map<Figure, Miniature> models() {
    using F = Figure;
    // The middle of the bed, which runs from -10.5 to 2.5, at deck height.
    const QVector3D onTruckBed(-4, 0, deck);
    return {
        {F::Infantry, Miniature().addPair(rifleman(), 4.8F).enlarged()},
        {F::MachineGun, machineGun().enlarged()},
        {F::Halftrack, armoredHalftrack()},
        {F::FieldGun, fieldGun()},
        {F::TankDestroyer,
         trackedHull().block(Paint, {-7, 6.5F}, 9, {deck, 9}, {1, 4}).add(barrel({10, 0, 0}, 0.8F), {4.5F, 0, 7.4F})},
        {F::Tank, tank()},
        {F::SelfPropelledGun,
         trackedHull().block(Paint, {-9, 1}, 9, {deck, 12}, {0.5F, 2}).add(barrel({12, 0, 6}, 1), {0, 0, 9.5F})},
        {F::RocketTruck, flatTruck().add(rocketRack(), onTruckBed)},
        {F::ArmoredCar, armoredCar()},
        {F::AaHalftrack, flatHalftrack().add(aaGuns(), onTruckBed)},
        {F::HeavyAaGun, crossMount().add(shield(10)).add(barrel({9, 0, 12}, 0.9F), {0, 0, 6})},
        {F::HeavyGun, gunCarriage(4).add(barrel({12, 0, 8}, 1.35F), {0, 0, 7.5F})},
        {F::Truck, flatTruck().add(tilt())},
        {F::TruckWithGun, towing(flatTruck().add(tilt()))},
        {F::Skier, skier().enlarged()},
        {F::HorseTeam, horseTeam()},
        {F::Engineer, engineer().enlarged()},
        {F::AntiTankGun, gunCarriage(2.5F).add(shield(7.5F)).add(barrel({14, 0, 0}, 0.65F), {0, 0, 5.2F})},
        {F::RocketLauncher, gunCarriage(2.8F).add(rocketRack(), {0, 0, 4})},
        {F::SoftHalftrack, flatHalftrack().add(tilt())},
        {F::HalftrackWithGun, towing(armoredHalftrack())},
        {F::AaTruck, flatTruck().add(aaGuns(), onTruckBed)},
        {F::Mortar, mortar().enlarged()},
        {F::TrackedRockets, trackedHull().add(rocketRack(), {-1, 0, deck})},
        {F::AaGun, crossMount().add(aaGuns(), {0, 0, 3})},
        {F::AaTank, trackedHull().add(aaGuns(), {-1, 0, deck}, 1.1F)},
        {F::Motorcycle, twoWheeler(2.8F, 2).block(Paint, {-4, 4}, 3, {3, 7}).enlarged()},
        {F::Carrier, trackedHull()
                         .block(Paint, {-9, 7}, 10, {deck, 9}, {0, 3})
                         .rod(Canvas, {0, 0, 9}, {0, 0, 10.4F}, 2)
                         .rod(Steel, {0, 0, 11}, {6, 0, 11}, 0.5F)},
        {F::Cavalry, horse().add(rider(9))},
        {F::Bicycle, twoWheeler(3.3F, 0.7F).enlarged()},
        {F::Ship, ship()},
        {F::Helicopter, helicopter()},
        {F::SupplyTruck, flatTruck().add(crates())},
    };
}

}  // namespace

void drawFigures(CellSheet& sheet) {
    // The models are built once for the whole run, and their order does not matter, since the
    // figure and side give the cell. The facings follow from there in consecutive cells.
    for (const auto& [figure, model] : models()) {
        for (Side side : bothSides) {
            for (HexDirection facing : allDirections) {
                sheet.placeInCell(cell3D::figure(figure, side) + directionIndex(facing),
                                  model.render(facing, sidePaint[side], sheet.cellSize()));
            }
        }
    }
}

}  // namespace dunmarch::art
