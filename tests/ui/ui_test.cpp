#include "driver/driver.h"
#include "engine/render/renderer.h"
#include "engine/render/stage.h"
#include "ui/game_menu.h"
#include "ui/paint.h"
#include "ui/result_panel.h"
#include "ui/screen.h"
#include "ui/sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ranges>

namespace thistlecap::ui {
namespace {

TEST(OutcomeTest, OnlyAStrictlyHighestScoreWins) {
    EXPECT_EQ(Outcome::highestWins({3, 5, 0, 2}).title, "Blue wins!");
    EXPECT_EQ(Outcome::highestWins({5, 1, 5}).title, Outcome::draw().title);
    EXPECT_EQ(Outcome::win(2, {4, 1}).rows.front().tint, blue);
}

TEST(BackdropTest, ItFillsTheScreenWhenTheScreenChangesShape) {
    Driver game;
    game.load([](Scene& scene) { backdrop(scene); });
    for (const auto& [width, height] : {std::pair{320, 180}, {420, 180}, {240, 180}}) {
        stage().resize(width, height);
        game.frames(2);
        game.renderer().draw();
        Renderer fresh(Renderer::Target::Offscreen);
        fresh.draw();
        // The picture may sit elsewhere in the atlas, which moves a sample by a hair.
        const std::vector<std::uint8_t> kept = game.renderer().screenshot().bytes;
        const std::vector<std::uint8_t> made = fresh.screenshot().bytes;
        ASSERT_EQ(kept.size(), made.size());
        EXPECT_EQ(std::ranges::count_if(std::views::iota(std::size_t{0}, kept.size()),
                                        [&](std::size_t i) { return std::abs(kept[i] - made[i]) > 8; }),
                  0)
            << width;
    }
}

TEST(ResultPanelTest, ItWorksWhilePausedButIgnoresTheTapsThatEndedTheGame) {
    Driver game;
    int replays = 0;
    game.load([&](Scene& scene) { resultPanel(scene, {}, [&] { ++replays; }); });
    gameTime().scale = 0;
    scene().roots().back()->get<ResultPanel>()->show(Outcome::win(1, {2, 1}));
    game.wait(0.3f);
    game.tap(game.stagePoint("Play again"));
    EXPECT_EQ(replays, 0);
    game.press("Play again");
    EXPECT_EQ(replays, 1);
    EXPECT_TRUE(game.errors().empty());
}

TEST(GameMenuTest, ChoicesReportTheirIndexAndClickOnlyWhileEffectsAreOn) {
    Driver game;
    int board = -1;
    int players = 0;
    game.load([&](Scene& scene) {
        GameMenu menu(scene, "Game", "common/star", "Play it.");
        menu.options("Board", {"Small", "Large"}, 0, [&](int index) { board = index; });
        menu.playerCounts({2, 3, 4}, [&](int count) { players = count; });
    });
    game.press("Large");
    store().set(effectsKey, 1);
    game.press("4 players");
    EXPECT_EQ(board, 1);
    EXPECT_EQ(players, 4);
    EXPECT_EQ(game.sounds().size(), 1u);
}

TEST(BarTest, ItsFillIsJustAsLongAsItsShare) {
    constexpr Rect track{.size = {600, 40}};
    constexpr Color fill = green.top;
    Driver game;
    float amount = 0;
    game.load([&](Scene& scene) {
        drawing(canvas(scene), "bar", [&](Painter& painter) { paintBar(painter, track, amount, fill); });
    });
    for (const float share : {0.f, 0.02f, 0.05f, 0.5f, 1.f}) {
        amount = share;
        game.draw();
        const Screenshot shot = game.renderer().screenshot();
        float filled = 0;
        for (float x = track.min().x + 0.5f; x < track.max().x; ++x) {
            const Vec2 pixel = stage().toPixels({x, track.centre.y});
            const Color seen = shot.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
            filled += distance(Vec3(seen.r, seen.g, seen.b), Vec3(fill.r, fill.g, fill.b)) < 0.1f;
        }
        EXPECT_NEAR(filled, share * track.size.x, 4) << share;
    }
}

} // namespace
} // namespace thistlecap::ui
