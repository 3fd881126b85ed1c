#pragma once

namespace dunmarch {

/// The number that begins each record of a scenario or saved battle.
enum class RecordTag {
    End = 0,
    UnitOnMap = 1,
    ScheduledReinforcement = 2,
    Release = 3,
    ArrivedGroup = 4,
    TurnCounter = 5,
    Objective = 6,
    Spotted = 7,
    ExitedUnit = 8,
    EliminatedUnit = 9,
    HexFlags = 10,
    AirUnit = 11,
    SupplyCell = 12,
    DamagedBridges = 13,
    AirAvailability = 14,
    CorpsAttachment = 15,
    SupplyVariation = 16,
    Withdrawal = 17,
    OrganizationOrder = 18,
    AntiTankDitches = 19,
    AirDefenceCell = 20,
    FirePoints = 21,
    DeceptionUnit = 22,
    BridgeEvent = 23,
    DeceptionSite = 24,
    SideCounter = 25,
    AirStrikes = 26,
    StrategyDecision = 27,
};

}  // namespace dunmarch
