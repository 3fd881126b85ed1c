/*
 * Turns the texts that the rules report into what the screen shows, and reads a hex back out of a
 * line. The functions keep no state between calls, and malformed or cut-off text ends the work
 * early instead of failing.
 */
#include "shell/frame/report_text.h"

#include <algorithm>
#include <charconv>

namespace dunmarch {
namespace {

constexpr std::size_t maxReportLength = 10240;
constexpr std::size_t maxLineLength = 1024;
constexpr auto npos = std::string_view::npos;

/// The number after the first `marker`; `text` goes on behind the marker.
std::optional<int> numberAfter(std::string_view& text, std::string_view marker) {
    const std::size_t at = text.find(marker);
    if (at == npos) return std::nullopt;
    // When only blanks follow, the search gives npos, and the minimum leaves an empty text in
    // which no number is found. Otherwise the text now starts at the number itself, not behind it.
    text.remove_prefix(std::min(text.find_first_not_of(' ', at + marker.size()), text.size()));
    int number = 0;
    if (std::from_chars(text.begin(), text.end(), number).ec != std::errc{}) return std::nullopt;
    return number;
}

std::vector<int> shifted(std::span<const int> numbers, int by) {
    std::vector<int> result(numbers.begin(), numbers.end());
    for (int& number : result) number += by;
    return result;
}

}  // namespace

HeapString resolveAlternatives(HeapString text, Alternative wanted) {
    for (std::size_t open = text.find('<'); open != npos; open = text.find('<', open)) {
        const std::size_t bar = text.find('|', open);
        // Without a bar this search starts at npos and fails too, so one test covers both missing
        // signs, and the rest of the text stays as it is.
        const std::size_t close = text.find('>', bar);
        if (close == npos) break;
        const std::string kept = wanted == Alternative::First ? text.substr(open + 1, bar - open - 1)
                                                              : text.substr(bar + 1, close - bar - 1);
        // For "a <b|c> d" the first alternative gives "a b d" and the second "a c d". The search
        // goes on from the same place, so a "<" within the kept part is looked at as well.
        text.replace(open, close - open + 1, kept);
    }
    return text;
}

HeapString reportBoxText(std::string_view report, ReportDetails details) {
    HeapString text;
    // A line end counts as two characters towards the limit.
    std::size_t length = 0;
    for (std::size_t i = 0; i < report.size(); ++i) {
        if (report[i] == '!') {
            // The index lands on the line end and the loop steps past it, so the line end goes
            // with the detail: "!x" and a line end before "Lost" leave just "Lost".
            if (details == ReportDetails::Dropped) i = std::min(report.find('\n', i), report.size());
            continue;
        }
        const bool endsLine = report[i] == '\n';
        length += endsLine ? 2 : 1;
        // After 10239 counted characters a line end would make 10241, so it is left out and the
        // text stops there.
        if (length > maxReportLength || (endsLine && i + 1 == report.size())) break;
        text += report[i];
    }
    return text;
}

std::vector<HeapString> reportLines(std::string_view report) {
    std::vector<HeapString> lines;
    while (!report.empty()) {
        const std::string_view line = report.substr(0, report.find('\n'));
        lines.emplace_back(line.substr(0, maxLineLength));
        // The whole line is removed, not the shortened one, so what exceeds the limit is lost and
        // does not become a line of its own. A last line without a line end is held to the
        // remaining size.
        report.remove_prefix(std::min(line.size() + 1, report.size()));
    }
    return lines;
}

std::optional<HexCoord> hexNamedIn(std::string_view line) {
    // The line is a local copy, so moving it on does not touch the caller's. From " at (12, 7)"
    // this reads 12 and leaves "12, 7)", in which the next search finds the comma and reads 7.
    const std::optional<int> x = numberAfter(line, " at (");
    const std::optional<int> y = x ? numberAfter(line, ",") : std::nullopt;
    if (!y) return std::nullopt;
    return HexCoord{*x, *y};
}

std::vector<int> toOneBased(std::span<const int> rows) {
    return shifted(rows, 1);
}

std::vector<int> toZeroBased(std::span<const int> positions) {
    return shifted(positions, -1);
}

}  // namespace dunmarch
