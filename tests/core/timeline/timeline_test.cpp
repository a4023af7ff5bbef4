#include "core/timeline/timeline.h"

#include <gtest/gtest.h>

namespace kvt {
namespace {

// clear() stands in for assigning an empty record on every reload, so it must
// leave nothing of any field behind.
TEST(TimelineRecords, ClearLeavesAPersonEqualToAnEmptyOne) {
    Person p{"name", 1, 2, 3, 4, "desc", "note1", "note2", 5, 6, "image", 7, 8,
             "url", "spare1", 9, 10, 11, 12, 13, "spare2", "spare3"};
    ASSERT_NE(p, Person{});
    p.clear();
    EXPECT_EQ(p, Person{});
}

TEST(TimelineRecords, ClearLeavesAnEventEqualToAnEmptyOne) {
    Event e{"name", 1, 2, 3, 4, "desc", "note1", "note2", 5, 6, 7, "image", 8, 9,
            "url", "spare1", 10, 11, 12, 13, "spare2", "spare3", 14};
    ASSERT_NE(e, Event{});
    e.clear();
    EXPECT_EQ(e, Event{});
}

}  // namespace
}  // namespace kvt
