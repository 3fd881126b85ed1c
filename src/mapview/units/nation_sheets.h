#pragma once

#include <string_view>

#include "model/base/nationality.h"
#include "platform/drawing/bitmap_surface.h"

namespace dunmarch {

/// The file of one name from every nation's folder, with the colour of its top-left pixel transparent.
class NationSheets {
public:
    explicit NationSheets(std::string_view fileName);

    /// Empty when the nation has no such file, or there is no such nation.
    const BitmapSurface& operator[](Nationality nationality) const {
        return isBelow(nationality, nationalityCount) ? sheets[nationality] : none;
    }

private:
    EnumArray<Nationality, BitmapSurface, nationalityCount> sheets;
    BitmapSurface none;
};

}  // namespace dunmarch
