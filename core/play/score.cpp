#include "core/play/score.h"

#include <cmath>

namespace kvt {

void scoreLine(Players& players, std::int16_t points, std::int16_t possible) {
    PlayerScore& s = players.current();
    s.score = static_cast<std::int16_t>(s.score + points);
    s.possible = static_cast<std::int16_t>(s.possible + possible);
    if (s.possible == 0) return;   // nothing scored yet: keep the old percentage
    const std::int32_t hundredfold = 100 * static_cast<std::int32_t>(s.score);
    s.percent = static_cast<std::int16_t>(std::floor(static_cast<double>(hundredfold) / s.possible));
}

std::string scoreCaption(const Players& players) {
    const PlayerScore& s = players.current();
    return "Current score: " + std::to_string(s.score) + " of " + std::to_string(s.possible) +
           "  (" + std::to_string(s.percent) + "%)";
}

}  // namespace kvt
