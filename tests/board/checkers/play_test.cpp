/*
 * Plays checkers through the running app: a Driver loads scenes, presses buttons, taps pieces and
 * squares and lets time pass before the tests look at Core, the screen and the sounds. begin()
 * goes through the menu, and setUp() then swaps in a small position by starting another game. In a
 * one-player game the human has Core's White whatever the look; the look decides who opens, and
 * with UserColor::Black that is Core's Black. The lengths of the waits matter, since computer
 * moves, results and the lots come after delays.
 */
#include "board/checkers/game_controller.h"
#include "board/checkers/view/art.h"
#include "board/checkers/view/board_controller.h"
#include "board/checkers/view/ui_view_controller.h"
#include "driver/driver.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/label.h"
#include "engine/render/model.h"
#include "shell/services/ads.h"

#include <gtest/gtest.h>

#include <set>

namespace thistlecap::checkers {
namespace {

using enum CheckerColor;

struct Choice {
    int piece = 0;
    int square = 0;
    // Lower than any score bestMove() gives, so the first move tried replaces it. It stays when
    // there is no move to try.
    int worth = -1000;
};

/// The move that leaves the side to move with the greatest lead, `depth` moves on.
Choice bestMove(const Core& core, int depth) {
    const CheckerColor side = core.CurrentMoveColor();
    Choice best;
    for (const Checker& piece : core.checkers())
        for (int square : core.targetsOf(piece)) {
            Core next = core;
            next.FindAvailableSquares(piece.Id);
            next.TryToMoveChecker(square);
            // A piece of lead is worth 10, so three against two scores 10. A finished game scores
            // 500 or -500 instead.
            int worth = 10 * (next.count(side) - next.count(opponentOf(side)));
            // The deeper score is seen by whoever moves next: its sign turns when the turn has
            // passed, and stays when the same side goes on jumping.
            if (next.GameEnd())
                worth = next.GameEnd()->winner == side ? 500 : -500;
            else if (depth > 1)
                worth = bestMove(next, depth - 1).worth * (next.CurrentMoveColor() == side ? 1 : -1);
            // Varies the choice between equal moves by less than a piece is worth. It draws from
            // decorRng(), not from the rng() that tests script.
            worth += decorRng().below(3);
            if (worth > best.worth)
                best = {piece.Id, square, worth};
        }
    return best;
}

class Checkers : public testing::Test {
protected:
    void begin(std::string_view players, std::string_view look) {
        game.load(menuScene);
        game.press(players);
        game.press(look);
        // Lets the play scene come up, since setUp() and core() need its GameController.
        game.wait(1.8f);
    }

    // The Ids are the square numbers, so a test names pieces by where they start. The closing wait
    // is short enough that a computer due to open has not yet moved.
    void setUp(std::initializer_list<int> whites, std::initializer_list<int> blacks) {
        std::vector<Checker> pieces;
        for (CheckerColor side : {White, Black})
            for (int id : side == White ? whites : blacks)
                pieces.push_back({id, Position::ofSquare(id), side});
        game.the<GameController>().StartGame(pieces);
        game.wait(0.6f);
    }

    // Needs a started game: CoreInstance() is null until then, as the test of the lots shows.
    const Core& core() const { return *game.the<GameController>().CoreInstance(); }

    void move(int piece, int square) {
        game.tap("checker " + std::to_string(piece));
        game.tap("square " + std::to_string(square));
        game.wait(0.45f);
    }

    /// Plays by touches, White looking further ahead than a human Black.
    void playOut() {
        const bool twoPlayers = game.the<GameController>().Mode == GameMode::PlayerVsPlayer;
        // One pass is a step or a single jump, so a chain takes several. The limit ends a game
        // that would otherwise go round and round.
        for (int turn = 0; turn < 500 && !core().GameEnd(); ++turn) {
            const bool whiteMoves = core().CurrentMoveColor() == White;
            if (whiteMoves || twoPlayers) {
                const Choice choice = bestMove(core(), whiteMoves ? 4 : 1);
                move(choice.piece, choice.square);
            } else {
                game.wait(0.6f);
            }
        }
        game.wait(1.8f);
    }

    Driver game;
};

TEST_F(Checkers, AGoodPlayerBeatsTheComputer) {
    begin("1 player", "Black");
    playOut();
    EXPECT_TRUE(game.shows("You Win"));
    EXPECT_EQ(game.timesPlayed("common/win"), 1);
    game.press("Play again");
    EXPECT_EQ(core().checkers().size(), 24u);
    // The Black look is kept for the new game, so the computer opens it.
    EXPECT_EQ(core().CurrentMoveColor(), Black);
    EXPECT_TRUE(game.errors().empty());
}

TEST_F(Checkers, TwoPlayFromAboveAndLeave) {
    begin("2 players", "White");
    game.press("camera");
    game.wait(1.1f);
    // From above a drag does not turn the board, so the button that turns it back is hidden.
    EXPECT_FALSE(game.sees("undo"));
    playOut();
    EXPECT_TRUE(game.shows("Player 1 Win"));
    game.press("Menu");
    EXPECT_TRUE(game.waitForScene(menuScene));
}

TEST_F(Checkers, TheComputerThinksBeforeEachJumpOfOnePiece) {
    begin("1 player", "White");
    game.the<GameController>().CurrentUserColor = UserColor::Black;
    rng().script({0, 0, 1, 0}); // A second choice of piece, were there one.
    // Black's 1 jumps 10 to 19 and then 28 to 37, while 7 could have jumped 14. The pause before
    // each jump shows in the counts: four Whites after 0.6 seconds, three a second later.
    setUp({10, 28, 14, 56}, {1, 7});
    EXPECT_EQ(core().count(White), 4);
    game.wait(1);
    EXPECT_EQ(core().count(White), 3);
    game.wait(1);
    EXPECT_EQ(core().checker(1)->Square.Id(), 37);
    EXPECT_EQ(core().checker(7)->Square.Id(), 7);
}

TEST_F(Checkers, NothingOfAnAbandonedGameReachesTheNext) {
    begin("1 player", "White");
    setUp({35}, {26});
    // Tapped directly, because move() would wait and bring the result nearer before Restart is
    // pressed.
    game.tap("checker 35");
    game.tap("square 17");
    ASSERT_TRUE(core().GameEnd());
    game.press("pause");
    game.press("Restart");
    // Time enough for a delayed result of the old game to show itself; playOut() allows 1.8
    // seconds for one.
    game.wait(3);
    EXPECT_FALSE(game.sees("Play again"));
    EXPECT_EQ(game.timesPlayed("common/win"), 0);
    for (const Checker& piece : core().checkers()) {
        const Object& view = game.object("checker " + std::to_string(piece.Id));
        EXPECT_LT(distance(view.position(), CheckerScreenPosition(piece.Square)), 0.01f);
        EXPECT_EQ(view.getInChildren<Model>()->color, tintOf(lookOf(piece.Color, UserColor::White)).top);
    }
}

TEST_F(Checkers, TheResultSaysWhoHasNoPiecesLeft) {
    struct Case {
        const char* players;
        bool blackFirst; // Then Black jumps White's last piece.
        const char* title;
        const char* reason;
    };
    for (const Case& test : {Case{"1 player", false, "You Win", "AI has no pieces left."},
                             Case{"1 player", true, "AI  Win", "You have no pieces left."},
                             Case{"2 players", false, "Player 1 Win", "Player 2 has no pieces left."}}) {
        SCOPED_TRACE(test.reason);
        begin(test.players, "White");
        // Must come before setUp(), whose StartGame settles who opens. Black's 26 then jumps 35 to
        // 44.
        if (test.blackFirst)
            game.the<GameController>().CurrentUserColor = UserColor::Black;
        setUp({35}, {26});
        if (!test.blackFirst)
            move(35, 17);
        game.wait(3);
        ASSERT_TRUE(core().GameEnd());
        EXPECT_TRUE(game.shows(test.title));
        EXPECT_TRUE(game.shows(test.reason));
    }
}

// Two players may read the cards from either side of the board, as in the other checkers games.
TEST_F(Checkers, TheSideCardsTellASixFromANine) {
    begin("2 players", "White");
    // Six men against nine put both digits on the cards. Comparing whole sets also catches a mark
    // on some other text.
    setUp({62, 60, 58, 56, 55, 53}, {1, 3, 5, 7, 8, 10, 12, 14, 17});
    std::set<std::string> marked;
    for (const Object* card : game.object("Sides").children())
        for (const Object* part : card->children())
            if (const auto* label = part->get<Label>(); label && label->style.dieMark)
                marked.insert(label->text);
    EXPECT_EQ(marked, (std::set<std::string>{"6", "9"}));
}

TEST_F(Checkers, LotsGiveBlackAfterAnOddNumberOfFlips) {
    // The scripted number is the count of flips: 5 ends on Black, 8 on White.
    for (const auto& [flips, look] : {std::pair{5, UserColor::Black}, {8, UserColor::White}}) {
        game.load(playScene);
        rng().script({static_cast<float>(flips)});
        game.press("Random");
        game.wait(2.5f);
        // The game starts once the lots are settled, here between 2.5 and 4.5 seconds after the
        // press.
        EXPECT_FALSE(game.the<GameController>().CoreInstance());
        game.wait(2);
        EXPECT_TRUE(game.the<GameController>().CoreInstance());
        EXPECT_EQ(game.the<GameController>().CurrentUserColor, look);
    }
}

TEST_F(Checkers, ADragSpinsTheBoardOnlyInPerspective) {
    begin("2 players", "White");
    const auto turnAfterDrag = [this] {
        game.drag({-900, -200}, {-750, -200});
        game.wait(1);
        // The right axis has a z of 0 while the camera faces the board squarely, and abs() makes
        // the direction of the turn irrelevant.
        return std::abs(Camera::main()->object().right().z);
    };
    EXPECT_GT(turnAfterDrag(), 0.2f);
    game.press("undo");
    game.wait(0.3f);
    EXPECT_NEAR(Camera::main()->object().right().z, 0, 0.001f);
    game.press("camera");
    EXPECT_NEAR(turnAfterDrag(), 0, 0.001f);
}

TEST_F(Checkers, TheOfferShowsOneLastAd) {
    begin("2 players", "White");
    game.press("help");
    game.press("No ads");
    game.wait(2.8f);
    // The waiver is not yet in force after 2.8 seconds; by 3.2 a request for an ad reaches no
    // service.
    EXPECT_FALSE(shell::adsWaived());
    game.wait(0.4f);
    game.forget();
    shell::tryInterstitial();
    EXPECT_TRUE(game.serviceCalls().empty());
}

/// Where a model shows on the stage.
Rect onStage(const Model& model) {
    // The corners start inside out, so the first vertex sets both. A mesh without vertices would
    // leave them that way.
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{-low};
    for (const Mesh::Vertex& vertex : model.mesh->vertices) {
        const Vec2 point = Camera::main()->toStage(model.object().toWorld(vertex.position));
        low = min(low, point);
        high = max(high, point);
    }
    return {(low + high) / 2.f, high - low};
}

/// The children of `parent` of this name, or whose name begins with it, on the same side as `mark`.
std::vector<const Object*> onSideOf(const Object& mark, const Object& parent, std::string_view name) {
    // The product of the two x values is positive when both lie on one side of the middle; at x 0
    // a child belongs to neither.
    std::vector<const Object*> found;
    for (const Object* child : parent.children())
        if (child->name.starts_with(name) && child->position().x * mark.position().x > 0)
            found.push_back(child);
    return found;
}

TEST(CheckersPiles, FullPilesStayOnTheirCoastersBelowTheCards) {
    constexpr float cardGlow = 24; // Round the card of the side to move.
    for (const auto& [width, height] : {std::pair{1920, 1080}, {1440, 1080}, {2520, 1080}}) {
        // Each stage shape, 16:9, 4:3 and 21:9, needs a Driver of its own, so these checks do
        // without the fixture.
        Driver game({.width = width, .height = height});
        game.load(menuScene);
        game.press("1 player");
        game.press("White");
        game.wait(1.8f);
        // Tells the view alone that the pieces are gone, so Core's list stays whole while it is
        // walked. The 24 pieces make two piles of 12.
        for (const Checker& piece : game.the<GameController>().CoreInstance()->checkers())
            game.the<BoardController>().OnRemoveChecker(piece);
        game.wait(2);
        // The names must follow the real state: the first pass is in perspective, and the press at
        // its end switches to the view from above.
        for (const char* view : {"in perspective", "from above"}) {
            SCOPED_TRACE(testing::Message() << width << "x" << height << ", " << view);
            const Object& board = game.object("Board");
            for (const Object* coaster : board.children()) {
                if (coaster->name != "coaster")
                    continue;
                const Rect foot = onStage(*coaster->get<Model>());
                const std::vector<const Object*> pile = onSideOf(*coaster, board, "checker ");
                EXPECT_EQ(pile.size(), checkerCount);
                // Stage y grows upwards, so the pile's top is its greatest y, to be compared with
                // the card's lower edge.
                float top = foot.max().y;
                for (const Object* piece : pile) {
                    EXPECT_TRUE(foot.contains(Camera::main()->toStage(piece->position()))) << piece->name;
                    top = std::max(top, onStage(*piece->getInChildren<Model>()).max().y);
                }
                for (const Object* card : onSideOf(*coaster, game.object("Sides"), "side card"))
                    EXPECT_LT(top, card->position().y - UiViewController::cardSize.y / 2 - cardGlow);
            }
            game.press("camera");
            game.wait(1.1f);
        }
    }
}

// The double spaces belong to the texts and are compared as they stand.
// TheResultSaysWhoHasNoPiecesLeft expects the same "AI  Win" on the screen.
TEST(CheckersTexts, ResultsKeepTheirSpacing) {
    EXPECT_EQ(winMessage({Black, false}, GameMode::PlayerVsAI), "AI  Win");
    EXPECT_EQ(winMessage({Black, true}, GameMode::PlayerVsAI), "AI Win! You have no available moves!");
    EXPECT_EQ(winMessage({White, true}, GameMode::PlayerVsPlayer),
              "Player 1 Win!  Player 2 have no available moves!");
}

} // namespace
} // namespace thistlecap::checkers
