/*
 * Builds the main window around one battle and carries it from start to close. The constructor
 * creates the parts and joins them; onCreate loads the options and builds menus, toolbar and
 * layout from them, and the first showEvent starts performStartup after a short wait. For another
 * battle, resetBattle clears the state and onBattleLoaded fits the window to what was loaded, both
 * through forgetFormerBattle and showBattleState. Key events scroll the map and refresh the move
 * or fire mode, which Ctrl inverts while it is held.
 */
#include "shell/main_frame_base.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <utility>

#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/wrapping_tool_bar.h"
#include "shell/dialogs/phase_dialog.h"
#include "shell/menus/main_menu.h"
#include "shell/menus/toolbar_icons.h"

namespace dunmarch {
namespace {

HeapString installedFolder(std::string_view key) {
    return profileString("Install", key, "Media");
}

// The panel is added to the layout ahead of the map, so the direction alone decides its side:
// RightToLeft puts it at the right.
QBoxLayout::Direction panelFirst(DockSide side) {
    switch (side) {
        case DockSide::Right: return QBoxLayout::RightToLeft;
        case DockSide::Top: return QBoxLayout::TopToBottom;
        case DockSide::Bottom: return QBoxLayout::BottomToTop;
        default: return QBoxLayout::LeftToRight;
    }
}

}  // namespace

// Members are initialised in the order in which the class declares them, not in the order of this
// list. The folders have to be declared before soundFiles, gameState before the map view and
// panel, and reportContext before its copy in savedReportContext.
MainFrameBase::MainFrameBase()
    : commands(this, commandRows()),
      soundFolder(installedFolder("sounds")),
      backgroundFolder(installedFolder("background")),
      videoFolder(installedFolder("videos")),
      mapView(new MapView(gameState)),
      infoPanel(new InfoPanel(gameState)),
      statusBar(new GameStatusBar),
      reportContext{.parent = this},
      soundFiles(soundFolder, backgroundFolder),
      toolbar(new WrappingToolBar),
      mapAndPanel(new QHBoxLayout),
      phaseDialog(std::make_unique<PhaseDialog>(this, gameState)),
      savedReportContext(reportContext) {
    gameState.setGameFlags(rememberedRules());
    infoPanel->setSelectionListener({this, &MainFrameBase::onPanelSelectionChanged});
    phaseDialog->hexListener = {this, &MainFrameBase::onPhaseReportHexChosen};
    createChildWindows();
    bindBaseCommands();
}

// takeCentralWidget hands over ownership, so the widget is deleted here with everything in it.
// Left to the base class, it would go only after the members of this class.
MainFrameBase::~MainFrameBase() {
    // Map and panel read the battle, so they must go before it does.
    delete takeCentralWidget();
}

void MainFrameBase::createChildWindows() {
    setCentralWidget(new QWidget);
    auto* column = new QVBoxLayout(centralWidget());
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(toolbar);
    column->addLayout(mapAndPanel, 1);
    mapAndPanel->addWidget(infoPanel);
    mapAndPanel->addWidget(mapView, 1);
    setStatusBar(statusBar);
    setFocusPolicy(Qt::StrongFocus);
}

void MainFrameBase::bindBaseCommands() {
    commands.bind(Command::LastCommandReport, [this] { phaseDialog->showReport(); });
    commands.bind(Command::ArmContinuousMode, [this] { continuousModeArmed = true; });
    commands.bind(Command::ToggleContinuousMode, {this, &MainFrameBase::toggleContinuousMode});
    // The second function reports the checked state and sets the cursor on the way. The mode is
    // firing when moveMode and the Ctrl key agree: move mode with Ctrl down, or fire mode with
    // Ctrl up.
    commands.bindChecked(
        Command::MoveFireMode, [this] { moveMode = !moveMode; },
        [this] {
            // The event of the Ctrl key itself carries the modifiers as they were before it, so ask the keyboard.
            const bool firing = moveMode == QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
            mapView->setCursorIndex(firing ? 1 : 0);
            return firing;
        });
}

// --- The window's life

void MainFrameBase::onCreate() {
    // The options come first, because createToolbar reads completeToolbar and layOut the panel's
    // side. The menus come before the toolbar, since createToolbar ends in updateTurnPhaseMenu,
    // which needs turnMenu.
    loadOptions();
    createMenus();
    createToolbar();
    layOut();
    createModelessDialogs();
    if (options.introduction) playIntroduction();
}

void MainFrameBase::showEvent(QShowEvent* event) {
    DocumentFrame::showEvent(event);
    commands.refresh();
    // The window is given the time to take its size, so that the first dialog is centred on it.
    constexpr int settlingTime = 150;
    // Only the first show event starts the program; a later one finds startedUp already true. With
    // `this` as its context the timer does not fire once the window is gone.
    if (!std::exchange(startedUp, true)) QTimer::singleShot(settlingTime, this, [this] { performStartup(); });
}

void MainFrameBase::closeEvent(QCloseEvent* event) {
    DocumentFrame::closeEvent(event);
    // onDestroy has to run while the map view and the panel still exist, because saveOptions reads
    // from both.
    if (event->isAccepted()) onDestroy();
}

void MainFrameBase::onDestroy() {
    saveOptions();
}

void MainFrameBase::changeEvent(QEvent* event) {
    DocumentFrame::changeEvent(event);
    // Maximising sends the same event, so only a change of the minimized state goes on to stop or
    // restart the sound.
    if (event->type() != QEvent::WindowStateChange || minimized == isMinimized()) return;
    minimized = isMinimized();
    minimized ? stopBackgroundSound() : playBackgroundSound();
}

// --- Menus, toolbar and layout

void MainFrameBase::createMenus() {
    using enum Command;
    commands.fillMenu(menuBar(), mainMenu());
    // The turn menu is found by its place, so it has to stay second in mainMenu().
    turnMenu = menuBar()->actions()[1]->menu();

    constexpr PerSide<std::array<Command, 3>> sideItems{
        {{Side0Manual, Side0Automatic, Side0AutomaticWithFog}, {Side1Manual, Side1Automatic, Side1AutomaticWithFog}}};
    for (const Side side : bothSides) {
        for (const Command command : sideItems[side]) {
            QAction* item = commands.action(command);
            item->setText(toQString(withoutMnemonics(sideName(side))) + item->text());
        }
    }
    for (const CommandRow<Command>& row : commandRows()) {
        commands.action(row.id)->setIcon(toolbarIcon(row.id));
        commands.action(row.id)->setIconVisibleInMenu(false);
    }
}

void MainFrameBase::createToolbar() {
    const ToolbarSize size = options.completeToolbar ? ToolbarSize::Complete : toolbarSizeFor(screen()->size().width());
    toolbar->setButtons(commands.buttons(toolbarButtons(size)));
    updateTurnPhaseMenu();
}

void MainFrameBase::updateTurnPhaseMenu() {
    const bool phased = gameState.isPhased();
    QAction* wanted = commands.action(phased ? Command::NextPhase : Command::NextTurn);
    QAction* other = commands.action(phased ? Command::NextTurn : Command::NextPhase);
    turnMenu->setTitle(phased ? "&Phase" : "&Turn");
    // This may run repeatedly for the same kind of battle: Qt ignores the removal of an action
    // that is not in the menu, and one that is added again moves to the end without a duplicate.
    turnMenu->removeAction(other);
    turnMenu->addAction(wanted);
    toolbar->replaceAction(other, wanted);
}

void MainFrameBase::layOut() {
    mapAndPanel->setDirection(panelFirst(infoPanel->dockSide()));
    // QWIDGETSIZE_MAX lifts both limits. Without this a panel moved from the left to the top would
    // keep its fixed width and gain a fixed height as well.
    infoPanel->setFixedSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (infoPanel->isVertical()) {
        infoPanel->setFixedWidth(InfoPanel::dockedSize.width());
    } else {
        infoPanel->setFixedHeight(InfoPanel::dockedSize.height());
    }
    infoPanel->setVisible(!fullScreenMap);
}

void MainFrameBase::toggleFullScreenMap() {
    fullScreenMap = !fullScreenMap;
    layOut();
}

void MainFrameBase::toggleUnitIcons() {
    mapView->setGraphicalUnitIcons(!mapView->graphicalIcons());
}

// --- Another battle

void MainFrameBase::resetBattle() {
    gameState.reset();
    changed = false;
    clearBlockingHex();
    clearUndoHexes();
    clearCommandDisplay();
    mapView->setShadeMode(ShadeMode::Off);
    // A battle that failed to load may have left another map and order of battle behind.
    forgetFormerBattle();
    mapView->redrawAll();
    showBattleState();
}

bool MainFrameBase::onBattleLoaded() {
    mapView->setGroundCondition(gameState.groundCondition, MapView::Redraw::Later);
    forgetFormerBattle();
    clearBlockingHex();
    updateTurnPhaseMenu();
    clearCommandDisplay();
    showBattleState();
    // A centre that is off the map is not selected, and the current hex stays as it was.
    if (const HexCoord centre = gameState.centreOfOwnUnits(nullptr); gameState.map.contains(centre)) {
        selectHexAndScroll(centre, ScrollGoal::Centred);
    }
    commands.refresh();
    return true;
}

void MainFrameBase::forgetFormerBattle() {
    pathHexes = {};
    mapView->reset();
    infoPanel->rebuildPictureCache();
}

void MainFrameBase::showBattleState() {
    updateWindowTitle();
    updateStatusBar();
    refreshCurrentHex();
}

// --- Keys and modes

void MainFrameBase::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Shift:
            // A held key repeats its press; only the first one switches the mode on.
            if (!event->isAutoRepeat()) mapView->setLocationsMode(true);
            break;
        case Qt::Key_Control: commands.refresh(); break;
        case Qt::Key_Left: mapView->lineLeft(); break;
        case Qt::Key_Up: mapView->lineUp(); break;
        case Qt::Key_Right: mapView->lineRight(); break;
        case Qt::Key_Down: mapView->lineDown(); break;
        default: DocumentFrame::keyPressEvent(event);
    }
}

void MainFrameBase::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Shift && !event->isAutoRepeat()) mapView->setLocationsMode(false);
    if (event->key() == Qt::Key_Control) commands.refresh();
    DocumentFrame::keyReleaseEvent(event);
}

bool MainFrameBase::isMoveMode() const {
    // Ctrl turns the stored mode round: with Ctrl down, a moveMode of true gives false and false
    // gives true. This must stay the opposite of the checked state in bindBaseCommands.
    return moveMode != QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
}

void MainFrameBase::setMoveMode(bool move) {
    // Only one former mode is kept, so a second call before restoreMoveMode loses the first.
    previousMoveMode = std::exchange(moveMode, move);
    commands.refresh();
}

bool MainFrameBase::restoreMoveMode() {
    moveMode = previousMoveMode;
    commands.refresh();
    // This is the stored mode without the effect of Ctrl, unlike isMoveMode.
    return moveMode;
}

bool MainFrameBase::isAltHeld() {
    return QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier);
}

void MainFrameBase::toggleContinuousMode() {
    // Until the ArmContinuousMode command has run, the toggle changes nothing and shows no
    // message.
    if (!continuousModeArmed) return;
    continuousMode = !continuousMode;
    showMessage(this, continuousMode ? "Continuous mode on" : "Continuous mode off", "Continuous Mode");
}

}  // namespace dunmarch
