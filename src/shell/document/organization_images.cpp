/*
 * Makes the 18 by 12 pixel images for the trees, drawing the star and the size marks in code and
 * reading the flags from data files. The list is built in two steps: starAndEchelonImages starts
 * it, then appendNationFlags adds to the same vector. That order has to hold, since
 * echelonImageIndex and flagImageIndex compute positions from it.
 */
#include "shell/document/organization_images.h"

#include <QImageReader>
#include <QPainter>
#include <cmath>
#include <numbers>
#include <string_view>

#include "model/base/data_file.h"

namespace dunmarch {
namespace {

constexpr QRgb inkColour = qRgb(40, 44, 52);
constexpr QRgb paperColour = qRgb(240, 234, 214);
constexpr QRgb starColour = qRgb(226, 170, 48);

constexpr EnumArray<Echelon, std::string_view, echelonCount> echelonMarks{
    {"XXXXX", "XXXX", "XXX", "XX", "X", "III", "II", "I", "...", "KG", "CC", "TF"}};

/// Three pixels wide and five high, row by row.
std::string_view glyph(char mark) {
    // A mark has 15 characters, and number n stands in column n % 3 and row n / 3. A new one must
    // keep that length, because echelonImage reads all 15. The default is a dot of two by two
    // pixels.
    switch (mark) {
        case 'X': return "# ## # # # ## #";
        case 'I': return " #  #  #  #  # ";
        case 'K': return "# ### #  ## # #";
        case 'G': return "####  # ## ####";
        case 'C': return "####  #  #  ###";
        case 'T': return "### #  #  #  # ";
        case 'F': return "####  ## #  #  ";
        default: return "   ## ##       ";
    }
}

QPixmap blankImage() {
    QPixmap image(treeImageSize);
    image.fill(Qt::transparent);
    return image;
}

QPixmap readFlag(Nationality nation) {
    const auto file = findDataFile(joinText(nationalityToken(nation), "/Flag.bmp"));
    if (!file) return {};
    QImageReader reader(QString::fromStdString(file->string()), "BMP");
    reader.setScaledSize(treeImageSize);
    return QPixmap::fromImage(reader.read());
}

}  // namespace

QPixmap starImage() {
    QPolygonF star;
    for (int corner = 0; corner < 10; ++corner) {
        const double radius = corner % 2 == 0 ? 6.2 : 2.6;
        const double angle = corner * std::numbers::pi / 5;
        // Tips and notches alternate every 36 degrees from the top tip at (9, 0.4). With the
        // centre at 6.6 the lowest tips reach about 11.6, just inside the 12 rows.
        star << QPointF(9 + radius * std::sin(angle), 6.6 - radius * std::cos(angle));
    }
    QPixmap image = blankImage();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(starColour).darker(170), 0.7));
    painter.setBrush(QColor(starColour));
    painter.drawPolygon(star);
    return image;
}

QPixmap echelonImage(Echelon echelon) {
    QPixmap image = blankImage();
    QPainter painter(&image);
    painter.fillRect(image.rect().adjusted(0, 1, 0, -1), QColor(paperColour));
    painter.setPen(QColor(paperColour).darker(140));
    painter.drawRect(image.rect().adjusted(0, 1, -1, -2));

    painter.setPen(QColor(inkColour));
    const std::string_view marks = echelonMarks[echelon];
    const int count = static_cast<int>(marks.size());
    // Five marks at a pitch of 4 would need 20 of the 18 pixels, so they are set without gaps:
    // "XXXXX" takes 15 and starts at 2. "XX" takes 8, its last gap included, and starts at 5.
    const int pitch = count > 4 ? 3 : 4;
    int left = (treeImageSize.width() - count * pitch + 1) / 2;
    for (const char mark : marks) {
        for (int pixel = 0; pixel < 15; ++pixel) {
            if (glyph(mark)[pixel] == '#') painter.drawPoint(left + pixel % 3, 4 + pixel / 3);
        }
        left += pitch;
    }
    return image;
}

ImageList starAndEchelonImages() {
    ImageList images{starImage()};
    for (const Echelon echelon : allEchelons) images.push_back(echelonImage(echelon));
    return images;
}

void appendNationFlags(ImageList& images) {
    for (const Nationality nation : allNationalities) {
        const QPixmap flag = readFlag(nation);
        // The list must already hold an image here. A missing flag still takes up a place, or the
        // indices of later nations would shift.
        images.push_back(flag.isNull() ? images.front() : flag);
    }
}

}  // namespace dunmarch
