// Draws the sheets of unit symbols, markers, counters, figures and explosions.

#include "unit_art/unit_art.h"

namespace dunmarch::art {
namespace {

const QString generalFolder = "Map/";

QString folderOf(Nationality nationality) {
    return QString(nationalityToken(nationality)) + '/';
}

// One file name serves the general sheet and every nation's sheet, because the folder in front
// keeps them apart. The general sheet is a single grid that the drawing functions fill in turn
// before it is saved.
void write2DSheets(SymbolScale scale, const char* file) {
    CellSheet general(cell2D::rowCount(scale), symbolCellSize);
    drawMarkers2D(general, scale);
    drawMapSymbols(general, scale);
    if (scale == SymbolScale::Large) drawIcons(general);
    general.saveKeyed(generalFolder + file);

    for (Nationality nation : allNationalities) nationSheet2D(nation, scale).saveKeyed(folderOf(nation) + file);
}

// The pointer to member picks the same field from each table of file names, so one call writes
// either the full or the half set. The two arguments must agree: `half` with a reduction of 1
// would save full-size pictures under the names of the half set.
void write3DSheets(const char* SheetFiles::*file, int reduction) {
    // Integer division rounds down, so a size that the reduction does not divide loses the
    // remainder.
    const int cellSize = symbolCellSize / reduction;
    const int counterSize = counter3DSize / reduction;

    CellSheet general(cell3D::rowCount, cellSize);
    drawMarkers3D(general);
    drawFigures(general);
    general.saveKeyed(generalFolder + symbols3DFiles.*file);
    blankCounter3D(counterSize).saveKeyed(generalFolder + counters3DFiles.*file);
    explosionSheet(cellSize).saveKeyed(generalFolder + explosionFiles.*file);
    firingSheet(cellSize).saveKeyed(generalFolder + firingFiles.*file);

    for (Nationality nation : allNationalities) {
        nationSheet3D(nation, cellSize).saveKeyed(folderOf(nation) + symbols3DFiles.*file);
        nationCounters3D(nation, counterSize).saveKeyed(folderOf(nation) + counters3DFiles.*file);
    }
}

void writeSheets(const QString& /*dataFolder*/) {
    write2DSheets(SymbolScale::Large, symbols2DLargeFile);
    write2DSheets(SymbolScale::Small, symbols2DSmallFile);
    write3DSheets(&SheetFiles::full, 1);
    write3DSheets(&SheetFiles::half, 2);
}

}  // namespace
}  // namespace dunmarch::art

int main(int argc, char** argv) {
    return dunmarch::art::runGenerator(argc, argv, dunmarch::art::writeSheets);
}
