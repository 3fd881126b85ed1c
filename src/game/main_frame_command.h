#pragma once

#include <memory>
#include <optional>

#include "game/main_frame_turn.h"

namespace dunmarch {

class ArtDialog;
class TargetDialog;

/// The Command and Engineer menus, and the orders to move and fire. An order goes to the units that are selected in the
/// hot spot; the rules refuse it or carry it out, and this layer shows and records the result.
class MainFrameCommand : public MainFrameTurn {
public:
    MainFrameCommand();
    ~MainFrameCommand() override;

    void clearCommandDisplay() override;
    void toggleUnitIcons() override;

protected:
    // --- Moving (command/move_orders.cpp). With Alt held, these give an A/I order instead.

    /// One step.
    void moveOrOrder(HexCoord target);
    /// Along a path, until something happens on the way.
    void dragMoveOrOrder(HexCoord target);

    // --- Fire (command/fire_orders.cpp). With Alt held, the units fire for as long as they can.

    void fireFromHotSpot(HexCoord target);
    bool hasArtillerySelection() const;
    /// With the unit that is selected in the artillery dialog; there must be one.
    void fireWithArtillery(HexCoord target);

    // --- What orders share (command/main_frame_command.cpp). Each of the checks shows its refusal.

    bool checkControl(std::string_view remoteRefusal);
    bool checkCommand(HexCoord hex, Selection positions);
    bool checkCommand(const OobEntry& organization);
    /// True when the rules' answer is empty, and so no refusal.
    bool accepted(const HeapString& refusal);
    /// The selection, unless the local player does not command it.
    std::optional<StackPositions> commandedSelection();

    void createModelessDialogs() override;

private:
    using UnitOrder = HeapString (UnitCommandLayer::*)(HexCoord, Selection);
    using AfterOrder = void (MainFrameCommand::*)(HexCoord, Selection);

    struct FireOrder {
        HexCoord from;
        StackPositions firers;
        HexCoord target;
        Munition munition = Munition::Ordinary;
    };

    // command/main_frame_command.cpp
    void onArtilleryDialog();
    void onArtillerySelected();
    void onArtilleryFind();
    void onSelectionDialog();

    // command/unit_orders.cpp
    void bindUnitOrders();
    void bindUnitOrder(Command id, const char* remoteRefusal, UnitOrder order, AfterOrder after,
                       UpdateHandler update = {});
    std::optional<StackPositions> beginOrder(std::string_view remoteRefusal);
    void afterStackChange(HexCoord hex, Selection positions);
    void afterTaskChange(HexCoord hex, Selection positions);
    void afterTurning(HexCoord hex, Selection positions);
    void afterShifting(HexCoord hex, Selection positions);
    void afterModeChange(HexCoord hex, Selection positions);
    void afterRailDamage(HexCoord hex, Selection positions);
    void onCombineBreakdown();
    void onReconSpotting();
    void onRemoveFromMap();
    void onBridgeOperations();
    void onDamageBridge();

    // command/move_orders.cpp
    void bindMoveOrders();
    void onMoveDirection(HexDirection direction);
    /// True when the step was made and nothing befell the units.
    bool moveSelectionTo(HexCoord target);
    void moveAlongPath(HexCoord target);
    void issueAiOrder(HexCoord target);
    void onUndoLastMovement();

    // command/fire_orders.cpp
    /// False when the player cancels the fire mission.
    bool chooseAlternativeFire(FireOrder& order);
    /// Moves the order's firers to where they stand now: a team mate's move, applied while a dialog was open,
    /// rewrites their hex. False when one of them has gone.
    bool followFirers(const TrackedUnits& firers, FireOrder& order) const;
    void performFire(FireOrder order);
    // A target is a position in its stack; 0 means not to fire.
    int chooseTarget(const FireOrder& order);
    int chooseAirTarget(const HexUnit& aircraft, HexCoord target);
    int drawUnseenTarget(HexCoord target) const;
    int askForTarget(TargetDialog&& dialog);
    int firstNonHqFirer(const FireOrder& order) const;
    void fireOnce(const FireOrder& order, int targetPosition);
    void fireRepeatedly(const FireOrder& order, int targetPosition);

    // command/air_missions.cpp. An index is a position in the battle's `airUnits`.
    HexUnit& airUnit(int index) { return *gameState.airUnits.atPosition(index); }
    void onAirMission();
    void flyAirMission(HexCoord target, int index);
    void flyReconMission(HexCoord target, int index);
    void flyStrikeMission(HexCoord target, int index);
    bool isIntercepted(HexCoord target, int index);
    void reportInterception(int index, Interceptor interceptor);
    bool survivesApproach(HexCoord target, int index);

    std::unique_ptr<ArtDialog> artDialog;
};

}  // namespace dunmarch
