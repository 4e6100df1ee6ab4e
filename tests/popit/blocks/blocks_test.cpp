/*
 * Clears areas by swiping over a camera's window, and elsewhere reaches into the scene to pop,
 * destroy or compare pieces directly. Some tests go through the menu into a real match, while two
 * build a small scene of their own in which only merging or grouping is at work. Outcomes are read
 * from the texts, the stored keys, the objects and the renderer's statistics. Pieces fall and
 * merge as time passes, so waits stand between a change and the check that depends on it.
 */
#include "driver/driver.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/label.h"
#include "engine/render/renderer.h"
#include "popit/blocks/area.h"
#include "popit/blocks/keys.h"
#include "popit/blocks/piece.h"
#include "popit/blocks/red_cubes.h"
#include "popit/blocks/referee.h"
#include "ui/theme.h"

#include <gtest/gtest.h>

namespace thistlecap::popit_blocks {
namespace {

class PopitBlocks : public testing::Test {
protected:
    void begin(int players) {
        game.load("PopitBlocksMenu");
        game.press(std::to_string(players) + (players == 1 ? " player" : " players"));
        game.wait(2);
    }

    /// Swipes to and fro over a player's area, row by row, until some area is clear.
    void swipe(int player, float seconds) {
        // Areas are found in player order, and a margin of 40 keeps the strokes off the window's
        // edge.
        const Rect window = scene().findAll<SahneKontrol>()[player - 1]->camera.viewport->grown(-40);
        for (int row = 0; store().getInt(decidedKey) == 0 && gameTime().sinceLoad < seconds;
             row = (row + 1) % 8) {
            // Eight rows, 102 apart, run from 30 to 30 + 7 * 102 = 744 past the window's lowest y,
            // and then start over.
            const float y = window.min().y + 30 + 102 * static_cast<float>(row);
            game.drag({window.min().x, y}, {window.max().x, y}, window.size.x / 2400);
        }
    }

    Driver game;
};

TEST_F(PopitBlocks, AQuickPlayerClearsTheAreaAtEveryCount) {
    for (int players = 1; players <= 4; ++players) {
        begin(players);
        // The highest-numbered player swipes, so over the rounds each of the four places wins
        // once.
        swipe(players, 60);
        ASSERT_TRUE(game.waitForText("Play again"));
        const std::string winner = ui::playerName(players);
        EXPECT_TRUE(game.shows(players == 1 ? "You win!" : winner + " wins!"));
        EXPECT_TRUE(
            game.shows(players == 1 ? "Every block is popped" : winner + " cleared every block first"));
        game.press("Menu");
    }
    EXPECT_TRUE(game.errors().empty());
}

TEST_F(PopitBlocks, TheWinnersNewsLiesOnTheirOwnArea) {
    for (const auto& [players, winner] : {std::pair{1, 1}, {2, 2}, {3, 1}, {3, 2}, {3, 3}, {4, 3}}) {
        begin(players);
        game.the<FinishGamePopitGame3>().declare(winner);
        game.wait(0.5f);
        const std::string news = players == 1 ? "You win!" : ui::playerName(winner) + std::string(" wins!");
        const Label* shown = nullptr;
        for (const Label* label : scene().findAll<Label>())
            if (label->text == news && label->object().visible())
                shown = label;
        ASSERT_TRUE(shown) << players << " " << winner;
        const Object& text = shown->object();
        const Rect span{Vec2(text.position()), shown->size() * Vec2(text.scale())};
        const Rect window = *scene().findAll<SahneKontrol>()[winner - 1]->camera.viewport;
        EXPECT_LE(window.min().x, span.min().x) << players << " " << winner;
        EXPECT_GE(window.max().x, span.max().x) << players << " " << winner;
        // The size as it appears: a font of 72 at a scale of 0.5 gives just 36.
        EXPECT_GE(shown->layout().fontSize * text.scale().x, 36) << players << " " << winner;
    }
}

TEST_F(PopitBlocks, AnAreaClearedAfterTheTimeOutIsStillLost) {
    begin(1);
    const int firstArea = store().getInt(lastAreaKey);
    std::vector<PatlamaSayici*> pieces = scene().findAll<PatlamaSayici>();
    // One bubble from each of three pieces gives the 3 in the text below; destroying the pieces
    // after the time-out must not raise it.
    for (PatlamaSayici* piece : {pieces[0], pieces[1], pieces[2]})
        piece->pop(*piece->popitBlock().front());
    game.wait(30.2f);
    for (Object* piece : scene().findAllTagged(pieceTag))
        piece->destroy();
    ASSERT_TRUE(game.waitForText("Time ran out: 3 of 192 bubbles popped"));
    game.wait(1);
    EXPECT_FALSE(game.shows("You win!"));
    // Scripts the draw of the area just played, which must not come up twice running.
    rng().script({static_cast<float>(firstArea)});
    game.press("Play again");
    EXPECT_NE(store().getInt(lastAreaKey), firstArea);
}

TEST_F(PopitBlocks, APieceJoinsOneOfItsKindOnceAndTheyBurstTogether) {
    game.load([](Scene& scene) {
        Object& area = scene.add("area");
        // The floor is 1 high, so its top is at y = 0. The lower piece rests on it and the upper
        // one falls 2 units onto that piece, making 2 + 2 = 4 bubbles.
        area.child("floor").at(0, -0.5f).add<BoxCollider>(Vec3(9, 1, 2));
        for (const float y : {0.5f, 3.5f})
            area.child("piece").add<PatlamaSayici>(PieceLayout{{{0, y}, {1, y}}, Hue::Red},
                                                   mergeKindOf(Hue::Red, 0));
    });
    game.wait(2);
    ASSERT_EQ(scene().findAllTagged(pieceTag).size(), 1u);
    const Ref piece = game.the<PatlamaSayici>();
    ASSERT_EQ(piece->popitBlock().size(), 4u);
    // Walks over a copy, since the piece and its list are gone after the last pop.
    for (const auto& bubble : std::vector(piece->popitBlock())) {
        ASSERT_TRUE(piece);
        piece->pop(*bubble);
        game.wait(1.1f);
    }
    EXPECT_FALSE(piece);
}

TEST_F(PopitBlocks, APieceAtRestIsOnePictureAndItsBubblesAreDrawnWhileOneSprings) {
    begin(1);
    game.wait(1); // For the clock to show.
    const auto triangles = [&] {
        game.draw();
        return game.renderer().stats().triangles;
    };
    triangles(); // Paints the stills.
    const int resting = triangles();
    PatlamaSayici& piece = *scene().findAll<PatlamaSayici>().front();
    const Still& still = *piece.object().get<Still>();
    const long version = still.version();
    piece.pop(*piece.popitBlock().front());
    game.wait(0.1f);
    EXPECT_FALSE(still.enabled());
    EXPECT_GT(triangles(), resting + 20);

    game.wait(1);
    EXPECT_TRUE(still.enabled());
    // Being enabled again is not enough: without a newer version the old picture would show the
    // bubble still up.
    EXPECT_GT(still.version(), version);
    triangles(); // Paints it again, with the bubble down.
    EXPECT_LE(triangles(), resting + 4);
}

TEST_F(PopitBlocks, NoPieceGrowsTallerThanItsWindow) {
    // Whoever leaves one colour for last brings all its pieces down on one another.
    for (int variant = 0; variant < 6; ++variant)
        for (int hue = 0; hue < hueCount; ++hue) {
            // An area is not drawn twice running, so the memory of the last one is cleared to let
            // the scripted variant through.
            store().set(lastAreaKey, -1);
            game.load("PopitBlocksMenu");
            rng().script({static_cast<float>(variant)});
            game.press("1 player");
            game.wait(2);
            // Leaves the pieces of one colour only, which then fall and merge.
            for (Object* piece : scene().findAllTagged(pieceTag))
                if (piece->name != mergeKindOf(static_cast<Hue>(hue), variant).targets.front())
                    piece->destroy();
            game.wait(2);
            for (const PatlamaSayici* piece : scene().findAll<PatlamaSayici>()) {
                const auto height = [](const auto& bubble) { return bubble->object().position().y; };
                const auto [foot, top] = std::ranges::minmax(piece->popitBlock(), {}, height);
                // Measured between bubble centres: with centres 1 apart, eight in a column span 7
                // and pass, nine span 8 and fail.
                EXPECT_LT(height(top) - height(foot), 7.5f) << variant << " " << hue;
            }
        }
}

TEST_F(PopitBlocks, RedCubesThatTouchShareAGroup) {
    game.load([](Scene& scene) {
        auto& control = scene.add("control").add<PopitGame3GameControl>();
        for (const int x : {0, 1, 5, 6}) {
            Object& cube = scene.add(std::to_string(x)).at(static_cast<float>(x), 0);
            // Kinematic cubes do not fall, so 0 and 1 keep touching, as do 5 and 6, with a gap
            // between the pairs.
            cube.add<Body>().setKinematic(true);
            cube.add<GamePopit3Temas>(control);
        }
    });
    game.wait(0.2f);
    for (const auto& [cube, group] : {std::pair{"0", "ListeObjesi1"},
                                      {"1", "ListeObjesi1"},
                                      {"5", "ListeObjesi2"},
                                      {"6", "ListeObjesi2"}})
        EXPECT_EQ(game.object(cube).root().name, group);
}

} // namespace
} // namespace thistlecap::popit_blocks
