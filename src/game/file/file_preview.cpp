#include "game/file/file_preview.h"

#include <sstream>
#include <vector>

#include "model/base/enums.h"
#include "model/scenario/record_tag.h"

namespace dunmarch {
namespace {

HeapString nextLine(std::istream& in) {
    HeapString line;
    line.readLine(in);
    return line;
}

/// The first number of a line, as a record's tag; -1 when it begins with none.
int firstNumber(const HeapString& line) {
    std::istringstream words(line);
    int number = -1;
    return words >> number ? number : -1;
}

/// The last number of a line of numbers, as the count of what follows it.
int lastNumber(const HeapString& line) {
    std::istringstream words(line);
    int number = 0;
    for (int word = 0; words >> word;) number = word;
    return number;
}

void skipLines(std::istream& in, int count) {
    for (int i = 0; i < count && in; ++i) nextLine(in);
}

/// A group of units ends its line with their count, and each unit has a line of its own.
void skipGroupUnits(std::istream& in, const HeapString& groupLine) {
    skipLines(in, lastNumber(groupLine));
}

/// Reads past the lines of a strategy decision that follow its tag's line. Their counts stand alone on their lines, so
/// a choice without reinforcements is a lone 0 that does not end the records.
void skipStrategyDecision(std::istream& in) {
    nextLine(in);
    const int choices = firstNumber(nextLine(in));
    for (int choice = 0; choice < choices && in; ++choice) {
        nextLine(in);
        const int reinforcements = firstNumber(nextLine(in));
        for (int i = 0; i < reinforcements && in; ++i) skipGroupUnits(in, nextLine(in));
    }
}

/// Reads up to the line 0 that closes the records, past those that span several lines.
void skipRecords(std::istream& in) {
    for (HeapString line; line.readLine(in) && line != "0";) {
        switch (static_cast<RecordTag>(firstNumber(line))) {
            case RecordTag::ScheduledReinforcement:
            case RecordTag::ArrivedGroup: skipGroupUnits(in, line); break;
            case RecordTag::StrategyDecision: skipStrategyDecision(in); break;
            default: break;
        }
    }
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
    skipLines(in, restOfHeader);
    skipRecords(in);

    preview.designer = nextLine(in);
    const char* separator = "";
    for (HeapString line; line.readLine(in); separator = " ") preview.description += joinText(separator, line);
    return preview;
}

FilePreview previewTurnFile(std::istream& in) {
    if (isAnyOf(nextLine(in), "----- PEMX Header -----", "----- PEMY Header -----")) return {"*** Encrypted ***"};
    nextLine(in);
    return previewBattle(in);
}

}  // namespace dunmarch
