#include "core/timeline/timeline.h"

namespace kvt {

const std::string& NameList::nameOf(int k) const {
    static const std::string empty;
    if (k < 0 || k > count()) return empty;
    return m_entries[static_cast<std::size_t>(k)].name;
}

}  // namespace kvt
