/*
 * Loads the file of one name from each nation's folder. A nation without it is skipped and keeps
 * an empty surface.
 */
#include "mapview/units/nation_sheets.h"

#include <string>

#include "model/base/data_file.h"

namespace dunmarch {

NationSheets::NationSheets(std::string_view fileName) {
    for (Nationality nationality : allNationalities) {
        const std::string path = std::string(nationalityToken(nationality)).append("/").append(fileName);
        if (!findDataFile(path)) continue;
        sheets[nationality] = BitmapSurface(path);
        sheets[nationality].setColorKeyFromCorner();
    }
}

}  // namespace dunmarch
