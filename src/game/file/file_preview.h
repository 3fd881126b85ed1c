#pragma once

#include <istream>

#include "model/base/heap_string.h"

namespace dunmarch {

/// What can be told of a file without loading it. What a file lacks stays empty.
struct FilePreview {
    HeapString title;
    HeapString turns;
    HeapString designer;
    HeapString description;

    bool operator==(const FilePreview&) const = default;
};

FilePreview previewScenario(std::istream& in);
FilePreview previewBattle(std::istream& in);
/// An e-mail or hot-seat file.
FilePreview previewTurnFile(std::istream& in);

}  // namespace dunmarch
