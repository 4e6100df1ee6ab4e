/*
 * Plays carrom through touches on the driver and checks the board, the match and the screen. A
 * test starts a game with begin(), makes a shot with shoot() or pullAndLetGo(), and waits in
 * settle() until the next turn or a winner. Outcomes that are hard to shoot for are forced by
 * moving discs with sink() or at() while the shot still runs, so this must come before settle().
 * The first test plays whole games by itself, choosing its shots by geometry.
 */
#include "driver/driver.h"
#include "engine/store/store.h"
#include "soccer/core/keys.h"
#include "soccer/core/turn_state.h"
#include "tabletop/carrom/aim_arrow.h"
#include "tabletop/carrom/game_manager.h"
#include "tabletop/carrom/layout.h"
#include "ui/sound.h"

#include <gtest/gtest.h>

namespace thistlecap::carrom {
namespace {

class Carrom : public testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(game.errors().empty()); }

    void begin(bool withQueen) {
        game.load("Menu");
        if (withQueen)
            game.press("queen");
        game.press("2 players");
        game.wait(0.5f);
    }

    const Match& match() { return game.the<GameManager>().match(); }
    Vec2 strikerPlace() { return game.object("Striker").position(); }
    std::string slider() { return "slider " + std::to_string(match().mover()); }
    static Target at(Vec2 place) { return Target::world(Vec3(place, 0)); }

    // Keeps the slider's own screen x and takes just the height from the world point (0, y), so
    // the tap lands on the slider level with y on the board. The wait lets the striker arrive,
    // since callers read its place next.
    void placeStriker(float y) {
        game.tap({game.stagePoint(slider()).x, at({0, y}).locate().y});
        game.wait(0.6f);
    }
    // The finger goes the opposite way to the aim, and the length of the aim is the length of the
    // pull.
    void shoot(Vec2 aim) { game.drag(at(strikerPlace()), at(strikerPlace() - aim)); }
    /// Presses the striker and pulls it back, and lets go a frame later.
    void pullAndLetGo(Vec2 pull, std::string_view readout) {
        // The touch is made step by step because the readout has to be checked while the finger is
        // still down, which a whole drag() leaves no moment for.
        game.down(0, at(strikerPlace()));
        game.move(0, at(strikerPlace() - pull), 0.2f);
        EXPECT_TRUE(game.shows(readout));
        game.up(0);
        game.frames(2);
    }
    // The slider's name is built anew at each look, since the mover may change during the wait. A
    // winner ends the wait as well, because a finished game need not offer another slider.
    bool settle(float timeout = 8) {
        return game.waitUntil([this] { return match().winner() || game.canPress(slider()); }, timeout);
    }
    // Places the disc at a corner pocket and leaves the potting to the game, so frames must pass
    // before the match counts it.
    static void sink(Object& disc) { disc.at(pocketOffset, pocketOffset); }

    /// Takes the straightest shot at a pocket that the mover has, heedless of what lies between.
    void playBestShot() {
        const float x = sideOf(match().mover()) * baselineOffset;
        // The queen comes first while she is on the board, because no colour can be cleared before
        // her.
        std::vector<Object*> targets = scene().findAllTagged("Queen");
        if (targets.empty())
            targets = scene().findAllTagged(nameOf(colourOf(match().mover())));
        // The dot product of two unit vectors is never below -1, so the first candidate beats -2.
        float best = -2, bestY = 0;
        Vec2 bestSpot{0};
        for (const Object* piece : targets) {
            for (const PotScript* pocket : scene().findAll<PotScript>()) {
                const Vec2 way = unit(pocket->object().position() - piece->position());
                // This is where the striker's centre must be when it touches the piece exactly
                // opposite the pocket: one piece radius plus one striker radius behind the piece.
                const Vec2 spot = Vec2(piece->position()) - way * (pieceRadius + strikerRadius);
                for (float y = -2.4f; y <= 2.4f; y += 0.4f) {
                    // Straightness is the cosine between the striker's path and the piece's path
                    // to the pocket: 1 is a straight shot, 0 a right angle. Of equal shots the
                    // first one found stays.
                    if (const float straightness = dot(unit(spot - Vec2(x, y)), way); straightness > best)
                        std::tie(best, bestY, bestSpot) = std::tuple(straightness, y, spot);
                }
            }
        }
        placeStriker(bestY);
        // Aims from where the striker really stands, which may differ from bestY. The pull is 2
        // long whatever the distance.
        shoot(2.f * unit(bestSpot - strikerPlace()));
    }

    Driver game;
};

TEST_F(Carrom, AGameIsPlayedToItsEndWithAndWithoutTheQueen) {
    for (const bool withQueen : {false, true}) {
        begin(withQueen);
        EXPECT_EQ(scene().findAll<Piece>().size(), withQueen ? 19u : 18u);
        // The limit of 300 shots ends the loop even if nobody manages to win.
        for (int shot = 0; shot < 300 && !match().winner(); ++shot) {
            playBestShot();
            ASSERT_TRUE(settle());
            game.wait(0.3f);
            // Each colour has nine pieces, on the board or potted, and a returned piece must move
            // from one count to the other. With three potted, six must be left.
            for (const int player : {1, 2})
                ASSERT_EQ(
                    std::ssize(scene().findAllTagged(nameOf(colourOf(player)))) + match().potted(player), 9);
        }
        ASSERT_TRUE(match().winner());
        EXPECT_TRUE(game.shows(match().winner() == 1 ? "White wins!" : "Black wins!"));
        EXPECT_TRUE(game.shows(match().whyItEnded()));
        const int mover = match().mover();
        game.wait(16);
        EXPECT_EQ(match().mover(), mover);
        game.press("Menu");
        EXPECT_EQ(game.sceneName(), "Menu");
    }
}

TEST_F(Carrom, AFullBreakScattersThePackAndSettlesSoon) {
    begin(true);
    // The readout grows by 40 % per unit of pull, so a pull of 3 reads 120 % and the 4.375 used
    // further down reads 175 %. The slight sideways part keeps the break from being perfectly
    // straight.
    pullAndLetGo({3, 0.05f}, "120 %");
    ASSERT_TRUE(settle(5));
    int scattered = 0;
    for (const Piece* piece : scene().findAll<Piece>()) {
        // Folding the four quarters of the board into one lets a single comparison cover all four
        // walls.
        const Vec2 place = glm::abs(piece->object().position());
        EXPECT_LT(std::max(place.x, place.y), boardHalf);
        scattered += length(place) > 1.5f;
    }
    EXPECT_GE(scattered, 10);
}

TEST_F(Carrom, APullSetsTheImpulseAndLettingGoOnTheStrikerCancelsIt) {
    begin(false);
    // The finger is let go 0.3 from the striker's centre, still on the striker, so no shot is made
    // and player 1 keeps a live slider.
    shoot({0.3f, 0});
    EXPECT_TRUE(game.canPress("slider 1"));
    EXPECT_TRUE(game.shows("00 %"));

    auto& striker = game.the<Striker1>();
    float impulse = 0;
    // The impulse is taken at the moment of the shot, before later frames can slow the striker.
    // The y part is enough as the aim below has no x.
    striker.shot.add([&] { impulse = striker.rb.velocity.y * striker.rb.mass; });
    shoot({0, 1.25f});
    EXPECT_NEAR(impulse, 10.9375f, 0.05f);
}

TEST_F(Carrom, AShotTooWeakToMoveAnythingStillPassesTheTurnOnce) {
    begin(false);
    // The drag starts beside the striker's centre and ends 0.6 from it, far enough not to cancel
    // but too weak to set anything moving. Passing the turn twice would make player 1 the mover
    // again.
    game.drag(at(strikerPlace() - Vec2(0.5f, 0)), at(strikerPlace() - Vec2(0.6f, 0)));
    game.wait(5);
    EXPECT_EQ(match().mover(), 2);
}

TEST_F(Carrom, SlidersAreDeadDuringAShotAndAnUncoveredQueenReturns) {
    begin(true);
    shoot({0, 1});
    // White potting the queen keeps the turn even with a black piece in the same move, and the
    // cover is then due.
    sink(*scene().findTagged("Queen"));
    sink(*scene().findTagged("Black"));
    game.wait(0.3f);
    EXPECT_TRUE(game.shows("Pot a piece to cover the queen !"));
    EXPECT_FALSE(game.canPress("slider 1"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(match().mover(), 1);

    store().set(ui::effectsKey, 1);
    // Waiting a whole turn and a little more lets the time run out, which returns the queen to the
    // centre and passes the turn.
    game.wait(Timer::timerValue + 0.1f);
    EXPECT_EQ(game.timesPlayed("common/tick"), 3);
    EXPECT_EQ(match().mover(), 2);
    ASSERT_TRUE(scene().findTagged("Queen"));
    EXPECT_LT(length(scene().findTagged("Queen")->position()), 0.01f);
}

TEST_F(Carrom, AFoulReturnsAPieceAndTheStrikerMakesWayForOneOnTheBaseline) {
    begin(false);
    shoot({0, 1});
    sink(*scene().findTagged("White"));
    sink(game.object("Striker"));
    // The piece stands 0.1 from the middle of the next mover's baseline, where the striker would
    // overlap it. The striker and its slider must move to -0.6, and the piece must not be pushed.
    Object& obstacle = scene().findTagged("Black")->at(baselineOffset, 0.1f);
    ASSERT_TRUE(settle());
    game.wait(0.6f);
    EXPECT_EQ(scene().findAllTagged("White").size(), 9u);
    EXPECT_NEAR(strikerPlace().y, -0.6f, 0.01f);
    EXPECT_NEAR(game.object("slider 2").get<Slider>()->value(), -0.6f, 0.01f);
    EXPECT_EQ(obstacle.position().y, 0.1f);
}

TEST_F(Carrom, TheResultSaysWhatItCountsAndNoPowerReadoutStaysBehindIt) {
    begin(false);
    pullAndLetGo({0, 4.375f}, "175 %");
    for (Object* piece : scene().findAllTagged("White")) {
        // The nine whites go in one after another within a single move, so White wins when that
        // move is judged.
        sink(*piece);
        game.frames(3);
    }
    ASSERT_TRUE(settle());
    ASSERT_EQ(match().winner(), 1);
    EXPECT_TRUE(game.shows("All white pieces potted."));
    EXPECT_TRUE(game.shows("Pieces potted"));
    for (const std::string& caption : game.captions())
        EXPECT_EQ(caption.find('%'), std::string::npos) << caption;
}

TEST_F(Carrom, TheAimArrowReadsTheSoccerTurnState) {
    begin(false);
    EXPECT_FALSE(game.sees("selectionCircle"));
    soccer::turnState(soccer::Manager::GlobalGameManagerGame2).whosTurn = 1;
    store().set(soccer::keys::playerFlag, 8);
    game.down(0, at(strikerPlace()));
    // At 0.7 the circle shows without the arrow. The same touch then goes on to 1, and is never
    // let go, so no shot follows.
    game.move(0, at(strikerPlace() - Vec2(0.7f, 0)), 0.1f);
    EXPECT_TRUE(game.sees("selectionCircle"));
    EXPECT_FALSE(game.sees("aimArrow"));
    game.move(0, at(strikerPlace() - Vec2(1, 0)), 0.1f);
    EXPECT_EQ(game.the<soccer::AimGuide>().teamAim, 7);
}

} // namespace
} // namespace thistlecap::carrom
