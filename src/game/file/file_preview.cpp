#include "game/file/file_preview.h"

#include <vector>

#include "model/base/enums.h"

namespace dunmarch {
namespace {

HeapString nextLine(std::istream& in) {
    HeapString line;
    line.readLine(in);
    return line;
}

}  // namespace

FilePreview previewBattle(std::istream& in) {
    nextLine(in);
    const HeapString title = nextLine(in);
    const HeapString clock = nextLine(in);
    return {.title = title, .turns = clock.substr(clock.rfind(' ') + 1)};
}

FilePreview previewScenario(std::istream& in) {
    FilePreview preview = previewBattle(in);
    constexpr int restOfHeader = 12;
    for (int i = 0; i < restOfHeader; ++i) nextLine(in);

    // The notes follow the closing 0. That is the last one: a record can hold such a line too.
    std::vector<HeapString> notes;
    bool closed = false;
    for (HeapString line; line.readLine(in);) {
        if (line == "0") {
            notes.clear();
            closed = true;
        } else if (closed) {
            notes.push_back(line);
        }
    }
    if (!notes.empty()) preview.designer = notes.front();
    for (std::size_t i = 1; i < notes.size(); ++i) preview.description += joinText(i > 1 ? " " : "", notes[i]);
    return preview;
}

FilePreview previewTurnFile(std::istream& in) {
    if (isAnyOf(nextLine(in), "----- PEMX Header -----", "----- PEMY Header -----")) return {"*** Encrypted ***"};
    nextLine(in);
    return previewBattle(in);
}

}  // namespace dunmarch
