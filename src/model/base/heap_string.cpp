/*
 * Replaces characters in a `HeapString` and reads lines and words of limited length into it.
 */
#include "model/base/heap_string.h"

#include <algorithm>
#include <iomanip>

namespace dunmarch {

void HeapString::replaceAll(char from, char to) {
    std::replace(begin(), end(), from, to);
}

std::istream& HeapString::readLine(std::istream& in) {
    clear();
    std::getline(in, *this);
    if (ends_with('\r')) pop_back();
    if (size() > maxReadLength) resize(maxReadLength);
    return in;
}

std::istream& HeapString::readWord(std::istream& in) {
    // Extraction from an already failed stream would leave the old text in place.
    clear();
    return in >> std::setw(maxReadLength) >> *this;
}

}  // namespace dunmarch
