#pragma once
// The player's running score.

#include <array>
#include <cstdint>

namespace kvt {

struct PlayerScore {
    std::int16_t score = 0;
    std::int16_t possible = 0;
    std::int16_t percent = 0;
};

struct Players {
    std::array<PlayerScore, 6> players{};
    std::int16_t currentPlayer = 0;
    PlayerScore& current() { return players[static_cast<std::size_t>(currentPlayer)]; }
};

}  // namespace kvt
