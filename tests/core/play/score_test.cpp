#include "core/play/score.h"

#include <gtest/gtest.h>

namespace kvt {
namespace {

TEST(Score, RunningScoreAndCaptionAfterEachAnswer) {
    Players players;
    struct Step { std::int16_t points, possible, score, total, percent; const char* caption; } steps[] = {
        {5, 5, 5, 5, 100, "Current score: 5 of 5  (100%)"},
        {0, 5, 5, 10, 50, "Current score: 5 of 10  (50%)"},
        {2, 10, 7, 20, 35, "Current score: 7 of 20  (35%)"},
    };
    for (const Step& step : steps) {
        scoreLine(players, step.points, step.possible);
        EXPECT_EQ(players.current().score, step.score);
        EXPECT_EQ(players.current().possible, step.total);
        EXPECT_EQ(players.current().percent, step.percent);
        EXPECT_EQ(scoreCaption(players), step.caption);
    }
}

TEST(Score, PercentIsRoundedDownAndSurvivesLargeScores) {
    Players two;
    scoreLine(two, 2, 3);
    EXPECT_EQ(two.current().percent, 66);

    // 100 x 400 does not fit 16 bits; the product is formed in 32.
    Players big;
    scoreLine(big, 400, 500);
    EXPECT_EQ(big.current().percent, 80);
}

}  // namespace
}  // namespace kvt
