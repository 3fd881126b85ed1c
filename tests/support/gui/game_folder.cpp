/*
 * Mirrors the built game folder into the scratch folder, linking pictures, sounds and clips and
 * copying the rest.
 */
#include "support/gui/game_folder.h"

namespace dunmarch {

GameFolder::GameFolder() {
    namespace fs = std::filesystem;
    const fs::path built = DUNMARCH_GAME_DIR;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(built)) {
        const fs::path copy = path() / entry.path().lexically_relative(built);
        const fs::path extension = copy.extension();
        // The iterator yields a folder before its contents, so the copy exists when its files
        // arrive.
        if (entry.is_directory()) {
            fs::create_directory(copy);
        } else if (extension == ".bmp" || extension == ".wav" || extension == ".avi") {
            fs::create_symlink(entry.path(), copy);
        } else {
            fs::copy_file(entry.path(), copy);
        }
    }
}

}  // namespace dunmarch
