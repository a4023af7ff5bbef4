#pragma once
// The sound list read from kvtsnd.dat.

#include <array>
#include <string>

namespace kvt {

struct Sounds {
    std::array<std::string, 17> soundNames;   // slots 0..15 from the list; 16 stays empty
};

}  // namespace kvt
