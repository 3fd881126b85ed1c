#pragma once

#include <optional>

#include "ai/play/follow_up.h"

namespace dunmarch {

class MainFrameMode;

/// Shows, sounds, records and reports the events that a `FollowUp` carries out.
class CombatReporter : public FollowUpObserver {
public:
    explicit CombatReporter(MainFrameMode& window) : frame(window) {}

    /// The first alternatives in a box here, the second for the other players.
    void report(const HeapString& text, std::string_view caption);

    void beforeOpportunityFire(const ReactionShot& shot) override;
    void afterOpportunityFire(const ReactionShot& shot, const HeapString& text) override;
    void aircraftArrives(const HexUnit& airUnit) override;
    void beforeAaShot(const ReactionShot& shot) override;
    void afterAaShot(const ReactionShot& shot) override;
    void afterAaFire(const HeapString& text) override { report(text, "AA Report"); }
    void beforeMineAttack(HexCoord hex) override;
    void afterMineAttack(HexCoord hex, Selection survivors, const HeapString& text) override;
    void beforeInterdiction(HexCoord hex) override;
    void afterInterdiction(HexCoord hex, const HeapString& text) override;
    void afterDeception(HexCoord hex, const HeapString& text) override;

private:
    void showShot(const ReactionShot& shot);
    void rememberSelection(HexCoord hex);
    void restoreSelection(HexCoord hex);

    MainFrameMode& frame;

    // How things were before the event.
    std::optional<TrackedUnits> selection;
    HexDirection fireDirection;
    bool hadRubble = false;
    bool wasSpotted = false;
};

}  // namespace dunmarch
