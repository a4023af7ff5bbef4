#include "core/timeline/timeline_reader.h"

#include <gtest/gtest.h>

#include "support/fakes.h"
#include "support/timeline_text.h"

namespace kvt {
namespace {

using test::RecordingBoxes;
using test::TempDir;
using test::TimelineText;

// Loads `bytes` through the real file path, as the game does.
struct Loaded {
    Timeline timeline;
    RecordingBoxes boxes;
};

void load(Loaded& into, const std::string& bytes) {
    TempDir dir;
    dir.write("t.kv3", bytes);
    loadTimeline(into.timeline, dir / "t.kv3", into.boxes);
}

// Line numbers of smallTimeline(): three 12-line person blocks from line 4,
// the events heading at 40, three event blocks from 41, the lists from 77.
constexpr int kPersonBlock = 4;
constexpr int kEventBlock = 41;
constexpr int kNationsHeading = 101;


TEST(TimelineReader, ReadsAWellFormedFileAsLaidOut) {
    Loaded l;
    load(l, test::smallTimeline().text());
    ASSERT_TRUE(l.boxes.messages.empty()) << l.boxes.messages.front();
    const Timeline& t = l.timeline;
    EXPECT_EQ(t.npeople, 3);
    EXPECT_EQ(t.nevents, 3);
    ASSERT_EQ(t.people.size(), 5u);   // two spare records after the three
    ASSERT_EQ(t.events.size(), 5u);
    const Person& ada = t.people[0];
    EXPECT_EQ(ada.name, "Ada, \"the first\"");   // whole line: commas and quotes stay
    EXPECT_EQ(ada.date1, -50);
    EXPECT_EQ(ada.dateKind1, 0);
    EXPECT_EQ(ada.date2, 10);
    EXPECT_EQ(ada.dateKind2, 1);
    EXPECT_EQ(ada.desc, "A description, with a comma");
    EXPECT_EQ(ada.faction, 1);
    EXPECT_EQ(ada.occupation, 2);
    EXPECT_EQ(ada.priority, 3);
    EXPECT_EQ(ada.active, 1);
    EXPECT_EQ(ada.spareText2, "a poet");
    EXPECT_EQ(ada.spareText3, "of Rome");
    EXPECT_EQ(ada.note1, "a poet");
    EXPECT_EQ(ada.note2, "of Rome");
    const Event& fire = t.events[2];
    EXPECT_EQ(fire.name, "Fire");
    EXPECT_EQ(fire.group, 1);
    EXPECT_EQ(fire.nation1, 2);
    EXPECT_EQ(fire.nation2, 1);
    EXPECT_EQ(fire.active, 1);
    EXPECT_EQ(t.people[3].name, "");
    EXPECT_EQ(t.people[3].active, 0);
    EXPECT_EQ(t.factions.count(), 2);
    EXPECT_EQ(t.factions[1].name, "Red");
    EXPECT_EQ(t.factions[1].colour, 0x0000FF);   // palette 12, red
    EXPECT_EQ(t.occupations[2].colour, 0x123456);
    EXPECT_EQ(t.nations[1].colour, 20);
    EXPECT_EQ(t.nations[2].colour, 0xFFFFFF);   // palette 15, white
    EXPECT_EQ(t.earliestDate, -60);
    EXPECT_EQ(t.latestDate, 120);
}

TEST(TimelineReader, MissingFileAtFirstStartShowsTheDescriptionAloneAndKeepsTheStore) {
    Loaded l;
    l.timeline.earliestDate = 1;
    l.timeline.latestDate = 2;
    l.timeline.currentPerson = 7;
    TempDir dir;
    loadTimeline(l.timeline, dir / "Ancient.kv3", l.boxes);
    ASSERT_EQ(l.boxes.messages.size(), 2u);
    EXPECT_EQ(l.boxes.messages[0], "errhandler: ");
    EXPECT_EQ(l.boxes.messages[1], "File not found: Ancient.kv3");
    EXPECT_TRUE(l.timeline.people.empty());
    // Opening comes before the date range is reset.
    EXPECT_EQ(l.timeline.earliestDate, 1);
    EXPECT_EQ(l.timeline.latestDate, 2);
    EXPECT_EQ(l.timeline.currentPerson, 7);
}

TEST(TimelineReader, FileEndingInsideTheNationsListNamesTheLastPersonAndEvent) {
    std::vector<std::string> lines = test::smallTimeline().lines();
    lines.resize(kNationsHeading + 2);   // heading, count, one separator
    Loaded l;
    load(l, test::joinLines(lines));
    ASSERT_EQ(l.boxes.messages.size(), 2u);
    EXPECT_EQ(l.boxes.messages[0], "errhandler: ");
    EXPECT_EQ(l.boxes.messages[1], "Input past end of file at line " +
                                       std::to_string(kNationsHeading + 3) +
                                       " npeople 3 Cy nevents 3 Fire");
    const Timeline& t = l.timeline;
    EXPECT_EQ(t.people[2].name, "Cy");
    EXPECT_EQ(t.events[2].name, "Fire");
    EXPECT_EQ(t.groups[2].name, "Peace");
    EXPECT_EQ(t.nations.count(), 2);   // resized, entries not read
    EXPECT_EQ(t.nations[1].name, "");
}

}  // namespace
}  // namespace kvt
