/*
 * Lets engineers try to damage a bridge, either one that fills a neighbouring hex or one on a
 * hexside. damageBridge checks selection, side and phase, then attemptBridgeDamage spends the
 * engineer's movement and rolls. A text in the result reports a refusal or a deception; an attempt
 * that is rolled out returns an empty result whether or not the bridge was damaged.
 */
#include <algorithm>

#include "rules/fire_layer.h"

namespace dunmarch {

BridgeDamageResult FireLayer::damageBridge(HexCoord hex, Selection positions, HexDirection hexside) {
    if (positions.empty() || !isValidSelection(hex, positions)) return {"No engineers have been selected for damage"};
    if (occupyingSide(hex) != clock.sideToMove) return {"Cannot attempt damage with units from other side"};
    if (isOutsideMovementPhase()) return {"Bridge damage only possible in Movement Phase"};
    return attemptBridgeDamage(hex, positions, hexside);
}

BridgeDamageResult FireLayer::attemptBridgeDamage(HexCoord hex, Selection positions, HexDirection hexside) {
    const SelectedUnits units = selectedUnits(hex, positions);
    // Only the first ready engineer works and pays; other selected units are untouched.
    const auto engineer = std::ranges::find_if(units, [this](const HexUnit& unit) { return isReadyEngineer(unit); });
    if (engineer == units.end()) return {"No valid engineer units have been selected for damage"};

    // Spent before any roll, so an attempt foiled by deception costs the full allowance too.
    engineer->movementUsed = movementAllowance(*engineer);
    const Side enemy = otherSide(engineer->side());
    if (deceptionUnitInRange(hex, enemy) && randomUniform() < parameters.deceptionDamage[enemy] / 100.0) {
        return {"*** Bridge damage fails because of Deception Unit ***", true};
    }

    // Whole-number division after the multiplication: assault 4 and strength 10 against a bridge
    // of 15 give 40 / 15 = 2. The minimum of 1 prevents division by zero.
    const int charge = engineer->unit->assault * engineer->strength / std::max(bridgeStrength(hex, hexside), 1);
    const bool damaged = randomRound(parameters.assaultDefenderLoss(charge, 0, enemy, lossAdjustment), 10) != 0;
    if (const auto span = map.neighbor(hex, hexside); span && map.isBridgeHex(*span)) {
        // The wiring goes even when the bridge holds. Damage also destroys whatever stack stands
        // on the bridge hex.
        clearHexFlag(*span, HexFlag::BridgeWired);
        if (damaged) {
            setHexFlag(*span, HexFlag::BridgeDamaged);
            destroyStack(*span);
        }
    } else if (damaged) {
        // Adds this hexside to the mask, keeping those damaged earlier.
        setHexsideMask(hex, damagedBridgeMasks[hex] | hexside);
    }
    return {};
}

int FireLayer::bridgeStrength(HexCoord hex, HexDirection hexside) const {
    const auto [light, medium, heavy] = parameters.bridgeStrength;
    const std::optional<HexCoord> across = map.neighbor(hex, hexside);
    if (across && map.isBridgeHex(*across)) return heavy;
    // Without a neighbour or a bridge the strength is 1, so the charge is not reduced. A bridge
    // with neither feature below counts as light.
    if (!across || !bridgeOnHexside(hex, *across)) return 1;
    if (hasFeature(hex, hexside, HexsideFeature::HeavyBridge)) return heavy;
    return hasFeature(hex, hexside, HexsideFeature::MediumBridge) ? medium : light;
}

}  // namespace dunmarch
