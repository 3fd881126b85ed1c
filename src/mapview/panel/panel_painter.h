#pragma once

#include <QFont>
#include <array>
#include <map>

#include "mapview/panel/panel_texts.h"
#include "platform/drawing/bitmap_surface.h"
#include "platform/drawing/masked_bitmap.h"

namespace dunmarch {

/// The information panel's pictures and fonts, and how each kind of box is drawn with them.
class PanelPainter {
public:
    enum class ArrowDirection { Up, Down, Left, Right };
    enum class ArrowLook { Ready, Pressed, Disabled };

    PanelPainter();

    /// Boxes lie below each other, not side by side.
    bool vertical = true;

    /// Empty when there is no picture to take it from.
    QSize unitBoxSize() const { return boxSize; }
    QSize terrainBoxSize() const;
    QSize arrowSize(ArrowDirection direction) const { return arrow(direction, ArrowLook::Ready).image().size(); }

    void drawBackground(QPainter& dc, const QRect& area) const;
    /// A count of 0 is not written.
    void drawArrow(QPainter& dc, const QRect& rect, ArrowDirection direction, ArrowLook look, int count) const;

    void drawBoxFace(QPainter& dc, const QRect& box, Nationality nation, bool selected) const;
    void drawEmblem(QPainter& dc, const QRect& box, const HexUnit& unit);
    void drawSpottedMarker(QPainter& dc, const QRect& box, Side side) const;
    void drawUnit(QPainter& dc, const QRect& box, const BitmapSurface* picture, const UnitBoxTexts& texts) const;
    void drawUnidentifiedUnit(QPainter& dc, const QRect& box, Side side) const;
    void drawUnitDetails(QPainter& dc, const QRect& box, std::span<const PanelText> names,
                         std::span<const PanelLine> values) const;

    void drawTerrainLines(QPainter& dc, QPoint corner, std::span<const PanelLine> lines) const;
    void drawHexDiagram(QPainter& dc, QPoint corner, std::span<const HexsideLabel> labels,
                        std::string_view stacking) const;

private:
    const BitmapSurface& arrow(ArrowDirection direction, ArrowLook look) const;
    void drawNamePlate(QPainter& dc, QPoint corner, const PanelText& name) const;
    void drawCentredNamePlate(QPainter& dc, const QRect& box, const HeapString& name) const;
    /// Returns the rectangle for its texts.
    QRect drawTerrainBox(QPainter& dc, QPoint corner) const;

    BitmapSurface terrainH{"Info/TerrainH.bmp"};
    BitmapSurface terrainV{"Info/TerrainV.bmp"};
    BitmapSurface blankBoxH{"Info/BlankboxH.bmp"};
    BitmapSurface blankBoxV{"Info/BlankboxV.bmp"};
    BitmapSurface namePlate{"Info/Unitname.bmp"};
    BitmapSurface unidentifiedPicture{"Info/Unknown.bmp"};
    std::array<std::array<BitmapSurface, 3>, 4> shiftArrows;
    std::map<Nationality, BitmapSurface> unitBoxes;
    /// Read when first needed.
    std::map<Nationality, MaskedBitmap> nationSheets;
    QSize boxSize{0, 0};

    QFont plateFont = newFont("Arial", 12);
    QFont valueFont = newFont("MS Sans Serif", 14, QFont::Bold);
};

}  // namespace dunmarch
