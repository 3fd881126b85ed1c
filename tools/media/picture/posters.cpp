#include "common/sheet.h"
#include "media/media.h"
#include "media/picture/landscape.h"
#include "media/picture/scenes.h"
#include "media/variation.h"

namespace dunmarch::art {
namespace {

/// The fine tooth of printed board, which also hides the steps in the sky's fade.
void addGrain(QImage& image) {
    Dice dice(80);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const double grain = dice.between(-3.5, 3.5);
            const auto grained = [=](int channel) { return std::clamp(qRound(channel + grain), 0, 255); };
            image.setPixel(x, y, qRgb(grained(qRed(pixel)), grained(qGreen(pixel)), grained(qBlue(pixel))));
        }
    }
}

void writePoster(const QString& path, const std::function<void(QPainter&)>& draw) {
    Sheet sheet(sceneSize.width(), sceneSize.height());
    sheet.paint(draw);
    addGrain(sheet.image());
    sheet.saveOpaque(path);
}

}  // namespace

void writePosters() {
    writePoster("cover.bmp", [](QPainter& painter) { drawDaybreak(painter, 1); });
    writePoster("avictory.bmp", [](QPainter& painter) { drawVictory(painter, 0); });
    writePoster("xvictory.bmp", [](QPainter& painter) { drawVictory(painter, 1); });
    writePoster("nvictory.bmp", drawStalemate);
}

}  // namespace dunmarch::art
