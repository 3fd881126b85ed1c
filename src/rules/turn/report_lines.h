#pragma once

#include "model/base/heap_string.h"

namespace dunmarch {

/// "1 unit", "2 units"
inline HeapString counted(int count, const char* noun) {
    return joinText(count, ' ', noun, count == 1 ? "" : "s");
}

/// "2 units low on fuel\n"; nothing for a count of 0.
inline HeapString countLine(int count, const char* noun, const char* state) {
    return count == 0 ? HeapString() : counted(count, noun) + ' ' + state + '\n';
}

}  // namespace dunmarch
