// kvttool check and check --lint, run as the real program.
#include <gtest/gtest.h>

#include "support/fakes.h"
#include "support/run_program.h"
#include "support/timeline_text.h"

namespace kvt {
namespace {

using test::outputLines;
using test::ProgramResult;

// The lint findings of a check's output: its "line N: ..." lines, past the
// statistics and the lines about the question kinds.
std::vector<std::string> lintFindings(const std::string& out) {
    std::vector<std::string> findings;
    for (const std::string& line : outputLines(out))
        if (line.rfind("line ", 0) == 0) findings.push_back(line);
    return findings;
}

struct CheckTest : ::testing::Test {
    test::TempDir dir;

    ProgramResult check(const std::vector<std::string>& lines, bool lint = false) {
        dir.write("Classic.kv3", test::joinLines(lines));
        std::vector<std::string> args = {"check"};
        if (lint) args.push_back("--lint");
        args.push_back((dir / "Classic.kv3").string());
        return test::runProgram(KVTTOOL_PATH, args);
    }
};

TEST_F(CheckTest, PrintsTheEightStatisticsLinesAndExitsZero) {
    test::TimelineText file = test::smallTimeline();
    file.peopleCountLine = "3.4 -- roughly";
    const ProgramResult r = check(file.lines());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "Classic.kv3\n"
              "3 of 3.4 people\n"
              "3 events\n"
              "2 factions\n"
              "2 occupations\n"
              "2 groups\n"
              "2 nations\n"
              "Current date range -60 to  120\n");
}

TEST_F(CheckTest, AMissingFileGivesBothBoxesOnStandardErrorAndExitsOne) {
    const ProgramResult r = test::runProgram(KVTTOOL_PATH, {"check", (dir / "Modern.kv3").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "errhandler: \nFile not found: Modern.kv3\n");
    EXPECT_EQ(outputLines(r.out),
              (std::vector<std::string>{"Modern.kv3", "0 people", "0 events", "0 factions",
                                        "0 occupations", "0 groups", "0 nations",
                                        "Current date range  9999 to -25000"}));
}

TEST_F(CheckTest, AFileEndingInsideTheNationsGivesTheDetailedMessage) {
    std::vector<std::string> lines = test::smallTimeline().lines();
    lines.resize(lines.size() - 1);   // the last colour is missing
    const ProgramResult r = check(lines);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(outputLines(r.err),
              (std::vector<std::string>{"errhandler: ",
                                        "Input past end of file at line 108 npeople 3 Cy nevents 3 Fire"}));
    EXPECT_EQ(outputLines(r.out).at(6), "2 nations");
}

TEST_F(CheckTest, UsageErrorsExitTwoWithTheUsageText) {
    const std::vector<std::vector<std::string>> cases = {
        {"check"}, {"check", "a.kv3", "b.kv3"}, {"check", "--strict", "a.kv3"},
        {"check", "--lint"}, {"check", "--lint", "--lint", "a.kv3"}, {}, {"nonsense"},
    };
    for (const auto& args : cases) {
        const ProgramResult r = test::runProgram(KVTTOOL_PATH, args);
        EXPECT_EQ(r.status, 2) << testing::PrintToString(args);
        EXPECT_EQ(r.out, "") << testing::PrintToString(args);
        EXPECT_NE(r.err.find("kvttool check [--lint] FILE"), std::string::npos) << r.err;
    }
}

TEST_F(CheckTest, LintOfACleanFileAddsNothing) {
    const ProgramResult r = check(test::smallTimeline().lines(), true);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(outputLines(r.out).size(), 8u + 13u) << r.out;   // statistics, kinds
    EXPECT_EQ(lintFindings(r.out), std::vector<std::string>{});
    EXPECT_EQ(r.err, "");
}

// smallTimeline(): person blocks at lines 4, 16, 28; event blocks at 41, 53,
// 65; list entries from line 79 (separator, name, colour).
TEST_F(CheckTest, LintFindsEachKindOfMistakeAtItsLine) {
    struct Case { int line; const char* text; const char* finding; };
    const Case cases[] = {
        {21, "3,1", "line 21: person \"Bo\": faction 3 is outside the factions list (1 to 2)"},
        {70, "1,2,0", "line 70: event \"Fire\": nation2 0 is outside the nations list (1 to 2)"},
        {7, "-51,1", "line 7: person \"Ada, \"the first\"\": date2 -51 is before date1 -50"},
        {6, "-50,3", "line 6: person \"Ada, \"the first\"\": dateKind1 3 is not 0 (known), "
                     "1 (approximate) or 2 (reign); its date is not shown"},
        {29, "Bo", "line 29: person \"Bo\" is already at line 17"},
        {107, "Rome", "line 107: nation \"Rome\" is already at line 104"},
        {14, "0,0,0,0", "line 14: person \"Ada, \"the first\"\": priority 0 is outside 1 to 9 "
                        "(the game takes 5)"},
        {63, "12,0,0,0", "line 63: event \"Treaty\": priority 12 is outside 1 to 9"},
        {15, "\"a poet\",of Rome, Italy",
         "line 15: person \"Ada, \"the first\"\": the comma in \"\"a poet\",of Rome, Italy\" "
         "(spareText2, spareText3 (note1, note2)) shifts the fields that follow; put the text in "
         "double quotes"},
        {15, "", "line 15: person \"Ada, \"the first\"\": 1 field where the layout has 2 "
                 "(spareText2, spareText3 (note1, note2)); the fields that follow shift"},
        {6, "-50,0,7", "line 6: person \"Ada, \"the first\"\": 3 fields where the layout has 2 "
                       "(date1, dateKind1); the fields that follow shift"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = test::smallTimeline().lines();
        lines[c.line - 1] = c.text;
        const ProgramResult r = check(lines, true);
        EXPECT_EQ(r.status, 1) << c.finding;
        EXPECT_EQ(lintFindings(r.out), std::vector<std::string>{c.finding}) << r.err;
    }
}

TEST_F(CheckTest, LintOfAFailedLoadStillPointsAtTheCommaThatCausedIt) {
    std::vector<std::string> lines = test::smallTimeline().lines();
    lines[12 - 1] = "http://x.example/?a=1,b=2";   // Ada's url
    const ProgramResult r = check(lines, true);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(outputLines(r.err).at(1), "Not a whole number at line 17: Bo npeople 3  nevents 3 ");
    const std::vector<std::string> out = lintFindings(r.out);
    ASSERT_GE(out.size(), 1u);
    EXPECT_EQ(out[0], "line 12: person \"Ada, \"the first\"\": the comma in "
                      "\"http://x.example/?a=1,b=2\" (url) shifts the fields that follow; "
                      "put the text in double quotes");
}

TEST_F(CheckTest, LintListsSeveralFindingsInLineOrder) {
    std::vector<std::string> lines = test::smallTimeline().lines();
    lines[63 - 1] = "0,0,0,0";
    lines[21 - 1] = "9,9";
    const ProgramResult r = check(lines, true);
    EXPECT_EQ(r.status, 1);
    const std::vector<std::string> out = lintFindings(r.out);
    ASSERT_EQ(out.size(), 3u) << r.out;
    EXPECT_EQ(out[0].substr(0, 8), "line 21:");
    EXPECT_EQ(out[1].substr(0, 8), "line 21:");
    EXPECT_EQ(out[2].substr(0, 8), "line 63:");
}

}  // namespace
}  // namespace kvt
