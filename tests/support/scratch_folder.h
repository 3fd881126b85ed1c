#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace dunmarch {

/// A new, empty folder that is the working directory while this lives, and is removed afterwards.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& path() const { return folder; }
    /// Makes the file, and the folders that lead to it.
    void write(const std::filesystem::path& name, std::string_view text) const;
    /// Copies in the four files of "small", "medium" or "large"; the scenario is then "small.scn" and so on.
    void copySampleBattle(const std::string& name) const;

private:
    std::filesystem::path former;
    std::filesystem::path folder;
};

/// All bytes of a file; empty when there is none.
std::string fileText(const std::filesystem::path& file);

}  // namespace dunmarch
