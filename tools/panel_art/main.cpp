// Draws the information panel's pictures, and each nation's flag, unit box and unit pictures.

#include <QFile>
#include <QPainter>
#include <QTextStream>

#include "common/nation_colours.h"
#include "common/sheet.h"
#include "panel_art/silhouettes.h"

namespace dunmarch::art {
namespace {

constexpr QSize boxSize{188, 125};
constexpr QSize narrowTerrainBoxSize{123, 125};
constexpr QRgb slate = qRgb(52, 57, 60);
constexpr QRgb moss = qRgb(78, 90, 68);
constexpr QRgb night = qRgb(32, 35, 38);
constexpr QRgb parchment = qRgb(236, 228, 204);
constexpr QRgb brass = qRgb(244, 200, 84);

// A share of 0 gives `from` and 1 gives `to`; 52 and 32 at 0.5 give 42. Alpha is not carried over,
// so the result is opaque.
QColor blend(const QColor& from, const QColor& to, double share) {
    const auto mix = [share](int a, int b) { return qRound(a + (b - a) * share); };
    return {mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue())};
}

void savePicture(const QString& path, QSize size, const std::function<void(QPainter&)>& draw) {
    Sheet sheet(size.width(), size.height());
    sheet.paint(draw);
    sheet.saveOpaque(path);
}

/// A rounded card on the panel's ground.
void drawCard(QPainter& painter, QSize size, const QBrush& face, const QPen& edge) {
    // The ground is filled first because the rounded corners of the card leave it showing.
    painter.fillRect(QRect({}, size), QColor(slate));
    painter.setBrush(face);
    painter.setPen(edge);
    // A pen straddles its path, so half its width is added to keep the whole edge one pixel inside
    // the picture. A pen of 3 gives an inset of 2.5.
    const double inset = 1 + edge.widthF() / 2;
    painter.drawRoundedRect(QRectF({}, size).adjusted(inset, inset, -inset, -inset), 4, 4);
}

void saveBackgrounds() {
    for (const char* name : {"Info/BlankboxH.bmp", "Info/BlankboxV.bmp"}) {
        savePicture(name, boxSize, [](QPainter& painter) { painter.fillRect(QRect({}, boxSize), QColor(slate)); });
    }
    const auto saveCard = [](const char* name, QSize size, QRgb face) {
        savePicture(name, size, [&](QPainter& painter) { drawCard(painter, size, QColor(face), QColor(night)); });
    };
    saveCard("Info/TerrainH.bmp", narrowTerrainBoxSize, moss);
    saveCard("Info/TerrainV.bmp", boxSize, moss);
    // The lighter fill is covered except for one pixel all round, which remains as the frame.
    savePicture("Info/Unitname.bmp", {112, 18}, [](QPainter& painter) {
        painter.fillRect(0, 0, 112, 18, QColor(slate).lighter(170));
        painter.fillRect(1, 1, 110, 16, QColor(night));
    });
}

/// The middle is left free for the number of units beyond the arrow.
void saveArrow(const QString& direction, QSize size, double degrees) {
    // One look for each file of the same button: the letter ends up in the file name, and the
    // colours are all that differs.
    struct Look {
        const char* letter;
        QRgb face;
        QRgb arrow;
    };
    for (const Look& look : {Look{"U", moss, parchment}, {"D", night, brass}, {"X", slate, qRgb(92, 98, 100)}}) {
        savePicture("Info/Shift" + direction + look.letter + ".bmp", size, [&](QPainter& painter) {
            drawCard(painter, size, QColor(look.face), QColor(night));
            const QPointF middle = QRectF({}, size).center();
            // The arrows sit on the longer axis. On a button of 94 by 18 they are centred at x 27
            // and 67, on one of 20 by 62 at y 13 and 49.
            const QPointF aside = size.width() > size.height() ? QPointF(20, 0) : QPointF(0, 18);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(look.arrow));
            for (const QPointF place : {middle - aside, middle + aside}) {
                // Points are turned first and then moved, so each arrow turns about its own
                // origin. The triangle below points up at 0 degrees, and positive angles turn it
                // clockwise: 90 points right.
                const QTransform turn = QTransform::fromTranslate(place.x(), place.y()).rotate(degrees);
                painter.drawPolygon(turn.map(QPolygonF({{0, -4}, {6, 4}, {-6, 4}})));
            }
        });
    }
}

// Shared by the unit box and the silhouettes' soft edges. The two must agree, or the figures would
// show a rim of the wrong colour on the plain box.
QColor skyOf(Nationality nation) {
    return blend(nationColours(nation).counter, parchment, 0.45);
}

/// The picture's half is light, the half with the white figures dark.
void drawUnitBox(QPainter& painter, Nationality nation, bool selected) {
    // Less night is mixed in for the selected box, so its dark half keeps more of the nation's
    // colour.
    const QColor deep = blend(nationColours(nation).ink, night, selected ? 0.1 : 0.45);
    QLinearGradient face(0, 0, 0, boxSize.height());
    face.setColorAt(0, blend(nationColours(nation).counter, parchment, selected ? 0.55 : 0.1));
    face.setColorAt(0.44, selected ? QColor(parchment) : skyOf(nation));
    // This stop lies just 0.005 below the last, which is 0.6 pixels of the 125, so light turns to
    // dark in a hard line at about y 55 instead of a gradual fade.
    face.setColorAt(0.445, blend(deep, skyOf(nation), 0.3));
    face.setColorAt(0.6, deep);
    drawCard(painter, boxSize, face, selected ? QPen(QColor(brass), 3) : QPen(QColor(night), 1));
}

void drawFlag(QPainter& painter, Nationality nation) {
    const NationColours colours = nationColours(nation);
    // The ink fills the whole flag and the next fill leaves one pixel of it as a border.
    painter.fillRect(0, 0, 18, 12, QColor(colours.ink));
    painter.fillRect(1, 1, 16, 10, QColor(colours.counter));
    // A bar across, an upright bar, a block in the corner and one near the middle, all within the
    // border.
    constexpr std::array<QRect, 4> devices{{{1, 5, 16, 2}, {7, 1, 4, 10}, {1, 1, 6, 5}, {6, 4, 6, 4}}};
    // The devices repeat after four nations: numbers 1 and 5 both get the upright bar, and only
    // their colours tell them apart.
    painter.fillRect(devices[toInt(nation) % devices.size()], QColor(parchment));
}

/// Keeps the soft edges: they are blended with the colour that will lie behind them.
void saveSilhouette(const QString& path, Nationality nation, UnitType type, UnitClass movementClass) {
    Sheet sheet(silhouetteSize.width(), silhouetteSize.height());
    sheet.paint([&](QPainter& painter) {
        painter.setBrush(blend(nationColours(nation).ink, night, 0.6));
        drawSilhouette(painter, type, movementClass);
    });
    // A reference to the sheet's own image, so the changes below are what gets saved.
    QImage& picture = sheet.image();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            // The alpha serves as the share of the figure's colour over the sky: a half-covered
            // pixel ends up midway between them and opaque. Pixels with an alpha of 40 or less are
            // left as they are for saveKeyed to deal with.
            if (pixel.alpha() > 40) picture.setPixelColor(x, y, blend(skyOf(nation), pixel, pixel.alphaF()));
        }
    }
    sheet.saveKeyed(path);
}

/// A line of "Units.dat" has the type, the class, fourteen numbers and the component's name.
void saveComponentPictures(const QString& dataFolder, Nationality nation) {
    const QString folder = nationalityToken(nation);
    QFile definitions(dataFolder + "/" + folder + "/Units.dat");
    // A nation whose file cannot be opened just gets no component pictures, and the run goes on.
    if (!definitions.open(QIODevice::ReadOnly)) return;
    for (QTextStream in(&definitions); !in.atEnd();) {
        const QString line = in.readLine();
        // Fields are counted from 0 and split at every single space, so a doubled space would
        // count as an empty field and shift all that follow.
        const auto word = [&](int index) { return line.section(' ', index, index).toStdString(); };
        // The name is everything from field 16 to the end of the line, so it may contain spaces.
        // Components of the same name in one nation share a file, and the last one written stays.
        saveSilhouette(folder + "/Units/" + line.section(' ', 16) + ".bmp", nation, unitTypeIndex(word(0)),
                       movementClassIndex(word(1)));
    }
}

void saveNation(const QString& dataFolder, Nationality nation) {
    const QString folder = nationalityToken(nation);
    savePicture(folder + "/Flag.bmp", {18, 12}, [&](QPainter& painter) { drawFlag(painter, nation); });
    // Both states lie side by side in one picture of 376 by 125, the plain box on the left and the
    // selected one on the right.
    savePicture(folder + "/Unitbox.bmp", {2 * boxSize.width(), boxSize.height()}, [&](QPainter& painter) {
        drawUnitBox(painter, nation, false);
        // Moves the origin to the right half, so the same drawing code serves both boxes. It has
        // to come between the two calls.
        painter.translate(boxSize.width(), 0);
        drawUnitBox(painter, nation, true);
    });
    saveComponentPictures(dataFolder, nation);
}

void saveUnidentifiedPicture() {
    Sheet sheet(2 * silhouetteSize.width(), silhouetteSize.height());
    for (const Side side : bothSides) {
        // The same mark goes into both halves, with the side as a factor for the left edge.
        sheet.paint({{side * silhouetteSize.width(), 0}, silhouetteSize}, [](QPainter& painter) {
            QFont font("DejaVu Sans", -1, QFont::Bold);
            // A size in pixels keeps the mark equally large whatever the resolution of the screen
            // or device.
            font.setPixelSize(46);
            painter.setFont(font);
            painter.setPen(QColor(night));
            painter.drawText(QRect({}, silhouetteSize), Qt::AlignCenter, "?");
        });
    }
    sheet.saveKeyed("Info/Unknown.bmp");
}

void generate(const QString& dataFolder) {
    saveBackgrounds();
    saveUnidentifiedPicture();
    // The angles belong to an arrow that points up when unturned, and the sizes decide whether the
    // pair lies side by side or one above the other.
    saveArrow("Up", {94, 18}, 0);
    saveArrow("Down", {94, 18}, 180);
    saveArrow("Left", {20, 62}, -90);
    saveArrow("Right", {20, 62}, 90);
    for (const Nationality nation : allNationalities) saveNation(dataFolder, nation);
}

}  // namespace
}  // namespace dunmarch::art

int main(int argc, char** argv) {
    return dunmarch::art::runGenerator(argc, argv, dunmarch::art::generate);
}
