#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <functional>

class QPainter;

namespace dunmarch::art {

/// The colour that stands for "nothing here" in a saved sheet. No art uses it.
inline constexpr QRgb keyColour = qRgb(255, 0, 255);

/// A picture that starts out transparent and is painted cell by cell.
class Sheet {
public:
    Sheet(int width, int height);

    /// Calls `draw` with an antialiasing painter that is clipped to `cell` and has its origin at the cell's corner.
    void paint(const QRect& cell, const std::function<void(QPainter&)>& draw);
    void paint(const std::function<void(QPainter&)>& draw) { paint(picture.rect(), draw); }

    QImage& image() { return picture; }

    /// Writes a 24-bit BMP whose top-left pixel is the key. A pixel is either kept whole or keyed out, so no edge
    /// blends with the key colour.
    void saveKeyed(const QString& path) const;
    /// Writes a 24-bit BMP that is drawn without transparency.
    void saveOpaque(const QString& path) const;

private:
    QImage picture;
};

/// Creates the folders that `path` needs and writes the file; throws std::runtime_error on failure.
void writeFile(const QString& path, const QByteArray& bytes);

/// A generator's main(): `generate` runs in the game folder (the first argument) and is given the data folder (the
/// second). Returns the exit status.
int runGenerator(int argc, char** argv, const std::function<void(const QString& dataFolder)>& generate);

}  // namespace dunmarch::art
