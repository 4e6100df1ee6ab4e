/*
 * Plays the falling blocks game by tapping blocks away under the balls, so that a chosen ball
 * lands or falls off its tower. The rating given to play decides which cell goes next, and the
 * store's counts of landed and lost balls tell when to stop. A last test checks that each tower
 * fits its player's window at several screen shapes.
 */
#include "driver/driver.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "party/clock/clock.h"
#include "party/falling-blocks/ball.h"
#include "party/falling-blocks/block.h"
#include "party/falling-blocks/keys.h"
#include "ui/result_panel.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace thistlecap::falling_blocks {
namespace {

class FallingBlocks : public testing::Test {
protected:
    // The scripted random number decides which tower is built, so it has to be in place before the
    // press that starts the game.
    void begin(std::string_view players, int variant) {
        game.load("FallingBlocksMenu");
        rng().script({static_cast<float>(variant)});
        game.press(players);
        game.wait(2.3f);
    }

    /// Taps, twice a second, the cell in view that `worth` rates highest, until the game is decided.
    template <class Rating>
    void play(int player, Rating worth) {
        // Balls and cameras are both picked by seat, which relies on the two lists being in the
        // order of the players.
        const Object& ball = scene().findAll<PlayerGravity>()[player - 1]->object();
        const Camera& camera = *scene().findAll<Camera>()[player - 1];
        // Goes on until one more ball has landed or fallen than `outAlready`. A second call in the
        // same game would return at once if that were left at 0.
        while (store().getInt(landedKey) + store().getInt(ballsOutKey) == outAlready &&
               gameTime().sinceLoad < 40) {
            // Looks at the blocks beside the ball under its parent, so it stays on this player's
            // tower. Cells are taken to world space because blocks move. Those within 30 of the
            // viewport's edge are left out, and of equal ratings the first one found stays.
            std::optional<Vec3> best;
            for (const Object* object : ball.parent()->children())
                if (const auto* block = object->get<PatlatmaSystem>(); block && !block->blasted())
                    for (const Vec2 cell : block->cells())
                        if (const Vec3 place = object->toWorld({cell, 0});
                            camera.viewport->grown(-30).contains(camera.toStage(place)) &&
                            (!best || worth(place, ball) > worth(*best, ball)))
                            best = place;
            if (best)
                game.tap(camera.toStage(*best));
            game.wait(0.45f);
        }
    }

    static float fromTheTop(Vec3 cell, const Object&) { return cell.y; }
    // Prefers low cells, but one step to the left outweighs three steps down. With the ball at x =
    // 0, the cell (-2, -1) rates 1 + 6 = 7 and (0, -5) rates 5, so the left side goes first and
    // the ball loses its footing there.
    static float farDownOneSide(Vec3 cell, const Object& ball) {
        return -cell.y - 3 * (cell.x - ball.position().x);
    }

    Driver game;
    int outAlready = 0;
};

TEST_F(FallingBlocks, EveryTowerCanBeWonAndLost) {
    for (int variant = 0; variant < towerVariants; ++variant) {
        begin("1 player", variant);
        play(1, fromTheTop);
        EXPECT_TRUE(game.waitForText("Play again") && game.shows("You win!")) << variant;
        const std::string stoppedAt = scene().find<party::CountdownClock>()->timeText().text; // "00 : 12"
        // The seconds start at the sixth character: "00 : 12" gives "12". Going through a number
        // drops a leading zero, so "07" is expected as 7.
        EXPECT_TRUE(game.shows(fmt::format("Down with {} s to spare", std::stoi(stoppedAt.substr(5)))))
            << stoppedAt;

        begin("1 player", variant);
        play(1, farDownOneSide);
        EXPECT_TRUE(game.waitForText("The ball fell off the tower")) << variant;
    }
    EXPECT_TRUE(game.errors().empty());
}

TEST_F(FallingBlocks, AnIdlePlayerRunsOutOfTimeWhoeverWonLast) {
    // A winner left in the store by an earlier game must not turn this loss into a win.
    store().set(winnerKey, 3);
    begin("1 player", 0);
    ASSERT_TRUE(game.waitForText("Time ran out", 40));
    EXPECT_TRUE(game.waitUntil([] { return gameTime().scale == 0; }));
    EXPECT_EQ(game.timesPlayed("common/lose"), 1);
    game.press("Play again");
    // The result stopped game time, so the new game has to start it again.
    EXPECT_EQ(gameTime().scale, 1);
}

TEST_F(FallingBlocks, TheFirstBallDownWinsFromAnySeat) {
    for (int players = 2; players <= 4; ++players) {
        begin(std::to_string(players) + " players", 1);
        // The last seat wins each time, so a mix-up of seats would show in the name.
        play(players, fromTheTop);
        ASSERT_TRUE(game.waitForText("First to the bottom"));
        EXPECT_TRUE(game.shows(std::string(ui::playerName(players)) + " wins!"));
    }
}

TEST_F(FallingBlocks, ItIsADrawOnlyOnceEveryBallIsOut) {
    begin("2 players", 2);
    play(1, farDownOneSide);
    // Gives a result that comes too early the time to appear while the second ball is still on its
    // tower.
    game.wait(6);
    EXPECT_EQ(scene().find<ui::ResultPanel>(), nullptr);
    // The first ball is already counted, so play must wait for the second.
    outAlready = 1;
    play(2, farDownOneSide);
    EXPECT_TRUE(game.waitForText("Every ball fell off"));
}

TEST(FallingBlocksView, EveryTowerShowsWholeWithinItsRimFromTheFirstFrame) {
    constexpr float rim = 20;   // What the rim of a window covers of it.
    constexpr float gauge = 26; // How far the gauge hangs into it from the top.
    for (const auto& [width, height] : {std::pair{1920, 1080}, {1440, 1080}, {2520, 1080}}) {
        // Each screen shape needs a driver of its own, so this test does without the fixture.
        Driver game({.width = width, .height = height});
        for (int players = 1; players <= 4; ++players) {
            SCOPED_TRACE(testing::Message() << width << "x" << height << ", players: " << players);
            game.load("FallingBlocksMenu");
            game.press(players == 1 ? "1 player" : std::to_string(players) + " players");
            // No time passes after the press, so the very first view has to fit.
            for (const PlayerGravity* ball : scene().findAll<PlayerGravity>()) {
                // The camera is found through the ball's own player number, whatever the order of
                // the balls.
                const Camera& camera = *scene().findAll<Camera>()[ball->player - 1];
                const Rect window = camera.viewport->grown(-rim);
                int cells = 0;
                for (const Object* object : ball->object().parent()->children())
                    if (const auto* block = object->get<PatlatmaSystem>())
                        for (const Vec2 cell : block->cells())
                            for (const Vec2 corner : {Vec2(-0.5f), Vec2(0.5f)})
                                cells += window.contains(camera.toStage(object->toWorld({cell + corner, 0})));
                // Two opposite corners are tested for each cell, and with both inside the window
                // an upright square is inside as a whole. An exact total also shows that no cell
                // of the tower is missing.
                EXPECT_EQ(cells, 2 * towerWidth * towerHeight);
                const float radius = ball->object().get<SphereCollider>()->radius;
                // The top of the ball, not its centre, has to stay clear of the gauge.
                EXPECT_LT(camera.toStage(ball->object().position() + Vec3(0, radius, 0)).y,
                          camera.viewport->max().y - gauge);
            }
        }
    }
}

} // namespace
} // namespace thistlecap::falling_blocks
