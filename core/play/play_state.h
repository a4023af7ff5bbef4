#pragma once
// What the question screens keep between questions.

#include <cstdint>

namespace kvt {

struct PlayState {
    // The matching screen's bar last pressed, 0..4. It outlives the screen on
    // purpose: a description clicked before any bar of a new question places
    // the bar pressed last time (the first bar when none ever was).
    std::int16_t selectedBar = 0;
};

}  // namespace kvt
