#include "core/editor/statistics.h"

#include <gtest/gtest.h>

#include "core/timeline/timeline_reader.h"
#include "support/fakes.h"
#include "support/timeline_text.h"

namespace kvt {
namespace {

TEST(Statistics, CountLinesSayOfOnlyWhenTheFileCountRoundsDown) {
    struct Case { double read; const char* line; };
    const Case cases[] = {
        {12.4, "12 of 12.4 people"}, {120, "120 people"}, {12.6, "12.6 people"},
        {2.5, "2 of 2.5 people"},    {3.5, "3.5 people"}, {0, "0 people"},
        {-1, "-1 people"},           {0.25, "0 of 0.25 people"},
    };
    for (const Case& c : cases) EXPECT_EQ(countLine(c.read, "people"), c.line) << c.read;
}

TEST(Statistics, DateRangeGivesEachNonNegativeDateABlankOfItsOwn) {
    EXPECT_EQ(dateRangeLine(9999, -25000), "Current date range  9999 to -25000");
    EXPECT_EQ(dateRangeLine(-44, 1066), "Current date range -44 to  1066");
    EXPECT_EQ(dateRangeLine(0, 0), "Current date range  0 to  0");
}

TEST(Statistics, EmptyStoreAtFirstStart) {
    const std::array<std::string, 8> expected = {
        "", "0 people", "0 events", "0 factions", "0 occupations", "0 groups", "0 nations",
        "Current date range  9999 to -25000"};
    EXPECT_EQ(timelineStatistics(Timeline{}), expected);
}

TEST(Statistics, DescribeALoadedFileInTheFormsOrder) {
    test::TimelineText file = test::smallTimeline();
    file.peopleCountLine = "3.4 -- about";
    file.entry(1, "Scribe", 3);
    test::TempDir dir;
    dir.write("Classic.kv3", file.text());
    Timeline t;
    t.dataFileName = "Classic.kv3";
    test::RecordingBoxes boxes;
    loadTimeline(t, dir / "Classic.kv3", boxes);
    ASSERT_TRUE(boxes.messages.empty());
    const std::array<std::string, 8> expected = {
        "Classic.kv3", "3 of 3.4 people", "3 events", "2 factions", "3 occupations",
        "2 groups", "2 nations", "Current date range -60 to  120"};
    EXPECT_EQ(timelineStatistics(t), expected);
}

TEST(Statistics, AStoreFilledWithoutTheFileCountIsDescribedByItsCount) {
    Timeline t;
    t.npeople = 7;
    t.nevents = 2;
    t.neventsRead = 2.4;
    const auto lines = timelineStatistics(t);
    EXPECT_EQ(lines[1], "7 people");
    EXPECT_EQ(lines[2], "2 of 2.4 events");
}

}  // namespace
}  // namespace kvt
