// kvttool check --lint: the line per question kind.
#include <gtest/gtest.h>

#include "support/fakes.h"
#include "support/run_program.h"
#include "support/timeline_text.h"

namespace kvt {
namespace {

using test::record;

std::vector<std::string> kindLines(const std::string& out) {
    std::vector<std::string> lines;
    for (const std::string& line : test::outputLines(out))
        if (line.rfind("kind ", 0) == 0) lines.push_back(line);
    return lines;
}

// Six people of which some read alike for some kinds, three events.
test::TimelineText sixPeople() {
    test::TimelineText t;
    test::TimelineText::Record people[] = {
        record("Ann", 100, 0, 150, 0, {1, 1}), record("Ben", 100, 0, 160, 0, {1, 2}),
        record("Cal", 200, 0, 250, 0, {1, 1}), record("Dan", 300, 0, 350, 0, {2, 1}),
        record("Eve", 300, 0, 350, 0, {2, 2}), record("Fay", 400, 1, 450, 0, {1, 2}),
    };
    const char* notes[] = {"n0", "n1", "n2", "n3", "n4", "n4"};
    for (int i = 0; i < 6; ++i) {
        people[i].note1 = notes[i];
        t.person(people[i]);
    }
    t.event(record("Siege", 10, 0, 10, 0, {1, 1, 1}))
        .event(record("Truce", 20, 0, 20, 0, {2, 1, 2}))
        .event(record("Raid", 30, 0, 30, 0, {1, 2, 2}))
        .entry(0, "Red").entry(0, "Blue")
        .entry(1, "Poet").entry(1, "King")
        .entry(2, "War").entry(2, "Peace")
        .entry(3, "Rome").entry(3, "Gaul");
    return t;
}

struct CheckKindsTest : ::testing::Test {
    test::TempDir dir;
    test::ProgramResult lint(const std::vector<std::string>& lines) {
        dir.write("Ancient.kv3", test::joinLines(lines));
        return test::runProgram(KVTTOOL_PATH, {"check", "--lint", (dir / "Ancient.kv3").string()});
    }
};

TEST_F(CheckKindsTest, SaysForEachKindWhetherFiveDistinctTextsServeIt) {
    const test::ProgramResult r = lint(sixPeople().lines());
    EXPECT_EQ(r.status, 0) << "a kind that cannot be asked is no finding";
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(kindLines(r.out), (std::vector<std::string>{
        "kind 1 Dates for person: can be asked (5 distinct texts)",
        "kind 2 Who was?: can be asked (5 distinct texts)",
        "kind 3 Faction, date: cannot be asked (4 distinct texts, 5 needed)",
        "kind 4 Faction, occupation: cannot be asked (4 distinct texts, 5 needed)",
        "kind 5 Occupation, date: can be asked (6 distinct texts)",
        "kind 6 People by date: can be asked (6 distinct texts)",
        "kind 7 Dates for event: cannot be asked (3 distinct texts, 5 needed)",
        "kind 8 What happened on?: cannot be asked (0 distinct texts, 5 needed)",
        "kind 9 Nation, date: cannot be asked (3 distinct texts, 5 needed)",
        "kind 10 Nation, group: cannot be asked (3 distinct texts, 5 needed)",
        "kind 11 Group, date: cannot be asked (3 distinct texts, 5 needed)",
        "kind 12 Which nations were involved?: cannot be asked (3 distinct texts, 5 needed)",
        "kind 13 Events by date: cannot be asked (3 distinct texts, 5 needed)",
    }));
    // The kind lines follow the eight statistics lines.
    EXPECT_EQ(test::outputLines(r.out).at(8), kindLines(r.out).at(0));
}

TEST_F(CheckKindsTest, NoKindLinesWithoutLintOrForAFileThatFailsToLoad) {
    dir.write("Ancient.kv3", sixPeople().text());
    const test::ProgramResult plain =
        test::runProgram(KVTTOOL_PATH, {"check", (dir / "Ancient.kv3").string()});
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(kindLines(plain.out), std::vector<std::string>{});

    std::vector<std::string> lines = sixPeople().lines();
    lines.resize(lines.size() - 1);
    const test::ProgramResult broken = lint(lines);
    EXPECT_EQ(broken.status, 1);
    EXPECT_EQ(kindLines(broken.out), std::vector<std::string>{});
}

}  // namespace
}  // namespace kvt
