#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "ai/game_state.h"
#include "mapview/info_panel.h"
#include "mapview/map_view.h"
#include "platform/command_table.h"
#include "platform/media/sound_window.h"
#include "shell/command_id.h"
#include "shell/controls/game_status_bar.h"
#include "shell/document/document_frame.h"
#include "shell/frame/frame_options.h"
#include "shell/frame/report_text.h"
#include "shell/frame/sound_file_set.h"

class QBoxLayout;

namespace dunmarch {

class PhaseDialog;
class WrappingToolBar;

/// How report boxes are shown.
struct ReportContext {
    QWidget* parent = nullptr;
    /// The box closes itself after the delay, and leaves out the details.
    bool autoClose = false;
    /// In milliseconds. At 0 no report is shown.
    int delay = 1500;
};

/// The main window's lowest game layer. It owns the battle and all that shows it, and has the small operations with
/// which the layers above keep the screen in step with the battle.
///
/// Each higher layer binds its commands in its constructor (`commands.bind(Command::..., ...)`), and each override of
/// a virtual operation calls the one below.
class MainFrameBase : public DocumentFrame {
public:
    MainFrameBase();
    ~MainFrameBase() override;

    /// Finishes the window once every layer is built. Call it once, before the window is shown.
    void createWindow() { onCreate(); }

    // --- What the layers do together

    /// May the player at this computer act now?
    virtual bool hasLocalControl() const { return true; }
    /// Ends the phase; `record` tells the other players. False when the phase did not end.
    virtual bool endPhase(bool /*record*/) { return true; }
    /// Starts the phase that `endPhase` reached, with its reports.
    virtual bool beginPhase() { return true; }
    /// Empties the battle and all that shows it.
    void resetBattle();
    /// Drops all that the map and the panel hold of a battle. Call it when one has been read, before any box opens.
    virtual void forgetFormerBattle();
    /// Refreshes everything after a battle was read. False stops the caller.
    virtual bool onBattleLoaded();
    /// Forgets and hides what belongs to the last command, before a new phase or battle.
    virtual void clearCommandDisplay() {}
    virtual HeapString getStatusCaption() const { return gameState.statusCaption(); }
    virtual void toggleUnitIcons();

    // --- The current hex and its selected units, in map and panel together (frame/selection.cpp)

    HexCoord hotSpot() const;
    /// The units that are selected in the panel, as the rules take them: from 1 at the top of the hot spot's stack.
    StackPositions selectedPositions() const;

    /// Does nothing when the hex is the hot spot already.
    void selectHex(HexCoord hex);
    void forceSelectHex(HexCoord hex);
    /// `positions` are stack positions, from 1.
    void selectHexUnits(HexCoord hex, Selection positions);
    void selectHexAndScroll(HexCoord hex, ScrollGoal goal);
    void forceSelectHexAndScroll(HexCoord hex, ScrollGoal goal);
    void selectHexUnitsAndScroll(HexCoord hex, Selection positions, ScrollGoal goal);
    void syncInfoPanelHex();
    void selectAllPanelUnits();
    /// Highlights an entry's units on the map and in the panel; null for none.
    void setSelectedUnit(const OobEntry* organization);

    // The highlights and shades that follow the selection.
    void highlightOrganizationOfSelection();
    void showShadeOfSelection();
    void showCommandRangeOfSelection();
    void showRangeOfSelection();
    void showReachableHexesOfSelection();
    /// The route from `start` to `target` through the hexes last shown as reachable; empty when there is none.
    PairList planMovePath(HexCoord start, HexCoord target);

    // --- Redrawing (frame/redrawing.cpp)

    /// The area around the hex.
    void redrawHex(HexCoord hex);
    /// The hex, and the panel when it shows that hex.
    void refreshHex(HexCoord hex);
    void refreshCurrentHex();
    /// After the hot spot's stack was read anew, which makes new records of its units: those of `selected` stay
    /// selected where they stand now, and those that left drop out.
    void refreshCurrentHex(const TrackedUnits& selected);
    void markChangedAt(HexCoord hex);
    void clearBlockingHex();
    void clearUndoHexes();
    void cancelAssault();
    void clearFireLine(HexCoord from, HexCoord to);
    /// For a run of actions too quick to watch: nothing is drawn, scrolled, animated or heard meanwhile.
    void setDrawingSuspended(bool suspended) { mapView->drawingSuspended = infoPanel->drawingSuspended = suspended; }
    void updateStatusBar();
    void updateWindowTitle();

    // --- Refusals and reports (frame/reports.cpp)

    /// In the status bar, with a beep when the player wants one.
    void showRefusal(std::string_view text);
    void setStatusText(std::string_view text) { statusBar->setStatusText(text); }
    void showReport(std::string_view text, std::string_view caption);
    /// There is one saved context, not a stack: pop before the next push.
    void pushReportContext(QWidget* parent, bool autoClose, int delay);
    void popReportContext();
    void pushReportDelay(int milliseconds);
    void popReportDelay();
    /// The report at the start of a phase. False when the player did not accept it with OK.
    bool showCommandReport(const HeapString& report, Side side);

    // --- Move/Fire mode

    /// Holding Ctrl gives the other mode.
    bool isMoveMode() const;
    void setMoveMode(bool move);
    bool restoreMoveMode();
    static bool isAltHeld();

    // --- Sounds, animations and clips, by event (frame/effects.cpp)

    void playSoundFile(std::string_view name);
    void playMineSound();
    void playBombSound(bool carpet);
    /// By fighters, or else by missiles.
    void playInterceptionSound(bool byFighters);
    void playAircraftSound(const HexUnit& aircraft);
    void playAssaultSound();
    void playLandingSound(PlacementFlags flags);
    void showFire(const HexUnit& firer, HexCoord from, HexCoord target);
    void showFireAtHelicopter(const HexUnit& firer, HexCoord from, HexCoord target);
    // These two do nothing when the stack has no such position.
    void showFireFromStack(HexCoord from, int position, HexCoord target);
    void showFireAtHelicopterFromStack(HexCoord from, int position, HexCoord target);
    void showAssaultEffects(HexCoord hex);
    void showMineEffects(HexCoord hex, HexDirection hexside);
    void showBombingEffects(HexCoord hex, bool carpet);
    /// Plays one clip after another, chosen at random.
    void playBackgroundSound();
    void stopBackgroundSound();
    void playIntroduction();
    void playNuclearTermination();

    // --- Layout (frame/main_frame_base.cpp)

    void toggleFullScreenMap();
    /// Makes the one Next item and button end a phase or a turn, as the battle needs.
    void updateTurnPhaseMenu();

    // --- What the frame owns

    GameState gameState;
    CommandTable<Command> commands;
    FrameOptions options;
    SoundWindow soundWindow;
    const HeapString soundFolder;
    const HeapString backgroundFolder;
    const HeapString videoFolder;

    // These belong to the window.
    MapView* mapView;
    InfoPanel* infoPanel;
    GameStatusBar* statusBar;

    ReportContext reportContext;
    /// The information panel is hidden.
    bool fullScreenMap = false;
    /// Command reports are not shown.
    bool continuousMode = false;
    bool continuousModeArmed = false;
    /// While it is off, changes of the panel's selection do not reach the map.
    bool panelListenerEnabled = true;
    bool useAlternateFire = false;
    /// The hexes last shown as reachable.
    PathTree pathHexes;

protected:
    virtual void onCreate();
    /// Makes the dialogs that a layer keeps for the frame's whole life. The layer owns them.
    virtual void createModelessDialogs() {}
    /// Runs once, when the window has first been shown: opens the start-up file or prompts for one.
    virtual bool performStartup() { return true; }
    /// The window is closing for good.
    virtual void onDestroy();

    std::vector<StoredSwitch> storedSwitches();
    void createToolbar();
    void layOut();

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    /// What the panel's selection means for the map: the selected units, the highlights, the shading and the
    /// coordinates of the current hex. It does nothing while `panelListenerEnabled` is off.
    void onPanelSelectionChanged();

private:
    enum class SoundKind { Weapon, Mine, Assault, Background };
    enum class WeaponSound { Firing, Impact };

    void createChildWindows();
    void bindBaseCommands();
    void createMenus();
    void toggleContinuousMode();
    void showBattleState();
    void loadOptions();
    void saveOptions();

    void scrollToHex(HexCoord hex, ScrollGoal goal);
    void showShadeFromSelection(bool (*qualifies)(const HexUnit&));
    void onPhaseReportHexChosen(HexCoord hex);

    bool showsBlasts() const { return mapView->is3D() && !mapView->drawingSuspended; }
    int pickSoundVariant(SoundKind kind, int count);
    void playWeaponSound(UnitType type, WeaponSound sound);
    void playBackgroundFile(std::string_view name);

    const SoundFileSet soundFiles;
    /// Sounds never draw from the battle's generator.
    std::map<SoundKind, Random> soundChoosers;
    int backgroundVoice = 0;

    WrappingToolBar* toolbar;
    QBoxLayout* mapAndPanel;
    QMenu* turnMenu = nullptr;
    std::unique_ptr<PhaseDialog> phaseDialog;

    ReportContext savedReportContext;
    bool moveMode = true;
    bool previousMoveMode = true;
    bool minimized = false;
    bool startedUp = false;
};

}  // namespace dunmarch
