#pragma once
// What the game and its question screens keep between questions.

#include <cstdint>

namespace kvt {

struct PlayState {
    // The matching screen's bar last pressed, 0..4. It outlives the screen on
    // purpose: a description clicked before any bar of a new question places
    // the bar pressed last time (the first bar when none ever was).
    std::int16_t selectedBar = 0;
    // Set when the program is ending (ended from outside during a game): the
    // round stops before its next question and the game ends without its
    // final message or a hall-of-fame entry.
    bool quitRequested = false;
};

}  // namespace kvt
