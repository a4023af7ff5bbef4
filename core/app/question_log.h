#pragma once
// The question log kvtquiz.log and the two export modes that write into it.

#include <cstdint>

namespace kvt {

struct QuestionLog {
    bool onlineExport = false;
    bool tabbedExport = false;
    std::int16_t exportedCount = 0;
};

}  // namespace kvt
