#pragma once

#include "ai/ai_analysis_layer.h"
#include "ai/movement/move_action.h"

namespace dunmarch {

/// A bridge is being built, or stands and is kept up.
inline constexpr StatusFlags anyBridgeWork = Status::BridgeOps | Status::HasBridge;

/// The first unit of the side to move in the hex that does bridge work across that side; null when there is none.
HexUnit* bridgeWorkerFacing(AiAnalysisLayer& battle, HexCoord hex, HexDirection direction);

enum class EngineerKind { Any, WithBridge };

/// Finds the nearest engineer of the side to move that is free for a task, and reserves it for the rest of the phase.
/// With an organization, only one of its command group.
std::optional<UnitPlace> reserveNearestEngineer(AiAnalysisLayer& battle, HexCoord hex, EngineerKind kind,
                                                const OobEntry* organization = nullptr);

inline constexpr const char* bridgeOperationsText = "Performing bridge operations";

/// Starts a bridge across that side, or with `None` takes one up, and may draw fire for it.
Attempt workOnBridge(AiAnalysisLayer& battle, UnitPlace engineer, HexDirection direction);
/// An attempt that deception has foiled is an action too, but one without a `hexsideDirection`.
Attempt attemptDamage(AiAnalysisLayer& battle, UnitPlace engineer, HexDirection direction);

}  // namespace dunmarch
