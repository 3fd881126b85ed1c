/*
 * Paints pictures in memory, saves them as BMP files and gives a generator its main(). Both save
 * methods encode through writeBitmap and end in writeFile, which reports failure by throwing. When
 * that happens inside `generate`, runGenerator prints the message and returns 1.
 */
#include "common/sheet.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>
#include <iostream>
#include <stdexcept>

namespace dunmarch::art {
namespace {

constexpr int halfOpaque = 128;

void writeBitmap(const QString& path, const QImage& image) {
    QBuffer buffer;
    if (!image.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP")) {
        throw std::runtime_error("cannot encode " + path.toStdString());
    }
    writeFile(path, buffer.data());
}

}  // namespace

Sheet::Sheet(int width, int height) : picture(width, height, QImage::Format_ARGB32_Premultiplied) {
    picture.fill(Qt::transparent);
}

void Sheet::paint(const QRect& cell, const std::function<void(QPainter&)>& draw) {
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The clip comes before the translation because `cell` is in sheet coordinates; afterwards it
    // would be shifted by its own corner.
    painter.setClipRect(cell);
    painter.translate(cell.topLeft());
    draw(painter);
}

void Sheet::saveKeyed(const QString& path) const {
    // Undoes the premultiplication, so a white edge pixel at alpha 128, stored as grey 128, is
    // kept as full white.
    QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed.height(); ++y) {
        for (int x = 0; x < keyed.width(); ++x) {
            const QRgb pixel = keyed.pixel(x, y);
            keyed.setPixel(x, y,
                           qAlpha(pixel) < halfOpaque ? keyColour : qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)));
        }
    }
    keyed.setPixel(0, 0, keyColour);
    writeBitmap(path, keyed);
}

void Sheet::saveOpaque(const QString& path) const {
    writeBitmap(path, picture);
}

void writeFile(const QString& path, const QByteArray& bytes) {
    // QSaveFile replaces the target on commit(), so a failed write leaves an existing file as it
    // was.
    QSaveFile file(path);
    const bool written = QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
                         file.write(bytes) == bytes.size() && file.commit();
    if (!written) throw std::runtime_error("cannot write " + path.toStdString());
}

int runGenerator(int argc, char** argv, const std::function<void(const QString& dataFolder)>& generate) {
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    try {
        if (arguments.size() != 3) throw std::runtime_error("expected the game folder and the data folder");
        // Must precede setCurrent(): a relative data folder would otherwise be resolved against
        // the game folder.
        const QString dataFolder = QDir(arguments[2]).absolutePath();
        if (!QDir().mkpath(arguments[1]) || !QDir::setCurrent(arguments[1])) {
            throw std::runtime_error("cannot enter " + arguments[1].toStdString());
        }
        generate(dataFolder);
    } catch (const std::exception& error) {
        std::cerr << arguments[0].toStdString() << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace dunmarch::art
