/*
 * Gives a test its own folder under the system's temporary one and makes it the working directory,
 * then restores the former directory and deletes the folder on destruction.
 */
#include "support/scratch_folder.h"

#include <fstream>
#include <random>
#include <sstream>

namespace dunmarch {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() : former(fs::current_path()) {
    std::random_device device;
    // `create_directory` returns false for a folder that exists already, so a taken number leads
    // to another draw.
    do {
        folder = fs::temp_directory_path() / ("dunmarch-test-" + std::to_string(device()));
    } while (!fs::create_directory(folder));
    fs::current_path(folder);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // Leave the folder before deleting it. The error codes keep the destructor from throwing.
    fs::current_path(former, ignored);
    fs::remove_all(folder, ignored);
}

void ScratchFolder::write(const fs::path& name, std::string_view text) const {
    fs::create_directories((folder / name).parent_path());
    std::ofstream(folder / name, std::ios::binary) << text;
}

void ScratchFolder::copySampleBattle(const std::string& name) const {
    const fs::path samples = fs::path(DUNMARCH_SOURCE_DIR) / "bench" / "battles";
    for (const char* extension : {".scn", ".map", ".oob", ".pdt"}) {
        fs::copy_file(samples / (name + extension), folder / (name + extension), fs::copy_options::overwrite_existing);
    }
}

std::string fileText(const fs::path& file) {
    std::ostringstream text;
    // A missing file yields no characters, hence the empty result.
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

}  // namespace dunmarch
