#pragma once
// The local hall of fame: 30 ranked entries kept in kvt.hof.

#include <array>
#include <cstdint>
#include <string>

namespace kvt {

struct HofEntry {
    std::int16_t score = 0;
    std::string gameCode;   // exactly 8 characters once stored
    std::int16_t percent = 0;
    std::string name;       // maxDifficulty, two spaces, the player's name
    std::string date;
    std::int16_t extra = 0;
};

struct HallOfFame {
    std::array<HofEntry, 31> hofTable{};   // slots 1..30; slot 0 unused
    std::int16_t hofCount = 0;
    std::int16_t hofRank = 0;
    bool webEntry = false;
};

}  // namespace kvt
