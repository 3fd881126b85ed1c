#pragma once

#include <vector>

#include "platform/pause.h"

namespace dunmarch {

/// Notes the animation pauses while it lives. (In tests they never wait.)
class RecordedPauses {
public:
    RecordedPauses() : former(replaceAnimationPause([this](int length) { milliseconds.push_back(length); })) {}
    RecordedPauses(const RecordedPauses&) = delete;
    RecordedPauses& operator=(const RecordedPauses&) = delete;
    ~RecordedPauses() { replaceAnimationPause(former); }

    std::vector<int> milliseconds;

private:
    Pause former;
};

}  // namespace dunmarch
