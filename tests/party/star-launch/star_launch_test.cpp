/*
 * Checks the level layouts by geometry alone, and plays matches through the driver. The range
 * functions tell how far a straight flight gets before it meets a star or a board, and both the
 * layout test and `playWell` rely on them: a star is within reach when it comes nearer than the
 * first board in the way. Other tests skip the aiming: `give` drops stars on a character and `fly`
 * sets its course, which quickly brings a match to a given score or state.
 */
#include "driver/driver.h"
#include "party/star-launch/referee.h"

#include <gtest/gtest.h>

namespace thistlecap::star_launch {
namespace {

using State = asilkarakter::State;

/// How far a flight goes before it comes within `reach` of a place, if it ever does.
float rangeTo(Vec2 place, float reach, Vec2 from, Vec2 way) {
    // `way` must have length 1 for this to be a distance. From the origin along (1, 0), a place at
    // (5, 0.6) with a reach of 1 has along 5 and miss 0.6, so the range is 5 - 0.8 = 4.2; a place
    // behind gives unlimited.
    const float along = dot(place - from, way);
    const float miss = distance(from + way * along, place);
    return along > 0 && miss < reach ? along - std::sqrt(reach * reach - miss * miss) : unlimited;
}

float rangeToBoard(const Level& plan, Vec2 from, Vec2 way) {
    float nearest = unlimited;
    // The character's own radius is added because its centre is what moves along the line.
    for (const Board& board : plan.boards)
        nearest = std::min(nearest, rangeTo(board.place, board.radius + characterRadius, from, way));
    return nearest;
}

struct StarLaunch : testing::Test {
    Driver game;

    void start(int players, int levelIndex = 0) {
        game.load("StarLaunchMenu");
        rng().script({static_cast<float>(levelIndex)});
        game.press(players == 1 ? "1 player" : std::to_string(players) + " players");
        ASSERT_TRUE(game.waitForScene("StarLaunch"));
    }
    asilkarakter& character(int player) { return game.the<Game1ScoreTime>().character(player); }

    /// Drops a star on a character, and lets it be picked up.
    void give(int player, const char* tag) {
        scene()
            .add("gift")
            .at(character(player).object().position())
            .tagged(tag)
            .add<CircleCollider2D>(0.1f)
            .asTrigger();
        game.frames(9);
    }
    /// Sets a character flying from a place.
    void fly(int player, Vec2 from, Vec2 way) {
        // The launch comes first, so that the place and velocity set after it replace whatever it
        // gave.
        character(player).addforcebutton();
        character(player).object().setPosition(from);
        character(player).object().get<Body2D>()->velocity = 12.f * way;
    }

    /// Taps when a star lies ahead, or, after a long wait, a board.
    void playWell(int player, const Level& plan) {
        const asilkarakter& own = character(player);
        // `waited` counts frames since the last tap, so a board alone becomes worth a tap only
        // after more than 200 of them.
        for (int waited = 0; own.state() != State::Finished && gameTime().sinceLoad < 200; ++waited) {
            const Vec2 from = own.object().position();
            const Vec2 way = own.object().right();
            const float clear = rangeToBoard(plan, from, way);
            bool worthIt = clear < unlimited && waited > 200;
            // A star off the line has an unlimited range, and so has `clear` with no board ahead;
            // the strict comparison then rejects the star.
            for (const Object* star : scene().findAllTagged(starTag))
                worthIt |= rangeTo(star->position(), 0.45f, from, way) < clear;
            if (const auto* bonus = scene().find<puan3xcikma>(); bonus && bonus->catchable())
                worthIt |= rangeTo(bonus->object().position(), 0.5f, from, way) < clear;
            if (worthIt && (own.state() == State::Home || own.state() == State::Riding)) {
                game.tap("button " + std::to_string(player));
                waited = 0;
            }
            game.frames();
        }
    }
};

TEST(StarLaunchLevels, KeepRidersClearAndEveryStarInReach) {
    for (int index = 0; index < levelCount; ++index) {
        SCOPED_TRACE(index);
        const Level plan = level(index);
        EXPECT_GE(plan.spawnPoints.size(), 8u);
        for (const Board& board : plan.boards) {
            // The board plus the full width of a rider on its rim, hence two radii and not one.
            const float ridden = board.radius + 2 * characterRadius;
            // The rectangle is given by centre and size, so with a half-width of 5 and a ridden
            // radius of 2 the board's centre may lie up to 3 from the middle on either axis.
            EXPECT_TRUE(Rect({0, 0}, 2.f * (fieldHalf - ridden)).contains(board.place));
            EXPECT_GT(distance(board.place, homeOf(1)), ridden + homeReach + characterRadius);
        }
        for (const auto& places : {plan.stars, plan.spawnPoints, plan.bonusPlaces})
            for (Vec2 star : places) {
                // Tries a launch straight out from the rim. The board it leaves lies behind the
                // flight, so `rangeTo` gives unlimited for it and only other boards can block.
                const auto reaches = [&](const Board& board) {
                    const Vec2 way = unit(star - board.place);
                    const Vec2 from = board.place + way * (board.radius + characterRadius);
                    return distance(from, star) < rangeToBoard(plan, from, way);
                };
                EXPECT_TRUE(std::any_of(plan.boards.begin(), plan.boards.end(), reaches));
            }
    }
}

TEST_F(StarLaunch, AGoodPlayerBeatsTheClockOnEveryLevel) {
    for (int index = 0; index < levelCount; ++index) {
        start(1, index);
        playWell(1, level(index));
        EXPECT_TRUE(game.waitForText("You win!", 5.1f)) << "level " << index;
    }
    EXPECT_TRUE(game.errors().empty());
}

TEST_F(StarLaunch, FourPlayToAResultThatFreezesAndPlayAgain) {
    start(4, 3);
    playWell(3, level(3));
    ASSERT_TRUE(game.waitForText("Yellow wins!", 4.1f));
    EXPECT_TRUE(game.shows("First to 5 stars"));
    EXPECT_FALSE(game.sees("Timer"));
    game.wait(4.1f);
    EXPECT_EQ(gameTime().scale, 0);
    game.press("Play again");
    game.wait(1);
    EXPECT_EQ(gameTime().scale, 1);
    EXPECT_EQ(character(3).score(), 0);
}

TEST_F(StarLaunch, EveryTimeOutIsALossAndEndsTheComeback) {
    for (int stars : {0, 4}) {
        start(1);
        for (int i = 0; i < stars; ++i)
            give(1, starTag);
        // Waits until the same moment however long the gifts took, so that in both rounds the
        // flight starts 6.8 s before the end at 38 s.
        game.wait(31.2f - gameTime().sinceLoad);
        fly(1, {1.5f, -4}, {0, -1});
        game.forget();
        ASSERT_TRUE(game.waitForText("You lose"));
        EXPECT_TRUE(game.shows("Time ran out: " + std::to_string(stars) + " of 5 stars"));
        EXPECT_NEAR(gameTime().sinceLoad, 38, 0.1f);
        EXPECT_EQ(game.timesPlayed("common/explosion"), 1);
        EXPECT_EQ(character(1).state(), State::Finished);
    }
}

TEST_F(StarLaunch, PointsOnTheirWayAreRecountedAndTheResultSaysWhyTheWinnerWon) {
    struct Race {
        const char* last; // Blue's last pickup, just before Red's fifth star lands.
        const char* winner;
        const char* why;
        // Blue's expected score: four stars, and three more for the bonus star, make 7.
        int blue;
    };
    for (const Race race : {Race{bonusStarTag, "Blue wins!", "Most stars when the race ended", 7},
                            Race{nullptr, "Red wins!", "First to 5 stars", 4}}) {
        SCOPED_TRACE(race.winner);
        start(2);
        for (int i = 0; i < 4; ++i) {
            give(1, starTag);
            give(2, starTag);
        }
        if (race.last)
            give(2, race.last);
        give(1, starTag);
        ASSERT_TRUE(game.waitForText("Five stars!", 0.5f));
        ASSERT_TRUE(game.waitForText(race.winner, 4.1f));
        EXPECT_TRUE(game.shows(race.why));
        EXPECT_EQ(character(1).score(), 5);
        EXPECT_EQ(character(2).score(), race.blue);
    }
}

TEST_F(StarLaunch, AFlyerCutsARiderWhoCannotLaunchUntilBackHome) {
    start(2);
    const Board board = level(0).boards[0];
    fly(1, board.place - Vec2(2, 0), {1, 0});
    game.wait(0.5f);
    ASSERT_EQ(character(1).state(), State::Riding);
    const Vec2 rider = character(1).object().position();
    const Vec2 outwards = unit(rider - board.place);
    // It lands on the left, where this is 0; below -0.5 it has been carried more than 30 degrees
    // round.
    EXPECT_LT(outwards.y, -0.5f) << "it rides round with the board";

    // Starts one unit outside the rider and flies straight at it.
    fly(2, rider + outwards, -outwards);
    game.wait(0.3f);
    EXPECT_EQ(character(2).state(), State::Riding);
    game.tap("button 1");
    EXPECT_EQ(character(1).state(), State::Dead);
    game.wait(2);
    EXPECT_EQ(character(1).state(), State::Home);
    EXPECT_NEAR(distance(Vec2(character(1).object().position()), homeOf(1)), homeReach, 0.01f);
}

TEST_F(StarLaunch, NewStarsComeSixSecondsLateAndCycleThroughTheSpawnPoints) {
    game.load([](Scene& scene) {
        scene.add("stars").add<RandomYildiz>(Level{.spawnPoints = {{1, 0}, {2, 0}}, .bonusPlaces = {{0, 0}}});
    });
    // Pickups come at about 0, 1 and 2 s, so with a delay of six seconds the stars are due at 6, 7
    // and 8 s: none is there at 5.9 s, and all three are at 8.2 s.
    for (int pickup = 0; pickup < 3; ++pickup) {
        game.the<RandomYildiz>().yildizCikar = true;
        game.wait(1);
    }
    game.wait(2.9f);
    EXPECT_FALSE(scene().findTagged(starTag));
    game.wait(2.3f);
    std::vector<float> places;
    for (const Object* star : scene().findAllTagged(starTag))
        places.push_back(star->position().x);
    EXPECT_EQ(places, (std::vector<float>{1, 2, 1}));
}

} // namespace
} // namespace thistlecap::star_launch
