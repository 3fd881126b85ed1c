/*
 * Lays out the main menu and the toolbar as lists of command ids, separators and titled submenus.
 * Neither list carries texts, keys or pictures for its commands; those are found by id in
 * commandRows and toolbarIcon. For the toolbar, toolbarSizeFor turns a screen width into a size,
 * and toolbarButtons turns that size into a list. The two steps are separate, so a caller can also
 * ask for a size that does not follow from the width. The functions share no state and build their
 * result anew on each call.
 */
#include "shell/menus/main_menu.h"

namespace dunmarch {

// Builds the menu from the inside out: the submenus come first because view and settings name
// them, then the top-level lists, and last the bar that joins them to their titles. A command left
// out of these lists can still have a row and a button; ZoomIn, for example, is on the toolbar but
// not here.
MenuItems mainMenu() {
    using enum Command;
    // The order in these braces is the order of the items, whatever the order of the rows in
    // commandRows.
    const MenuItems shade{ShadeVisibleHexes, ShadeReachableHexes, ShadeCommandRange,    ShadeTargetHexes,
                          ShadeMaximumRange, ShadeSamCoverage,    ShadeAirStrikeLimits, ShadeProtectedHexes};
    const MenuItems highlight{
        HighlightFixed,       HighlightSpotted,      HighlightLowAmmoOrFuel,   HighlightUsedMovement,
        HighlightDisrupted,   HighlightHeadquarters, HighlightEngineers,       HighlightDetached,
        HighlightHighFatigue, HighlightIsolated,     HighlightNonFullStrength, HighlightOrganization,
        HighlightSpotters,    HighlightRoadStacking, HighlightSingleUse,       HighlightCommanded};
    const MenuItems initialView{InitialViewLast, InitialView2DZoomOut, InitialView2DNormal, InitialView3DNormal,
                                InitialView3DZoomOut};
    const MenuItems hexInfo{PanelLeft, PanelRight, PanelTop, PanelBottom};

    const MenuItems file{FileNew,       FileOpen,     FileSave,   FileSaveAs, separator,
                         FileSelection, FileSnapshot, FileReplay, separator,  FileExit};
    // NextTurn has a row with the same text, "&Next", but this list holds NextPhase alone.
    const MenuItems turn{NextPhase};
    const MenuItems command{ToTopOfStack,    ToBottomOfStack,  TurnClockwise,    TurnCounterclockwise,
                            separator,       ChangeTravelMode, ChangeRailMode,   SaveMovementCosts,
                            ToggleDiggingIn, DamageRail,       CombineBreakdown, ReconSpotting,
                            GoOnFoot,        RemoveFromMap,    separator,        ShowArtilleryDialog,
                            AirMission,      UseAlternateFire, separator,        UndoLastMovement};
    const MenuItems engineer{BridgeOperations, ClearMines, LayMines, DamageBridge};
    const MenuItems assault{BeginAssault, CancelAssault, AddToAssault, ResolveAssault, ShowOdds};
    const MenuItems units{Scheduled,        Arrived,     Releases,       AirAvailability, CorpsAttachments,
                          SupplyVariations, Withdrawals, DeceptionUnits, Strategies};
    const MenuItems info{Strength,          ListObjectives, ListSupplySources, RemovedUnits, Victory,
                         LastCommandReport, Weather};
    // A bare command makes an ordinary entry, while a title paired with a list makes a submenu.
    // The title is written out here because a submenu has no command id and so no row to take its
    // text from. Shade and Highlight close the block before the separator, and the choice of map
    // view follows it.
    const MenuItems view{UnitsOff,          UnitBasesOff,       ShowObjectives,
                         ShowSupplySources, Locations,          FullScreenMap,
                         MapContours,       ShowOrganization,   FindUnit,
                         ShowJumpDialog,    DivisionalMarkings, SpecialMarkersOnTop,
                         ShowAiOrders,      LocalSupplyValues,  AreaBoundaries,
                         HexByCoordinate,   {"&Shade", shade},  {"&Highlight", highlight},
                         separator,         View2DNormal,       View2DZoomOut,
                         View3DNormal,      View3DZoomOut};
    // The first six commands are two matching groups of three, one for each side. Their texts in
    // commandRows are the same for both sides until a side's name is put in front, so the
    // separator and the order Side0, Side1 matter to the reader of the menu.
    const MenuItems ai{
        Side0Manual,           Side0Automatic, Side0AutomaticWithFog, separator, Side1Manual, Side1Automatic,
        Side1AutomaticWithFog, separator,      SetAdvantage,          separator, ActivateAi,  ActivateAiFiring,
        ActivateAiMovement,    ViewAiOrders};
    const MenuItems mode{HostNetworkGame,
                         JoinNetworkGame,
                         PlayByEmail,
                         HotSeat,
                         RecordBattle,
                         separator,
                         NewEncryptionKey,
                         Resync,
                         RestartReplay,
                         separator,
                         ShowCommunicationDialog,
                         SetMultiPlayerTimer,
                         ShowMultiPlayerDialog,
                         ScrollToEnemyAction};
    // The switches come first, and the two submenus stand between separators. ShowOptionalRules is
    // last because it opens a display rather than changing a setting.
    const MenuItems settings{SettingIntroduction,
                             SettingPromptForScenario,
                             SettingBeepOnError,
                             SettingBlinkHotSpot,
                             SettingSmoothScroll,
                             SettingAutoScroll,
                             SettingSoundEffects,
                             SettingBackgroundSound,
                             SettingGraphicalIcons,
                             SettingHexOutlines,
                             SettingAutoSave,
                             SettingCompleteToolbar,
                             SettingAlternativeHighlighting,
                             SettingPbemEncryption,
                             SettingPbemNoSave,
                             SettingAskBeforeAdvancing,
                             SettingContinuousAction,
                             SettingAltLabelStyle,
                             Setting3DCounters,
                             SettingAlternativeScrolling,
                             separator,
                             {"Initial &View", initialView},
                             {"He&x Info", hexInfo},
                             separator,
                             ShowOptionalRules};
    const MenuItems help{GeneralHelp, UsersManual, ShowParameterData, CampaignNotes, separator, About};

    // The order of these pairs is the order of the top-level menus. The ampersand in a title marks
    // its access letter, so "&File" answers to F; "A/I" has no such mark.
    return {{"&File", file},       {"&Phase", turn},  {"&Command", command},   {"&Engineer", engineer},
            {"&Assault", assault}, {"&Units", units}, {"&Info", info},         {"&View", view},
            {"A/I", ai},           {"&Mode", mode},   {"&Settings", settings}, {"&Help", help}};
}

// Picks the largest size whose lower limit the width reaches. Both limits are inclusive: 1024
// gives Complete, 1023 and 800 give Medium, and 799 gives Narrow. Zero or a negative width also
// ends up as Narrow, so there is no failure case.
ToolbarSize toolbarSizeFor(int screenWidth) {
    if (screenWidth >= 1024) return ToolbarSize::Complete;
    return screenWidth >= 800 ? ToolbarSize::Medium : ToolbarSize::Narrow;
}

// Builds the toolbar for one size by walking a single list from left to right and skipping what is
// too wide for that size. This keeps the order the same at each size. Narrow yields 21 buttons,
// Medium 27 and Complete 33, separators not counted. A new button needs a row in commandRows for
// its tool tip and an entry in toolbarPictures, or toolbarIcon returns an empty icon for it.
MenuItems toolbarButtons(ToolbarSize size) {
    using enum Command;
    using enum ToolbarSize;
    MenuItems buttons;
    // A wider toolbar has every button of the narrower ones, in the same order.
    const auto from = [&](ToolbarSize narrowest, const MenuItems& items) {
        // The comparison relies on ToolbarSize being declared from Narrow to Complete. With
        // Medium, groups marked Narrow or Medium are appended and those marked Complete are
        // skipped. Reordering the enumerators would change which buttons appear. Items always go
        // at the end, so the calls below must stay in screen order.
        if (size >= narrowest) buttons.insert(buttons.end(), items.begin(), items.end());
    };
    from(Narrow, {MoveFireMode});
    // The separator travels in the same call as the buttons it introduces. If it were added for
    // each size, the narrower toolbars would have two separators in a row here, since the next
    // group brings its own.
    from(Complete, {separator, FileNew, FileOpen, FileSave});
    from(Narrow, {separator, NextPhase});
    from(Narrow, {separator, ChangeTravelMode});
    // One group is spread over several calls because its buttons start at different sizes.
    // Complete shows travel mode, movement costs, digging in, artillery, air mission and combine;
    // Medium shows travel mode, digging in, artillery and air mission; Narrow keeps travel mode
    // and artillery.
    from(Complete, {SaveMovementCosts});
    from(Medium, {ToggleDiggingIn});
    from(Narrow, {ShowArtilleryDialog});
    from(Medium, {AirMission});
    from(Complete, {CombineBreakdown});
    from(Narrow, {separator, ResolveAssault, Arrived, ActivateAi});
    // The separator stands alone because the buttons right after it start at Medium. Put together
    // with them, it would be missing on a narrow toolbar, and DivisionalMarkings would run into
    // the group before it.
    from(Narrow, {separator});
    from(Medium, {ZoomIn, ZoomOut});
    from(Narrow, {DivisionalMarkings, UnitsOff});
    from(Medium, {UnitBasesOff});
    from(Narrow, {ShowObjectives, ShadeVisibleHexes, ShadeReachableHexes});
    from(Medium, {MapContours});
    from(Narrow, {FullScreenMap, ShowJumpDialog, NextStack});
    from(Narrow, {separator, HighlightFixed, HighlightSpotted, HighlightUsedMovement, HighlightDisrupted,
                  HighlightLowAmmoOrFuel, HighlightOrganization});
    // Help closes the bar on the complete toolbar. Its separator belongs to the same call, so the
    // smaller toolbars do not end in a separator with nothing after it.
    from(Complete, {separator, GeneralHelp});
    return buttons;
}

}  // namespace dunmarch
