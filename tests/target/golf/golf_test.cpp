/*
 * Plays mini golf alone and in matches, from the menu to the result, and checks that matches
 * survive in the store between courses. begin() scripts the random draws, of which the first picks
 * the course and, in a match, the second sets how far the roulette turns. Shots are then played
 * along a known route, wasted backwards, or holed by putting the ball on the hole.
 */
#include "engine/core/random.h"
#include "engine/store/store.h"
#include "target/common/target_fixture.h"
#include "target/golf/ball.h"
#include "target/golf/courses.h"
#include "target/golf/keys.h"

#include <map>

namespace thistlecap::golf {
namespace {

// These are indices into layouts(), given to begin() as the first draw to choose the course.
constexpr int threeBells = 0;
constexpr int sawmill = 3;

/// The places that a good player lays up on, before going for the hole.
const std::map<std::string, std::vector<Vec2>> layUps{{"Three Bells", {{0.5f, 2.7f}}},
                                                      {"Dogleg", {{-2, 3}, {8, -3.5f}}},
                                                      {"Windmill", {{6, 3}}},
                                                      {"Sawmill", {{1.5f, 0}}},
                                                      {"Pinball", {{4.5f, 1.7f}}},
                                                      {"Horseshoe", {{7.5f, 4.8f}, {9, -0.5f}}},
                                                      {"Funnel", {{3, 0}}},
                                                      {"Twin Mills", {{5.5f, 2.6f}}},
                                                      {"Diamond", {{1, 3.9f}}}};

class Golf : public target::TargetGame {
protected:
    /// Starts a game of three courses, with these as the first random draws.
    void begin(int players, const std::vector<float>& draws = {}) {
        game.load("MiniGolfMenu");
        // The menu opens on five courses, and one step to the left is three.
        game.press("left");
        // The draws are scripted after the menu has loaded and before the game starts, so that the
        // game is the first to use them.
        rng().script(draws);
        game.press(players == 1 ? "1 player" : std::to_string(players) + " players");
    }
    const Layout& course() const { return layouts()[game.the<Green>().index()]; }
    Ball& ball(int player) const { return *game.object("ball" + std::to_string(player)).get<Ball>(); }

    /// Plays the next of a lone player's shots along the course's route.
    void playWell() {
        // The delay varies the moment of the shot against moving obstacles. It comes from a
        // generator of its own, so it uses up none of the scripted draws.
        game.wait(hesitation.between(0.f, 1.5f));
        // The ball may have stopped being playable during the wait.
        if (!ready())
            return;
        const std::vector<Vec2>& route = layUps.at(course().name);
        // The number of shots taken picks the next stop of the route, and once the stops are used
        // up the ball goes for the hole.
        const std::size_t shot = card(1).shotsTaken();
        const bool layUp = shot < route.size();
        const Vec2 way = (layUp ? route[shot] : course().hole) - Vec2(ready()->object().position());
        // Shots at the hole get more to spare than lay-ups. A hole 8 away needs (8 + 6) / 9.2,
        // about 1.52.
        const float pull = (length(way) + (layUp ? 2.4f : 6)) / 9.2f;
        // Pulls above 1.8 are lengthened: a hole 12 away gives 1.96, which becomes 2.30. Pulls
        // below 0.8 are raised to 0.8, as for a lay-up 3 away, which comes to 0.59.
        flick(*ready(), angleOf(way), std::max(pull > 1.8f ? pull / 0.85f : pull, 0.8f));
    }
    void wasteShot() { flick(*ready(), 180, 0.8f); }
    void holeOut() {
        // The piece is kept before the shot, because ready() may find nothing or another piece
        // afterwards.
        Object& piece = ready()->object();
        wasteShot();
        piece.setPosition(course().hole);
    }

    Random hesitation;
};

TEST_F(Golf, TheArrowsCycleTheNumberOfCourses) {
    game.load("MiniGolfMenu");
    for (const int courses : {5, 7, 3, 5}) {
        EXPECT_EQ(store().getInt(coursesKey), courses);
        EXPECT_TRUE(game.shows(std::to_string(courses)));
        game.press("right");
    }
}

TEST_F(Golf, EveryCourseCanBeHoledInThreeShots) {
    constexpr int tries = 12;
    for (int index = 0; index < std::ssize(layouts()); ++index) {
        int holed = 0;
        for (int attempt = 0; attempt < tries; ++attempt) {
            begin(1, {static_cast<float>(index)});
            // Ends at the first holed ball or when the shots run out, so each attempt adds 0 or 1.
            // At least 3 of the 12 must succeed.
            while (nextTurn() && card(1).score() == 0)
                playWell();
            holed += card(1).score();
        }
        EXPECT_GE(holed, tries / 4) << layouts()[index].name;
    }
}

TEST_F(Golf, AGoodPlayerWinsARunWhichLeavesAStoredMatchAlone) {
    // Stands for the score of a match left in the store, which a lone run must not overwrite.
    store().set(scoreKeys[0], 2);
    for (int attempt = 0; attempt < 10 && !game.shows("You win!"); ++attempt) {
        begin(1);
        while (nextTurn())
            playWell();
    }
    EXPECT_TRUE(game.shows("You win!"));
    EXPECT_TRUE(game.shows("3/3"));
    game.press("Menu");
    EXPECT_EQ(store().getInt(scoreKeys[0]), 2);
}

TEST_F(Golf, ALonePlayerHasThreeShotsAndNoneWithAHoledBall) {
    begin(1, {threeBells});
    ASSERT_TRUE(nextTurn());
    holeOut();
    game.wait(0.5f);
    // The ball is already in the hole, so this flick must not count as a second shot.
    flick(ball(1).flick, 0, 2);
    EXPECT_EQ(card(1).shotsTaken(), 1);

    int shots = 0;
    // These are the shots of the second course. None goes in, so the run ends with one hole of
    // three.
    for (; nextTurn(); ++shots)
        wasteShot();
    EXPECT_EQ(shots, shotsEach);
    EXPECT_TRUE(game.shows("You lose"));
    EXPECT_TRUE(game.shows("Out of shots: 1 of 3 holes"));
    EXPECT_TRUE(game.shows("1/3"));
}

TEST_F(Golf, AMatchRunsOverReloadsAndTheMostHolesWin) {
    constexpr auto why = "Most holes when every course is played.";
    for (const auto& [players, scorer, title, detail] : {std::tuple{2, "p2", "Blue wins!", why},
                                                         {3, "", "It's a draw!", "Everyone ties on 0 holes"},
                                                         {4, "p3", "Yellow wins!", why}}) {
        begin(players);
        // Clears what the driver has noted, so that the flicks counted below belong to this match
        // alone.
        game.forget();
        while (nextTurn())
            ready()->object().tag == scorer ? holeOut() : wasteShot();
        EXPECT_TRUE(game.shows(title));
        EXPECT_TRUE(game.shows(detail));
        EXPECT_TRUE(game.shows("Holes sunk"));
        EXPECT_TRUE(turnsEnded(players));
        // An empty scorer marks the draw. There nobody holes out, so all shots are played: with
        // three players on three courses, nine times shotsEach.
        if (*scorer)
            EXPECT_TRUE(game.shows("3"));
        else
            EXPECT_EQ(game.timesPlayed("common/flick"), 3 * players * shotsEach);
        // The next match must start afresh, though no button has reset this one.
    }
    game.press("Menu");
    EXPECT_EQ(store().getInt(continuesKey), 0);
}

TEST_F(Golf, AnUnfinishedMatchResumesAndTheRouletteNamesWhoStarts) {
    // Sets up a match with one course left in which player 2 already has two holes.
    store().set(continuesKey, 1);
    store().set(coursesLeftKey, 1);
    store().set(scoreKeys[1], 2);
    // The roulette ticks 17 times, and 17 % 3 = 2 counted from zero is the third player. No ball
    // exists until it has stopped.
    begin(3, {threeBells, 17});
    EXPECT_FALSE(scene().find<Ball>());
    ASSERT_TRUE(nextTurn());
    EXPECT_EQ(game.timesPlayed("common/spin-tick"), 17);
    EXPECT_EQ(ready()->object().tag, "p3");
    // This takes p3 to one hole, still behind Blue's two, and ends the last course.
    holeOut();
    EXPECT_FALSE(nextTurn());
    EXPECT_TRUE(game.shows("Blue wins!"));
}

TEST_F(Golf, TheFarSeatReadsWhoTeesOffWhoPlaysAndTheirPoint) {
    using Seats = std::multiset<int>;
    // Eleven steps between two players end on the second, so Blue tees off and the point must face
    // the far edge alone.
    begin(2, {threeBells, 11});
    game.frames();
    EXPECT_EQ(screen::facings("Who tees off?"), (Seats{0, 180}));
    ASSERT_TRUE(game.waitUntil([] { return !screen::facings("Blue tees off").empty(); }));
    EXPECT_EQ(screen::facings("Blue tees off"), (Seats{0, 180}));
    ASSERT_TRUE(nextTurn());
    EXPECT_EQ(screen::facings("to play"), (Seats{0, 180}));
    holeOut();
    ASSERT_TRUE(game.waitUntil([] { return !screen::facings("+1").empty(); }));
    EXPECT_EQ(screen::facings("+1"), Seats{180});
}

TEST_F(Golf, ASawnBallReturnsToTheTeeEvenDuringItsOwnTurn) {
    for (const int players : {1, 2}) {
        begin(players, {sawmill});
        ASSERT_TRUE(nextTurn());
        Ball& toPlay = *ready()->object().get<Ball>();
        // Puts the ball in the saw's way before it has been played, so the turn is still open when
        // it is hit. The same ball must then be ready again at the tee.
        toPlay.object().setPosition(Vec2(-2.5f, 0));
        ASSERT_TRUE(game.waitUntil([&] { return toPlay.blownUp(); }));
        ASSERT_TRUE(nextTurn());
        EXPECT_EQ(Vec2(ready()->object().position()), tee);
        EXPECT_EQ(ready(), &toPlay.flick);
    }
}

TEST_F(Golf, ABallThatDropsAsTheCourseEndsKeepsItsPoint) {
    begin(2, {threeBells, 10});
    // The count is tested before nextTurn(), so after the last shot the loop does not wait its way
    // into the next course.
    for (int shot = 0; shot < 2 * shotsEach && nextTurn(); ++shot)
        wasteShot();
    // The drop in the stored count shows that the course has been closed. A ball that falls in
    // after that must still score, and the point must survive the change of course.
    ASSERT_TRUE(game.waitUntil([] { return store().getInt(coursesLeftKey) == 2; }));
    ball(1).object().setPosition(course().hole);
    ASSERT_TRUE(nextTurn());
    EXPECT_EQ(card(1).score(), 1);
}

} // namespace
} // namespace thistlecap::golf
