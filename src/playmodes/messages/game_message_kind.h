/*
 * Tags every message with one character, which the encoder writes first and the decoder switches
 * on. Recordings keep these characters, so changing one would make an existing recording decode as
 * another kind. A new kind needs an unused character other than '|', which the writer of
 * recordings turns into a blank.
 */
#pragma once

namespace dunmarch {

/// The first character of a message. Its fields follow directly.
enum class GameMessageKind : char {
    TimerSet = 'A',
    AirMissionUnit = 'B',
    HexFlagChange = 'C',
    WeatherState = 'D',
    InterdictionHex = 'E',
    UnitListRemove = 'F',
    UnitListAppend = 'G',
    AiOrderSet = 'H',
    AiOrderDelete = 'I',
    UnitRecordUpdate = 'J',
    CorpsAttachments = 'K',
    SupplyVariationApplied = 'L',
    WithdrawalPending = 'M',
    StrategyDecisionTaken = 'N',
    AssaultHex = 'a',
    ObjectiveHex = 'b',
    ChatText = 'c',
    PlayerAssignment = 'd',
    PlayerAnnounce = 'e',
    FireAction = 'f',
    HexUpdate = 'g',
    HexMarkedUpdate = 'h',
    ReinforcementArrived = 'i',
    PlayerReady = 'j',
    EncryptionKey = 'k',
    MineAttackHex = 'l',
    ReportText = 'm',
    SideText = 'n',
    HexRespot = 'o',
    PhaseEnd = 'p',
    SwitchSides = 'q',
    ArrivedGroupPlaced = 'r',
    FullBattle = 's',
    OrgAssignments = 't',
    PlayerChangedSide = 'u',
    LossTablesUpdate = 'v',
    ReleaseApplied = 'w',
    StackMove = 'x',
    CommanderChange = 'y',
    TimerWarning = 'z',
};

}  // namespace dunmarch
