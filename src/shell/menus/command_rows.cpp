/*
 * Holds the wording and keyboard shortcuts of the commands in one constant table and hands out a
 * read-only view of it. The command id is the link to the rest: mainMenu and toolbarButtons list
 * bare ids, and the words for an id stand here. The group headings follow the menus, but the row
 * order does not set the menu order. In the Shade group, for example, the command range comes
 * second here, while mainMenu puts the reachable hexes there. Moving a row is therefore harmless
 * to mainMenu, whereas changing its id attaches the words to another command.
 */
#include <array>

#include "shell/menus/main_menu.h"

namespace dunmarch {
namespace {

using enum Command;

// Id, menu text, prompt, tool tip, keys. The frame puts the sides' names before the first six A/I items.
constexpr auto rows = std::to_array<CommandRow<Command>>({
    // File
    {FileNew, "&New...", "Start a new battle from a scenario", "New"},
    {FileOpen, "&Open...", "Open a saved battle", "Open"},
    {FileSave, "&Save", "Save the current battle", "Save"},
    {FileSaveAs, "Save &As...", "Save the current battle under a new name", "Save As"},
    {FileSelection, "Se&lection...", "Choose a play mode and a scenario or battle", "File Selection"},
    {FileSnapshot, "Sna&pshot...", "Save a picture of the map", "Snapshot"},
    {FileReplay, "&Replay...", "Replay a recorded battle", "Replay"},
    {FileExit, "E&xit", "Leave the game", "Exit"},

    // Turn or Phase
    {NextPhase, "&Next", "Advance to next phase", "Next Phase"},
    {NextTurn, "&Next", "Advance to next turn", "Next Turn"},

    // Command
    {ToTopOfStack, "To To&p of Stack", "Move selected units to top of stack", "Top of Stack"},
    {ToBottomOfStack, "To &Bottom of Stack", "Move selected units to bottom of stack", "Bottom of Stack"},
    {TurnClockwise, "Turn &Clockwise", "Turn selected units clockwise", "Clockwise", "R; PgDown; Num+6"},
    {TurnCounterclockwise, "Turn Counterc&lockwise", "Turn selected units counterclockwise", "Counterclockwise",
     "L; Del; Num+4"},
    {ChangeTravelMode, "Change &Travel Mode", "Change selected units to or from Travel Mode", "Travel Mode",
     "T; Num+0"},
    {ChangeRailMode, "Change &Rail Mode", "Change selected units to or from Rail Mode", "Rail Mode"},
    {SaveMovementCosts, "&Save Movement Costs", "Set movement points aside for firing", "Save Movement Costs"},
    {ToggleDiggingIn, "Toggle &Digging-In", "Start or stop digging in with selected units", "Digging-In", "D"},
    {DamageRail, "Dama&ge Rail", "Damage the rail line in the current hex", "Damage Rail"},
    {CombineBreakdown, "C&ombine/Breakdown", "Combine selected units, or break them down", "Combine/Breakdown"},
    {ReconSpotting, "R&econ Spotting", "Search for the enemy with selected recon units", "Recon Spotting"},
    {GoOnFoot, "Go On &Foot", "Leave the transport of selected units behind", "Go On Foot"},
    {RemoveFromMap, "Re&move From Map", "Remove selected units from the map", "Remove From Map", "X"},
    {ShowArtilleryDialog, "Art&illery Dialog...", "Display available indirect-fire units", "Artillery Dialog", "E"},
    {AirMission, "&Air Mission", "Call an air mission against current Hot Spot", "Air Mission", "A"},
    {UseAlternateFire, "Use Alter&nate Fire", "Toggle the use of alternate fire", "Alternate Fire"},
    {UndoLastMovement, "&Undo Last Movement", "Take back the last movement", "Undo Movement", "U"},

    // Engineer
    {BridgeOperations, "&Bridge Operations", "Start or stop building or dismantling a bridge", "Bridge Operations"},
    {ClearMines, "&Clear Mines or Rubble", "Start or stop clearing mines or rubble", "Clear Mines"},
    {LayMines, "&Lay Mines", "Start or stop laying mines", "Lay Mines"},
    {DamageBridge, "&Damage Bridge or AT Ditch", "Attempt to damage a bridge or AT ditch", "Damage Bridge"},

    // Assault
    {BeginAssault, "&Begin Assault", "Initiate assault against current Hot Spot", "Begin Assault"},
    {CancelAssault, "&Cancel Assault", "Cancel current assault", "Cancel Assault"},
    {AddToAssault, "&Add to Assault", "Add selected units to current assault", "Add to Assault"},
    {ResolveAssault, "&Resolve Assault", "Resolve current assault", "Resolve Assault"},
    {ShowOdds, "Show &Odds", "Display assault odds", "Assault Odds"},

    // Units
    {Scheduled, "&Scheduled", "Display scheduled reinforcements", "Scheduled"},
    {Arrived, "&Arrived", "Place reinforcements that have arrived", "Arrived Units", "M"},
    {Releases, "&Releases", "Display scheduled releases of fixed units", "Releases"},
    {AirAvailability, "A&ir Availability", "Display when air units are available", "Air Availability"},
    {CorpsAttachments, "&Corps Attachments", "Change the attachment of formations to corps", "Corps Attachments"},
    {SupplyVariations, "Supply &Variations", "Display scheduled changes in supply", "Supply Variations"},
    {Withdrawals, "&Withdrawals", "Display scheduled withdrawals", "Withdrawals"},
    {DeceptionUnits, "&Deception Units", "Deploy or recall deception units", "Deception Units"},
    {Strategies, "S&trategies...", "Display strategy decisions", "Strategies"},

    // Info
    {Strength, "&Strength...", "Display current strengths", "Strengths"},
    {ListObjectives, "&Objectives...", "List Objectives", "Objectives"},
    {ListSupplySources, "S&upply Sources...", "List Supply Sources", "Supply Sources"},
    {RemovedUnits, "&Removed Units...", "Display list of units that have been removed from map", "Removed Units"},
    {Victory, "&Victory...", "Display victory conditions", "Victory Conditions"},
    {LastCommandReport, "&Last Command Report...", "Display the last command report again", "Command Report"},
    {Weather, "&Weather...", "Display weather report", "Weather"},

    // View
    {UnitsOff, "&Units Off", "Toggle display of units", "Toggle Units"},
    {UnitBasesOff, "Unit &Bases Off", "Toggle dipplay of 3D unit bases", "Toggle Bases"},
    {ShowObjectives, "&Objectives", "Toggle display of Objectives", "Objectives"},
    {ShowSupplySources, "Suppl&y Sources", "Toggle display of Supply Sources", "Supply Sources"},
    {Locations, "&Locations...", "Find locations on map", "Locations"},
    {FullScreenMap, "Full Scr&een Map", "Toggle full-screen mode", "Full Screen", "Z"},
    {MapContours, "Map &Contours", "Toggle display of map elevation contours", "Contours"},
    {ShowOrganization, "Show Or&ganization...", "Toggle display of organization", "Display Org", "P"},
    {FindUnit, "&Find Unit...", "Search for unit", "Unit Search"},
    {ShowJumpDialog, "&Jump Dialog...", "Display Jump Map", "Jump Map", "J"},
    {DivisionalMarkings, "&Divisional Markings", "Display divisional markers on units", "Divisional Markings", "V"},
    {SpecialMarkersOnTop, "Special &Markers On Top", "Display special markers on top of counters", "Specials On Top"},
    {ShowAiOrders, "A/&I Orders", "Display A/I orders", "A\\I Orders"},
    {LocalSupplyValues, "Local Supply &Values", "Display Local Supply values", "Local Supply Values"},
    {AreaBoundaries, "&Area Boundaries", "Display map area boundaries", "Area Boundaries"},
    {HexByCoordinate, "He&x By Coordinate...", "Display hex using map coordinate", "Hex By Coordinate"},
    {View2DZoomOut, "2D &Zoom-Out View", "Display map in 2D zoom-out view", "2D Zoom-Out", "1"},
    {View2DNormal, "&2D Normal View", "Display map in 2D normal view", "2D Normal", "2"},
    {View3DNormal, "&3D Normal View", "Display map in 3D normal view", "3D Normal", "4"},
    {View3DZoomOut, "3D Zoom-Ou&t View", "Display map in 3D zoom-out view", "3D Zoom-Out", "3"},

    // View, Shade
    {ShadeVisibleHexes, "&Visible Hexes", "Toggle display of visible hexes", "Visible Hexes", "S"},
    {ShadeCommandRange, "&Command Range", "Toggle display of command range", "Command Range", "K"},
    {ShadeTargetHexes, "&Target Hexes", "Toggle display of target hexes", "Target Hexes", "G"},
    {ShadeMaximumRange, "&Maximum Range", "Toggle display of maximum range", "Maximum Range", "H"},
    {ShadeReachableHexes, "&Reachable Hexes", "Toggle display of reachable hexes", "Reachable Hexes", "Y"},
    {ShadeSamCoverage, "&SAM Coverage", "Toggle display of hexes within SAM range", "SAM Coverage Hexes"},
    {ShadeAirStrikeLimits, "&Air Strike Limits", "Toggle display of air strike limits", "Air Strike Limits"},
    {ShadeProtectedHexes, "&Protected Hexes", "Toggle display of protected hexes", "Protected Hexes"},

    // View, Highlight
    {HighlightSpotted, "&Spotted Units", "Toggle highlighting of spotted units", "Spotted Units"},
    {HighlightUsedMovement, "Units Using &Movement Points",
     "Toggle highlighting of units that have used Movement Points", "Used Movement Points"},
    {HighlightDisrupted, "&Disrupted or Broken Units", "Toggle highlighting of Disrupted or Broken units",
     "Disrupted or Broken Units"},
    {HighlightHeadquarters, "&Headquarters", "Toggle highlighting of headquarters", "HQs", "Q"},
    {HighlightEngineers, "&Engineer Units", "Toggle highlighting of engineers", "Engineers"},
    {HighlightNonFullStrength, "&Non-Full Strength Units", "Toggle highlighting of non-full strength units",
     "Non-Full Strength Units"},
    {HighlightFixed, "&Fixed Units", "Toggle highlighting of fixed units", "Fixed Units"},
    {HighlightIsolated, "&Isolated Units", "Toggle highlighting of Isolated units", "Isolated Units"},
    {HighlightOrganization, "&Organization", "Toggle highlighting based on organization", "Highlight Org", "O; Alt+O"},
    {HighlightLowAmmoOrFuel, "&Low on Ammo or Fuel", "Toggle highlighting of units low ammo or fuel",
     "Low Ammo or Fuel"},
    {HighlightHighFatigue, "Hi&gh Fatigue Units", "Toggle highlighting of High-Fatigue units", "High-Fatigue Units"},
    {HighlightDetached, "De&tached Units", "Toggle highlighting of Detached units", "Detached Units"},
    {HighlightCommanded, "&Commanded Units", "Highlight units that are under local command during Multi-Player game",
     "Commanded Units"},
    {HighlightRoadStacking, "&Road Stacking Limits", "Toggle highlighting of stacks that exceed road stacking limits",
     "Highlight Road Limits"},
    {HighlightSingleUse, "Single &Use Units", "Toggle highlighting of Single Use units", "Single Use Units"},
    {HighlightSpotters, "Indirect Fire S&potters", "Toggle highlighting of indirect-fire spotters",
     "Indirect-Fire Spotters", "W"},

    // A/I
    {Side0Manual, " (Manual)", "Play this side by hand", "Manual"},
    {Side0Automatic, " (Automatic)", "Let the computer play this side", "Automatic"},
    {Side0AutomaticWithFog, " (Automatic with Fog-of-War)", "Let the computer play this side, with its units hidden",
     "Automatic with Fog-of-War"},
    {Side1Manual, " (Manual)", "Play this side by hand", "Manual"},
    {Side1Automatic, " (Automatic)", "Let the computer play this side", "Automatic"},
    {Side1AutomaticWithFog, " (Automatic with Fog-of-War)", "Let the computer play this side, with its units hidden",
     "Automatic with Fog-of-War"},
    {SetAdvantage, "&Set Advantage", "Give one side an advantage in combat", "Set Advantage"},
    {ActivateAi, "&Activate A/I", "Let the computer play the current phase", "Activate A/I", "I"},
    {ActivateAiFiring, "Activate A/I &Firing", "Let the computer fire for the side to move", "A/I Firing"},
    {ActivateAiMovement, "Activate A/I &Movement", "Let the computer carry out the A/I orders of the side to move",
     "A/I Movement"},
    {ViewAiOrders, "&View/Delete A/I Orders", "List or delete A/I orders", "A/I Orders"},

    // Mode
    {HostNetworkGame, "Direct-Play &Host", "Toggle Modem Host mode", "Modem Host"},
    {JoinNetworkGame, "Direct-Play &Caller", "Toggle Modem Client mode", "Modem Client"},
    {PlayByEmail, "Play by &E-Mail", "Toggle Play-By-E-Mail mode", "PBEM"},
    {HotSeat, "&Two-Player Hot-Seat", "Toggle Two-player Hot Seat mode", "Hot Seat"},
    {RecordBattle, "&Record Battle", "Toggle battle recording mode", "Record"},
    {NewEncryptionKey, "New Encryption &Key", "Display Encryption Key Dialog", "Encryption Key"},
    {Resync, "Res&ync with Remote", "Resync current battle", "Resync Battle"},
    {RestartReplay, "Restart Re&play", "Restart battle replay", "Restart Replay"},
    {ShowCommunicationDialog, "C&ommunication Dialog...", "Display Communication Dialog", "Communication Dialog"},
    {SetMultiPlayerTimer, "Set Multi-Player T&imer", "Establish Timeout Value for Multi-Player play",
     "Multi-Player Timer"},
    {ShowMultiPlayerDialog, "&Multi-Player Dialog...", "Display Multi-Player Dialog", "Multi-Player Dialog"},
    {ScrollToEnemyAction, "&Scroll to View Enemy Action", "Scroll window to view all enemy action",
     "Scroll to Enemy Action"},

    // Settings
    {SettingIntroduction, "&Introduction", "Toggle the introduction at start-up", "Introduction"},
    {SettingPromptForScenario, "&Prompt for Scenario", "Toggle the file selection at start-up", "Prompt for Scenario"},
    {SettingBeepOnError, "&Beep on Error", "Toggle the beep when an order is refused", "Beep on Error"},
    {SettingBlinkHotSpot, "Blin&k Hot Spot", "Toggle blinking of the Hot Spot", "Blink Hot Spot"},
    {SettingSmoothScroll, "S&mooth Scroll", "Toggle scrolling hex by hex", "Smooth Scroll"},
    {SettingAutoScroll, "&Auto Scroll", "Toggle scrolling at the edges of the screen", "Auto Scroll"},
    {SettingSoundEffects, "&Sound Effects", "Toggle sound effects", "Sound Effects"},
    {SettingBackgroundSound, "Backgroun&d Sound", "Toggle background sound", "Background Sound"},
    {SettingGraphicalIcons, "&Graphical Unit Icons", "Toggle between unit symbols and pictures",
     "Graphical Unit Icons"},
    {SettingHexOutlines, "&Hex Outlines", "Toggle display of hex outlines", "Hex Outlines"},
    {SettingAutoSave, "A&uto Save", "Toggle saving the battle at the end of each phase", "Auto Save"},
    {SettingCompleteToolbar, "Complete &Toolbar", "Toggle showing every button on a narrow screen", "Complete Toolbar"},
    {SettingAlternativeHighlighting, "Alte&rnative Highlighting", "Toggle the alternative way of highlighting units",
     "Alternative Highlighting"},
    {SettingPbemEncryption, "PBEM &Encryption", "Toggle encryption of new e-mail games", "PBEM Encryption"},
    {SettingPbemNoSave, "PBEM &No File Save", "Toggle forbidding saves in mid-turn in new e-mail games",
     "PBEM No File Save"},
    {SettingAskBeforeAdvancing, "Ask Be&fore Advancing", "Toggle confirmation before a phase ends",
     "Ask Before Advancing"},
    {SettingContinuousAction, "&Continuous Action", "Toggle reports that close by themselves", "Continuous Action"},
    {SettingAltLabelStyle, "Alt &Label Style", "Toggle the alternative style of place names", "Alt Label Style"},
    {Setting3DCounters, "&3D Counters", "Toggle counters in the 3D views", "3D Counters"},
    {SettingAlternativeScrolling, "Alternative Scrolling", "Toggle redrawing the whole map when it scrolls",
     "Alternative Scrolling"},
    {ShowOptionalRules, "&Optional Rules...", "Display the optional rules of this battle", "Optional Rules"},
    {InitialViewLast, "&Last View", "Start in the view last used", "Last View"},
    {InitialView2DZoomOut, "2D &Zoom-Out View", "Start in 2D zoom-out view", "2D Zoom-Out"},
    {InitialView2DNormal, "&2D Normal View", "Start in 2D normal view", "2D Normal"},
    {InitialView3DNormal, "&3D Normal View", "Start in 3D normal view", "3D Normal"},
    {InitialView3DZoomOut, "3D Zoom-&Out View", "Start in 3D zoom-out view", "3D Zoom-Out"},
    {PanelLeft, "&Left", "Show hex information left of the map", "Left"},
    {PanelRight, "&Right", "Show hex information right of the map", "Right"},
    {PanelTop, "&Top", "Show hex information above the map", "Top"},
    {PanelBottom, "&Bottom", "Show hex information below the map", "Bottom"},

    // Help
    {GeneralHelp, "&General Help (F1)", "Display help on menus and dialogs", "Help", "F1"},
    {UsersManual, "&Users Manual (F2)", "Display the users manual", "Users Manual", "F2"},
    {ShowParameterData, "&Parameter Data (F4)", "Display the parameter data of this battle", "Parameter Data", "F4"},
    {CampaignNotes, "&Campaign Notes (F3)", "Display notes on the battles", "Campaign Notes", "F3"},
    {About, "&About", "Display program information", "About"},

    // Only on the toolbar or the keyboard
    {ZoomIn, "Zoom-In", "Increase magnification of map", "Zoom-In"},
    {ZoomOut, "Zoom-Out", "Decrease magnification of map", "Zoom-Out"},
    {NextStack, "Next Stack", "Advance hot-spot to next available unit", "Next Stack", "N; Alt+N; Ctrl+N; Ctrl+Alt+N"},
    {.id = ToggleContinuousMode, .keys = "C"},
    {.id = MoveDownLeft, .keys = "Num+1"},
    {.id = MoveDown, .keys = "Num+2"},
    {.id = MoveDownRight, .keys = "Num+3"},
    {.id = MoveUpLeft, .keys = "Num+7"},
    {.id = MoveUp, .keys = "Num+8"},
    {.id = MoveUpRight, .keys = "Num+9"},
    {.id = MoveForward, .keys = "F; Home"},
    {.id = MoveBackward, .keys = "B; End"},
    {.id = AiRunHidden, .keys = "F8"},
    {.id = AiRunFaster, .keys = "F7"},
    {.id = AiRunNormalSpeed, .keys = "F6"},
    {.id = AiRunSlower, .keys = "F5"},
    {.id = ShowSelectionDialog, .keys = "Space"},
    {MoveFireMode, "Move/Fire Mode", "Toggle Move/Fire Mode", "Move/Fire Mode"},
    {.id = ArmContinuousMode, .keys = "Ctrl+Alt+T"},
});

}  // namespace

// Fields left out at the end of a row take their defaults, so FileNew simply has no keys. Rows
// written with .id and .keys, such as MoveDown, have no menu text, prompt or tool tip. An
// ampersand marks the letter that picks the item in an open menu: "Sna&pshot..." answers to P.
// Alternative keys are separated by semicolons, so NextStack has four. No key combination stands
// in two rows; keep it so when adding one, because a shared key would no longer name a single
// command.
std::span<const CommandRow<Command>> commandRows() {
    // The array converts to a span without copying a row. It has static storage, so the view stays
    // valid for the whole run and callers may keep it, but they cannot change the rows through it.
    // The length is deduced by std::to_array, so a new row needs no count adjusted. Keep the
    // leading space in texts such as " (Manual)": it parts the side's name from the bracket once
    // the name is put in front. Key numbers need not follow row order either: 3D normal view has 4
    // and stands before 3D zoom-out view, which has 3.
    return rows;
}

}  // namespace dunmarch
