/*
 * Taps candies to their end and reads the result from the captions and the panel. A tap in play
 * cuts one dot and adds strain that fades with time, so the tests steer a candy by rhythm:
 * `cutCarefully` waits between taps, while seven quick ones break a candy that is not finished by
 * them. Several tests bring a board to a few dots short, let the strain fade and then time the
 * last taps. The meter is tested apart, by the pixels it draws.
 */
#include "driver/driver.h"
#include "engine/audio/listener.h"
#include "engine/render/renderer.h"
#include "engine/render/stage.h"
#include "popit/dalgona/board.h"
#include "popit/dalgona/meter.h"
#include "ui/result_panel.h"
#include "ui/screen.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace thistlecap::dalgona {
namespace {

class Dalgona : public testing::Test {
protected:
    void begin(std::string_view players, int shape = 0) {
        game.load("DalgonaMenu");
        // The shape is scripted before the press that starts the match, so that the draw takes it.
        rng().script({static_cast<float>(shape)});
        game.press(players);
        game.wait(2.3f);
    }

    gameController& board(int player) const {
        return *game.object("board " + std::to_string(player)).get<gameController>();
    }

    void tap(int player, int times = 1) {
        for (int i = 0; i < times; ++i)
            game.press("button " + std::to_string(player));
    }

    /// Taps whenever the meter is out of the red, until so many dots are left.
    void cutCarefully(int player, int dotsLeft = 0) {
        gameController& own = board(player);
        // Progress is read again after each tap, so a board already partly cut is carried on from
        // where it is. With 20 dots and 7 to be left, the tapping stops at 13.
        while (own.progress() < own.candy.shape.dots - dotsLeft) {
            ASSERT_TRUE(game.waitUntil([&] { return own.strain() < 0.55f; }));
            tap(player);
        }
    }

    bool endsWith(std::string_view title) {
        // The panel follows the decision with a delay, so the title is looked for only after the
        // wait and only with a panel there; a banner with the same words would not do.
        game.wait(4.2f);
        return scene().find<ui::ResultPanel>() && game.shows(title);
    }

    int dots() const { return board(1).candy.shape.dots; }
    /// A row's count, as the result panel shows it.
    std::string cut(int dotsCut) const { return std::to_string(dotsCut) + "/" + std::to_string(dots()); }

    int timesShown(std::string_view caption) const {
        // Only whole captions count: "Broken" does not match "All broken!".
        return static_cast<int>(std::ranges::count(game.captions(), caption));
    }

    Driver game;
};

TEST_F(Dalgona, OnePlayerCanCutOutEveryShapeInTime) {
    for (int shape = 0; shape < shapeCount - 1; ++shape) {
        begin("1 player", shape);
        cutCarefully(1);
        EXPECT_TRUE(endsWith("You win!")) << shape;
    }
    EXPECT_TRUE(game.errors().empty());
}

TEST_F(Dalgona, OnePlayerLosesByHasteAndByIdling) {
    begin("1 player");
    // Six quick taps only bring the warning; the seventh breaks the candy.
    tap(1, 6);
    EXPECT_TRUE(game.shows("Careful!"));
    tap(1);
    EXPECT_TRUE(game.shows("It broke!"));
    EXPECT_TRUE(endsWith("You lose"));
    EXPECT_TRUE(game.shows("The candy broke after 7 of " + std::to_string(dots()) + " dots."));
    EXPECT_FALSE(game.shows("It broke!")) << "the panel would hide half of it";

    game.press("Play again");
    ASSERT_TRUE(game.waitForText("Time's up!", 31));
    EXPECT_TRUE(endsWith("You lose"));
    EXPECT_TRUE(game.shows("Time ran out after 0 of " + std::to_string(dots()) + " dots."));
}

TEST_F(Dalgona, TheWinningTapNeverBreaksTheCandy) {
    begin("4 players");
    cutCarefully(4, 7);
    // The strain fades first, so the first six of the seven taps leave the candy whole, and the
    // seventh would break it if it did not cut the last dot.
    game.wait(5);
    tap(4, 7);
    EXPECT_GT(board(4).strain(), Strain::breaksAbove);
    EXPECT_TRUE(endsWith("Green wins!"));
    EXPECT_TRUE(game.shows("Green cut out all " + std::to_string(dots()) + " dots first."));
    EXPECT_TRUE(game.shows("Cut out"));
    EXPECT_EQ(timesShown("Beaten"), 3) << "the win broke the others' candies";
    // The panel's headline, once for each side of the table, and no banner under the panel to be half hidden.
    EXPECT_EQ(timesShown("Green wins!"), 2);
}

TEST_F(Dalgona, ACandyThatBrokeReadsAsBrokenBesideTheWinner) {
    begin("2 players");
    // Leaves 8 dots for 7 quick taps: the seventh breaks the candy one dot short, which gives the
    // row with dots() - 1.
    cutCarefully(1, 8);
    game.wait(3);
    tap(1, 7);
    cutCarefully(2);
    EXPECT_TRUE(endsWith("Blue wins!"));
    EXPECT_TRUE(game.shows("Broken"));
    EXPECT_TRUE(game.shows(cut(dots() - 1)));
    EXPECT_TRUE(game.shows(cut(dots())));
}

TEST_F(Dalgona, SpaceTapsEveryBoardAndAllBrokenIsADraw) {
    begin("3 players");
    for (int press = 0; press < 7; ++press)
        game.key("Space");
    game.frames();
    EXPECT_EQ(timesShown("All broken!"), 3) << "one facing each player";
    EXPECT_TRUE(endsWith("It's a draw!"));
    EXPECT_TRUE(game.shows("Every candy broke before it was cut out."));
    EXPECT_EQ(timesShown("Broken"), 3);
    EXPECT_FALSE(game.shows("All broken!")) << "the panel would hide some of them";
}

TEST_F(Dalgona, SpaceWaitsForTheCountdownAsTheButtonsDo) {
    game.load("DalgonaMenu");
    game.press("2 players");
    game.wait(0.5f); // "Ready"
    ASSERT_FALSE(game.canPress("button 1"));
    // Seven taps would break both candies if the key got through.
    for (int press = 0; press < 7; ++press)
        game.key("Space");
    for (int player = 1; player <= 2; ++player)
        EXPECT_EQ(board(player).progress(), 0) << player;

    ASSERT_TRUE(game.waitUntil([&] { return game.canPress("button 1"); }));
    game.key("Space");
    for (int player = 1; player <= 2; ++player)
        EXPECT_EQ(board(player).progress(), 1) << player;
    game.wait(4);
    EXPECT_FALSE(game.shows("It's a draw!"));
}

TEST_F(Dalgona, ALaterFinishDoesNotReplaceTheWinner) {
    begin("2 players");
    cutCarefully(2, 1);
    cutCarefully(1);
    // This gives Blue's board its last dot, but Red has finished already.
    game.key("Space");
    EXPECT_TRUE(endsWith("Red wins!"));
}

TEST_F(Dalgona, CandiesCutOutInOneFrameTieAndEveryTapOfThatFrameCounts) {
    struct Finish {
        const char* players;
        std::vector<int> lastTap; // Boards one dot short, which finish with the one frame.
        std::vector<int> fingers; // Those tapped by a finger each in that frame; none is the space key.
        const char* tie;
    };
    for (const auto& [players, lastTap, fingers, tie] :
         {Finish{"2 players", {1, 2}, {}, "Both tie"}, Finish{"4 players", {1, 2, 3, 4}, {}, "Everyone ties"},
          Finish{"4 players", {1, 3}, {1, 2, 3}, "Red and Yellow tie"}}) {
        begin(players);
        for (const int player : lastTap)
            cutCarefully(player, 1);
        game.wait(3);
        if (fingers.empty()) {
            game.key("Space");
        } else {
            // All fingers go down before the frame is run, so that their taps fall within one
            // frame and can tie.
            for (const int player : fingers)
                game.down(player, "button " + std::to_string(player));
            game.frames();
            for (const int player : fingers)
                game.up(player);
        }
        EXPECT_TRUE(endsWith("It's a draw!")) << players << ", " << tie;
        EXPECT_TRUE(game.shows(fmt::format("{} on {} dots, cut out in the same moment.", tie, dots())));
        EXPECT_EQ(timesShown("Cut out"), std::ssize(lastTap)) << tie;
        EXPECT_EQ(timesShown(cut(dots())), std::ssize(lastTap)) << tie;
        for (int player = 1; player <= 4; ++player)
            EXPECT_FALSE(game.shows(std::string(ui::playerName(player)) + " wins!")) << tie;
    }
    // The last case is still on show: Red and Yellow finished, Blue had one tap and Green none.
    EXPECT_TRUE(game.shows(cut(1))) << "Blue's tap in the frame of the finish counts";
    EXPECT_EQ(timesShown("Beaten"), 2);
}

TEST_F(Dalgona, ItsOwnSwitchHoldsInPlayAndSilencesNoOtherScene) {
    game.load("DalgonaMenu");
    game.press("Candy sound");
    begin("2 players");
    EXPECT_TRUE(listener().paused);
    tap(1);
    EXPECT_EQ(game.timesPlayed("dalgona/scratch"), 0) << "it would be heard later";

    game.press("pause");
    // The key must not count during the pause: the one dot checked below is from the tap above.
    game.key("Space");
    game.press("Resume");
    EXPECT_EQ(gameTime().scale, 1);
    EXPECT_EQ(board(1).progress(), 1);
    game.press("pause");
    game.press("Menu");
    game.press("back");
    EXPECT_FALSE(listener().paused);
}

TEST(CrackMeterTest, ItShowsNoMoreStrainThanThereIs) {
    constexpr Rect track{{0, -30}, {310, 40}};
    Driver game;
    // Set inside the load callback, and valid while that scene stays loaded.
    CrackMeter* meter = nullptr;
    game.load([&](Scene& scene) { meter = &ui::canvas(scene).child("meter").add<CrackMeter>(); });
    for (const float strain : {0.f, 0.05f, 0.5f}) {
        meter->strain.value = strain;
        game.draw();
        const Screenshot shot = game.renderer().screenshot();
        // The track is given by centre and size, so a share of 0.5 lies at x = -155 + 0.5 * 310 =
        // 0. Colours are compared with a tolerance of 0.1.
        const auto bareAt = [&](float share) {
            const Vec2 pixel = stage().toPixels({track.min().x + share * track.size.x, track.centre.y});
            const Color seen = shot.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
            return distance(Vec3(seen.r, seen.g, seen.b), Vec3(ui::dusk.r, ui::dusk.g, ui::dusk.b)) < 0.1f;
        };
        // At no strain there is no filled part to look at.
        if (strain > 0) {
            EXPECT_FALSE(bareAt(strain / 2)) << strain;
        }
        // 0.04 of the track is 12.4 units, so the fill may not run that far past the true strain.
        EXPECT_TRUE(bareAt(strain + 0.04f)) << strain;
        EXPECT_TRUE(bareAt(0.85f)) << strain; // Beyond the mark where it warns.
    }
}

} // namespace
} // namespace thistlecap::dalgona
