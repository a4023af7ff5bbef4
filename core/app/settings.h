#pragma once
// The settings of the game, kept in kvt.INI between runs.

#include <array>
#include <cstdint>
#include <string>

namespace kvt {

// A value kept as the file gave it: a number, or text.
struct FreeValue {
    bool isNumber = true;
    double number = 0;
    std::string text;
};

struct WindowSlot {
    std::int16_t windowState = 0;  // 0 normal, 1 minimised, 2 maximised
    std::int32_t backColour = 0;
    std::int16_t height = 0;       // outer size in twips
    std::int16_t width = 0;
};

// The host of the online hall of fame when kvt.INI names none. The .example
// name can never reach somebody else's server.
inline constexpr const char* kDefaultHofHost = "www.tavimar.example";

struct Settings {
    FreeValue minDifficulty;
    std::int16_t maxDifficulty = 1;
    std::int16_t questionsPerGame = 5;
    std::int16_t logLevel = 1;
    std::int16_t currentPeriod = 0;
    std::int16_t soundOn = 1;
    // Lines 3 and 4: read at start, written back unchanged.
    std::array<FreeValue, 2> keptLine3;
    std::int16_t keptLine3Number = 0;
    std::array<FreeValue, 2> keptLine4;
    std::int16_t keptLine4Number = 0;
    std::string playerName;
    std::string playerEmail;
    std::string backgroundPicture;
    std::array<WindowSlot, 10> windowSlots{};
    // Kinds 0..14; the file stores 0..13. Kind 0 is never asked.
    std::array<std::int16_t, 15> kindEnabled{};
    // Host of the online hall of fame; kvt.INI line 30 when not the default.
    std::string hofHost = kDefaultHofHost;
};

}  // namespace kvt
