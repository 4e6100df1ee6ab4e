/*
 * Checks the lookup tables and the rules for flicks, CPU shots and results by calling them
 * directly, with no scene or driver. Most rules run through a table of cases, each giving the
 * inputs and the value expected. Random choices are scripted where the answer depends on them.
 */
#include "soccer/core/flick/flick_rules.h"
#include "soccer/core/formations.h"
#include "soccer/core/rules/cpu_shot.h"
#include "soccer/core/rules/result.h"
#include "soccer/core/teams.h"

#include <gtest/gtest.h>

namespace thistlecap::soccer {
namespace {

TEST(Tables, UnknownIdsGetTheFallbacks) {
    EXPECT_EQ(TeamsManager::getTeamSettings(31), (TeamSettings{4, 3, 5, false}));
    // These ids lie just outside the table on either side, as 31 is still known.
    for (const int team : {-1, 32})
        EXPECT_EQ(TeamsManager::getTeamSettings(team), (TeamSettings{3, 3, 0, true}));

    EXPECT_EQ(FormationManager::getPositionInFormation(4, 4), Vec3(-1.5f, 4.75f, -0.5f));
    EXPECT_EQ(FormationManager::getPositionInFormation(2, 5), Vec3(0));
    EXPECT_EQ(FormationManager::getPositionInFormation(-1, 0), Vec3(0));
    EXPECT_EQ(FormationManager::getFormationInfo(5), (FormationInfo{300, false}));
    EXPECT_EQ(FormationManager::getFormationString(7), "1-2-2");
}

TEST(FlickRules, PowerGrowsWithThePullUpToALimitAndIsCutFromForty) {
    const struct {
        float pull, teamPower, impulse;
    } cases[]{{1, 3, 10.8f}, {3, 7, 39.6f}, {5, 7, 39.6f}, {3, 9, 38.88f}};
    // The pull points left, so the impulse points right. The figures fit 9 * pull * (1 + teamPower
    // / 15), with a pull of 5 counting as 3. For the last case that is 27 * 1.6 = 43.2, which is
    // over forty and is cut by a tenth to 38.88.
    for (const auto& [pull, teamPower, impulse] : cases)
        EXPECT_NEAR(FlickRules{}.impulse({{-pull, 0}}, 9, teamPower).x, impulse, 1e-3f) << pull;
}

TEST(CpuShot, TakesTheNearestDiscBehindTheBall) {
    Random random;
    const Vec2 discs[]{{1.5f, 0}, {4, 3}, {4, -3}, {9, 0}};
    // The disc at x 1.5 is the nearest but is passed over; the next two are both 5 away.
    EXPECT_EQ(chooseShooter(discs, {0, 0}, random), 2) << "the later of two that are as near";

    random.script({1});
    EXPECT_EQ(chooseShooter(discs, {12, 0}, random), 1) << "any, if none is behind it";
}

TEST(CpuShot, AimsFurtherPastTheCentreTheSteeperItComes) {
    constexpr Vec2 goal{-16, 0};
    const struct {
        Vec2 shooter;
        float aimY;
    } cases[]{{{2, 0.5f}, 0},    {{2, 1}, -0.4f},    {{2, -2}, 0.5f},
              {{2, 3}, -0.625f}, {{2, 3.1f}, -0.8f}, {{14, 2}, 0}};
    // The aim goes to the other side of the centre from the shooter. Height alone does not decide:
    // from (14, 2) the line is shallow and the aim stays at 0.
    for (const auto& [shooter, aimY] : cases)
        EXPECT_FLOAT_EQ(aimPoint({shooter}, {0, 0}, goal).y, aimY) << shooter.y;

    EXPECT_NEAR(length(openPlayImpulse({{4, 0}}, {0, 0}, goal, 7)), 39.36f, 1e-3f);
}

TEST(Result, MoreGoalsWinAlsoBeyondTheGoalLimit) {
    const struct {
        int gameMode, left, right;
        Outcome outcome;
    } cases[]{{0, 12, 11, Outcome::YouWin},
              {0, 11, 12, Outcome::CpuWins},
              {0, 11, 11, Outcome::Draw},
              {1, 1, 0, Outcome::Player1Wins},
              {1, 0, 1, Outcome::Player2Wins}};
    for (const auto& [gameMode, left, right, outcome] : cases)
        EXPECT_EQ(outcomeOf({.gameMode = gameMode, .player = {left}, .opponent = {right}}), outcome) << left;
}

} // namespace
} // namespace thistlecap::soccer
