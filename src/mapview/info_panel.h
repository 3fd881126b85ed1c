#pragma once

#include <memory>
#include <set>
#include <vector>

#include "mapview/panel/unit_picture_cache.h"
#include "model/battle/selection.h"
#include "model/map/hex_coord.h"
#include "platform/callback.h"
#include "platform/direct_draw_window.h"

namespace dunmarch {

class GameState;
class PanelPainter;

enum class DockSide { Left, Right, Top, Bottom };

/// The window beside the map that describes the current hex: a box for each unit, then one for the terrain. It holds
/// the selection that the commands act on. While the right button is down it shows the details.
///
/// Units are named by their index in the stack, from 0 at the top.
class InfoPanel : public DirectDrawWindow {
public:
    /// Its width beside the map, and its height above or below it.
    static constexpr QSize dockedSize{188, 125};

    explicit InfoPanel(GameState& state, QWidget* parent = nullptr);
    ~InfoPanel() override;

    DockSide dockSide() const { return dock; }
    void setDockSide(DockSide side);
    bool isVertical() const { return dock == DockSide::Left || dock == DockSide::Right; }

    HexCoord hex() const { return shownHex; }
    void setHex(HexCoord hex) { setHexAndSelection(hex, {}); }
    void setHexAndSelection(HexCoord hex, std::span<const int> indexes);
    /// Selects these units of the hex that it shows, and only these; the boxes stay where they were.
    void setSelection(std::span<const int> indexes);

    /// Ascending, and no more than one command can take.
    std::vector<int> selectedIndexes() const;
    /// How many units the panel lists: none when the hex hides them.
    int unitCount() const;
    void selectAllUnits(bool select);
    /// Adds a unit to the selection.
    void selectUnit(int index);

    /// Redraws, and calls `selectionListener`.
    void refresh();
    void redraw();
    /// After a battle was read: loads its units' pictures and shows the first hex.
    void rebuildPictureCache();

    void setSelectionListener(Callback listener) { selectionListener = std::move(listener); }
    /// Its line in the details is gold.
    void setHighlightedOrganization(const OobEntry* entry) { highlightedOrganization = entry; }
    void setDistanceUnit(HeapString word) { distanceUnit = std::move(word); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Arrow { None, Back, Forward };

    /// Where everything lies, for the units now listed.
    struct Layout {
        std::vector<QRect> boxes;
        /// Both are empty when all units are shown.
        QRect backArrow;
        QRect forwardArrow;
        QPoint terrainBox;
        int unitsAfter = 0;
    };

    int boxesThatFit() const;
    Layout layOut() const;
    Arrow arrowAt(QPoint point) const;
    void drawUnitBoxes(QPainter& dc, const Layout& layout);
    void drawArrows(QPainter& dc, const Layout& layout);
    void onLeftPress(QPoint point);
    void onLeftRelease(QPoint point);

    GameState& gameState;
    std::unique_ptr<PanelPainter> painter;
    UnitPictureCache pictureCache;
    Callback selectionListener;
    const OobEntry* highlightedOrganization = nullptr;
    HeapString distanceUnit = "km";
    DockSide dock = DockSide::Left;

    HexCoord shownHex;
    std::set<int> selected;
    int firstShownUnit = 0;
    Arrow pressedArrow = Arrow::None;
    bool detailsView = false;
};

}  // namespace dunmarch
