/*
 * Draws the panel's pictures and texts with a QPainter that the caller supplies. The constructor
 * loads the box faces and arrows and fixes the unit box size, while drawEmblem loads a nation's
 * symbols on first use. Pixel offsets are relative to the rectangle or corner passed in. The
 * vertical flag chooses between two sets of terrain and background pictures, so it must be set
 * before sizes are asked for. A unit box is built up in layers: its face has to be drawn before
 * the emblem, picture and texts.
 */
#include "mapview/panel/panel_painter.h"

#include <algorithm>

#include "mapview/map_view_terrain.h"
#include "mapview/units/symbol_sheets.h"
#include "model/base/data_file.h"
#include "model/base/format_text.h"
#include "platform/text.h"

namespace dunmarch {
namespace {

constexpr int leftAligned = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int rightAligned = Qt::AlignRight | Qt::AlignVCenter;
constexpr int namePlateTop = 60;

// The black copy, one pixel right and down, must be drawn first so that the coloured text lies on
// top.
void drawShadowed(QPainter& dc, const QRect& rect, const PanelText& text, int alignment) {
    drawTextIn(dc, rect.translated(1, 1), text.text, panelColour::black, alignment);
    drawTextIn(dc, rect, text.text, text.colour, alignment);
}

/// Side 0 has its emblem on the right.
QRect emblemRect(const QRect& box, Side side) {
    constexpr int margin = 5;
    const int x = side == 0 ? box.width() - symbolCellSize - margin : margin;
    return {box.left() + x, box.top() + margin, symbolCellSize, symbolCellSize};
}

// Centres horizontally alone: a picture 90 wide in a box 110 wide starts 10 pixels in. A wider
// picture overhangs both edges equally.
QPoint centredAtTop(const QRect& box, int width) {
    return {box.left() + (box.width() - width) / 2, box.top()};
}

void drawStatusWords(QPainter& dc, const QRect& box, std::span<const PanelText> words) {
    // Distances from the top of the box, in order of use: the first word takes the middle, the
    // second goes below it, the third above. A fourth word would make at() throw.
    constexpr std::array slotMiddles{35, 51, 19};
    for (std::size_t slot = 0; slot < words.size(); ++slot) {
        // The plate is measured with the painter's current font, so the caller must set the font
        // first.
        QRect plate({}, textExtent(dc, words[slot].text));
        plate.moveCenter({box.center().x(), box.top() + slotMiddles.at(slot)});
        dc.fillRect(plate, Qt::white);
        drawTextIn(dc, plate, words[slot].text, words[slot].colour);
    }
}

QPoint labelOffset(const HexsideLabel& label, bool vertical) {
    using Offsets = std::array<QPoint, directionCount>;
    // The offsets run clockwise from the top, with y growing downwards; directionIndex has to
    // number the directions in the same order.
    constexpr Offsets inner{{{0, -36}, {19, -12}, {19, 12}, {0, 36}, {-19, 12}, {-19, -12}}};
    constexpr Offsets outer{{{0, -48}, {34, -24}, {34, 24}, {0, 48}, {-34, 24}, {-34, -24}}};
    const bool isOuter = label.ring == HexsideLabel::Ring::Outer;
    const QPoint offset = (isOuter ? outer : inner)[directionIndex(label.side)];
    // In the vertical layout the top and bottom labels move towards the centre: an outer -48
    // becomes -46, an inner 36 becomes 35.
    const QPoint squeeze(0, !vertical ? 0 : isOuter ? 2 : 1);
    if (label.side == HexDirection::Up) return offset + squeeze;
    return label.side == HexDirection::Down ? offset - squeeze : offset;
}

}  // namespace

PanelPainter::PanelPainter() {
    for (const Nationality nation : allNationalities) {
        const HeapString file = joinText(nationalityToken(nation), "/Unitbox.bmp");
        // A nation without a file gets no entry, and drawBoxFace then draws nothing for it.
        if (!findDataFile(file)) continue;
        const BitmapSurface& faces = unitBoxes[nation] = BitmapSurface(file);
        // Each picture holds two faces side by side, so one of 220 by 110 gives boxes of 110 by
        // 110. The last picture loaded sets the size for all nations, so they need equal sizes.
        if (!faces.empty()) boxSize = {faces.width() / 2, faces.height()};
    }
    unidentifiedPicture.setColorKeyFromCorner();

    // Names and letters must follow the order of ArrowDirection and ArrowLook, because arrow()
    // indexes by their values. Up and Pressed, for example, load "Info/ShiftUpD.bmp".
    constexpr std::array directionNames{"Up", "Down", "Left", "Right"};
    constexpr std::array lookLetters{'U', 'D', 'X'};
    for (std::size_t direction = 0; direction < directionNames.size(); ++direction) {
        for (std::size_t look = 0; look < lookLetters.size(); ++look) {
            shiftArrows[direction][look] =
                BitmapSurface(joinText("Info/Shift", directionNames[direction], lookLetters[look], ".bmp"));
        }
    }
}

QSize PanelPainter::terrainBoxSize() const {
    // Both pictures are needed in either orientation, since drawTerrainBox takes the text width
    // from terrainH. An empty size makes InfoPanel find no room for unit boxes.
    if (terrainH.empty() || terrainV.empty()) return {0, 0};
    return (vertical ? terrainV : terrainH).image().size();
}

const BitmapSurface& PanelPainter::arrow(ArrowDirection direction, ArrowLook look) const {
    return shiftArrows[toInt(direction)][toInt(look)];
}

void PanelPainter::drawBackground(QPainter& dc, const QRect& area) const {
    const BitmapSurface& tile = vertical ? blankBoxV : blankBoxH;
    dc.fillRect(area, tile.empty() ? QBrush(Qt::darkGray) : QBrush(tile.image()));
}

void PanelPainter::drawArrow(QPainter& dc, const QRect& rect, ArrowDirection direction, ArrowLook look,
                             int count) const {
    dc.drawImage(rect.topLeft(), arrow(direction, look).image());
    dc.setFont(plateFont);
    if (count > 0) drawTextIn(dc, rect, joinText(count), panelColour::white);
}

void PanelPainter::drawBoxFace(QPainter& dc, const QRect& box, Nationality nation, bool selected) const {
    const auto faces = unitBoxes.find(nation);
    if (faces == unitBoxes.end()) return;
    // The left half of the picture is the normal face, the right half the selected one.
    dc.drawImage(box.topLeft(), faces->second.image(), QRect({selected ? box.width() : 0, 0}, box.size()));
}

void PanelPainter::drawEmblem(QPainter& dc, const QRect& box, const HexUnit& unit) {
    if (unit.unit->isHq() || unit.has(Status::Captured)) return;
    const Nationality nation = unit.unit->nationality;
    const auto [sheet, isNew] = nationSheets.try_emplace(nation);
    // try_emplace finds an existing sheet or adds an empty one, so the file is read once per
    // nation. Filling this cache is why the method is not const.
    if (isNew) sheet->second = MaskedBitmap(Dib(joinText(nationalityToken(nation), '/', symbols2DLargeFile)));
    sheet->second.draw(dc, emblemRect(box, unit.side()), symbolCellRect(nationCell2D::emblem).topLeft());
}

// Passing the other side puts the marker in the top corner opposite the unit's emblem.
void PanelPainter::drawSpottedMarker(QPainter& dc, const QRect& box, Side side) const {
    sharedSymbolBitmap().draw(dc, emblemRect(box, otherSide(side)), symbolCellRect(cell2D::spotted).topLeft());
}

void PanelPainter::drawNamePlate(QPainter& dc, QPoint corner, const PanelText& name) const {
    dc.drawImage(corner, namePlate.image());
    dc.setFont(plateFont);
    // Trims 2 pixels at the left and right and moves the line down by 3 without changing its
    // height.
    const QRect line = QRect(corner, namePlate.image().size()).adjusted(2, 3, -2, 3);
    // The font must already be set, because its metrics decide where a long name is cut.
    const QString fitted = dc.fontMetrics().elidedText(toQString(name.text), Qt::ElideRight, line.width());
    drawTextIn(dc, line, toBytes(fitted), name.colour, Qt::AlignHCenter | Qt::AlignTop);
}

void PanelPainter::drawCentredNamePlate(QPainter& dc, const QRect& box, const HeapString& name) const {
    drawNamePlate(dc, centredAtTop(box, namePlate.width()) + QPoint(0, namePlateTop), {name});
}

void PanelPainter::drawUnit(QPainter& dc, const QRect& box, const BitmapSurface* picture,
                            const UnitBoxTexts& texts) const {
    // A unit without a picture still gets its name and values. The picture goes first so that the
    // texts lie over it.
    if (picture != nullptr) dc.drawImage(centredAtTop(box, picture->width()), picture->image());
    drawCentredNamePlate(dc, box, texts.name);

    const QRect upper(box.left() + 8, box.top() + 80, box.width() - 16, 18);
    const QRect lower = upper.translated(0, 17);
    // Must follow the name plate, which leaves plateFont set.
    dc.setFont(valueFont);
    drawShadowed(dc, upper, texts.strength, leftAligned);
    drawShadowed(dc, upper, texts.morale, rightAligned);
    drawShadowed(dc, lower, texts.state, leftAligned);
    drawShadowed(dc, lower, texts.fatigue, rightAligned);
    drawStatusWords(dc, box, texts.statusWords);
}

void PanelPainter::drawUnidentifiedUnit(QPainter& dc, const QRect& box, Side side) const {
    // The picture holds one half per side, so side 1 reads from x = width. The side must be 0 or
    // 1.
    const int width = unidentifiedPicture.width() / 2;
    dc.drawImage(centredAtTop(box, width), unidentifiedPicture.image(),
                 QRect(side * width, 0, width, unidentifiedPicture.height()));
    drawCentredNamePlate(dc, box, "Unknown");
}

void PanelPainter::drawUnitDetails(QPainter& dc, const QRect& box, std::span<const PanelText> names,
                                   std::span<const PanelLine> values) const {
    // The top of the box is too light for white figures.
    dc.fillRect(box.adjusted(4, 4, -4, -4), QColor(32, 35, 38, 215));
    // Missing names still get an empty plate, so the column is always full. Plates overlap by one
    // pixel: with a height of 16 they start at 3, 18, 33 and so on.
    for (int i = 0; i < detailNameCount; ++i) {
        const QPoint corner = box.topLeft() + QPoint(4, 3 + i * (namePlate.height() - 1));
        drawNamePlate(dc, corner, i < std::ssize(names) ? names[i] : PanelText{});
    }
    constexpr int rowHeight = 12;
    // Rows begin to the right of the name plates and use the font that drawNamePlate left set.
    // Nothing stops them at the bottom of the box, so the caller must keep the list short.
    QRect row = rectFromEdges(namePlate.width() + 5, 6, box.width() - 6, 6 + rowHeight).translated(box.topLeft());
    for (const PanelLine& line : values) {
        drawTextIn(dc, row, line.label, line.colour, leftAligned);
        drawTextIn(dc, row, line.value, line.colour, rightAligned);
        row.translate(0, rowHeight);
    }
}

QRect PanelPainter::drawTerrainBox(QPainter& dc, QPoint corner) const {
    const BitmapSurface& picture = vertical ? terrainV : terrainH;
    dc.drawImage(corner, picture.image());
    // Both orientations use a text area as wide as terrainH. When vertical it is centred in the
    // column and corner.x() is ignored, which relies on the panel starting at x = 0: widths of 160
    // and 120 give a left edge of 20.
    const int left = vertical ? (blankBoxV.width() - terrainH.width()) / 2 : corner.x();
    return {left, corner.y(), terrainH.width(), picture.height()};
}

void PanelPainter::drawTerrainLines(QPainter& dc, QPoint corner, std::span<const PanelLine> lines) const {
    const int lineHeight = vertical ? 13 : 14;
    QRect row = rectFromEdges(7, 5, 116, 5 + lineHeight).translated(drawTerrainBox(dc, corner).topLeft());
    dc.setFont(valueFont);
    for (const PanelLine& line : lines) {
        drawShadowed(dc, row, {line.label, line.colour}, leftAligned);
        drawShadowed(dc, row, {line.value, line.colour}, rightAligned);
        row.translate(0, lineHeight);
    }
}

void PanelPainter::drawHexDiagram(QPainter& dc, QPoint corner, std::span<const HexsideLabel> labels,
                                  std::string_view stacking) const {
    const QRect area = drawTerrainBox(dc, corner);
    // The corners are relative to the centre of the text area, from which the label offsets are
    // also measured.
    const QPolygon hexagon({{-17, -30}, {17, -30}, {35, 0}, {17, 30}, {-17, 30}, {-35, 0}});
    dc.setPen(newPen(2, Qt::black));
    dc.setBrush(Qt::NoBrush);
    dc.drawPolygon(hexagon.translated(area.center()));

    dc.setFont(plateFont);
    for (const HexsideLabel& label : labels) {
        drawTextIn(dc, area.translated(labelOffset(label, vertical)), label.text, panelColour::white);
    }
    // An empty text leaves the middle of the hexagon blank.
    drawTextIn(dc, area, stacking, panelColour::white);
}

}  // namespace dunmarch
