/*
 * Checks how hard each kind of shooter shoots and when it may be played. load() builds a table
 * with a countdown and one piece, and impulseOf() flicks it with scripted random draws, so the
 * speed is known beforehand. Calling it straight after load() shoots during the countdown, while
 * expectRange() waits until that is over.
 */
#include "engine/core/random.h"
#include "engine/store/store.h"
#include "shell/countdown.h"
#include "soccer/core/keys.h"
#include "target/common/table.h"
#include "target/common/target_fixture.h"

namespace thistlecap::target {
namespace {

using enum soccer::Manager;

class Shooters : public TargetGame {
protected:
    /// Loads a bare table with one piece, whose speed after a shot is the impulse.
    template <class Kind>
    Shooter& load(const char* tag) {
        game.load([tag](Scene& scene) {
            addTable(scene);
            // Touches must get past the countdown to the piece, or a refused shot would prove
            // nothing about the shooter itself.
            shell::addCountdown(scene).letTouchesThrough();
            addPiece(scene, "piece", {.radius = 1, .mass = 1}).tagged(tag).add<Kind>();
        });
        return game.the<Kind>();
    }
    float impulseOf(Shooter& piece, float pull, float draw) {
        // A new generator drops draws left from an earlier shot, and all twenty scripted ones are
        // equal, so it does not matter which of them the shot uses.
        rng() = Random();
        rng().script(std::vector(20, draw));
        flick(piece, 0, pull);
        // The speed is read two frames after the release, before the table can slow the piece
        // much. With a mass of 1 it equals the impulse.
        game.frames(2);
        return piece.object().get<Body>()->speed();
    }
    template <class Kind>
    void expectRange(float weakestOfOne, float strongest) {
        // A pull of 1 with a draw of 0 gives the weakest shot of that pull, and a pull of 10 with
        // a draw of 99 the strongest of all.
        for (const auto& [pull, draw, impulse] :
             {std::tuple{1.f, 0.f, weakestOfOne}, {10.f, 99.f, strongest}}) {
            Shooter& piece = load<Kind>("p1");
            game.wait(2.4f);
            EXPECT_NEAR(impulseOf(piece, pull, draw), impulse, 0.1f);
            // The shot uses up the permission of the whole kind, not just of this piece. The
            // second round can shoot because loading grants it again.
            EXPECT_FALSE(Kind::canShoot());
        }
    }
};

TEST_F(Shooters, EachHasItsOwnRangeOfPowerAndOneShot) {
    expectRange<playerControllerGame1>(25, 86.7f);
    expectRange<playerControllerGame2>(15, 48.45f);
    expectRange<playerControllerGame3>(25, 73.95f);
}

TEST_F(Shooters, OnlyTheGolfBallMayBePlayedDuringTheCountdown) {
    // There is no wait after load(), so these three shots fall within the countdown.
    EXPECT_EQ(impulseOf(load<playerControllerGame1>("p1"), 1, 0), 0);
    EXPECT_EQ(impulseOf(load<playerControllerGame2>("p1"), 1, 0), 0);
    EXPECT_GT(impulseOf(load<playerControllerGame3>("p1"), 1, 0), 0);
}

TEST_F(Shooters, APiecePressedDuringTheCountdownIsShotWhenLetGoAfterGo) {
    for (const char* menu : {"PenaltyMenu", "MiniCurlingMenu"}) {
        game.load(menu);
        game.press("2 players");
        ASSERT_TRUE(game.waitForText("Ready")) << menu;
        // Its ring shows only after "Go!".
        const Object& piece = *scene().findTagged("p1");
        // The press comes before "Go!" and the release after it. The piece must stay still while
        // held, and the early press must not spoil the shot.
        game.down(0, piece);
        game.move(0, Target::world(piece.position() - Vec3(2, 0, 0)), 0.2f);
        ASSERT_TRUE(game.waitUntil(shell::GeriSayimAudio::GerisayimBitti, 3)) << menu;
        EXPECT_EQ(piece.get<Body>()->speed(), 0) << menu;
        game.frames(2);
        game.up(0);
        game.frames(2);
        EXPECT_GT(piece.get<Body>()->speed(), 0) << menu;
    }
}

TEST_F(Shooters, OnlyASoccerDiscKeepsToItsSidesTurnAndHasItsTeamsPower) {
    soccer::TurnState& match = soccer::turnState(GlobalGameManagerGame3);
    match.whosTurn = 1;
    store().set(soccer::keys::playerFlag, 0);
    // No wait is needed, since this kind may shoot during the countdown. With side 1 to play,
    // "Player_2" is refused and "Player" leaves with its team's 30, while "p2" is no soccer disc
    // and keeps the plain 25 whoever's turn it is.
    EXPECT_EQ(impulseOf(load<playerControllerGame3>("Player_2"), 1, 0), 0);
    EXPECT_NEAR(impulseOf(load<playerControllerGame3>("Player"), 1, 0), 30, 0.1f);
    EXPECT_NEAR(impulseOf(load<playerControllerGame3>("p2"), 1, 0), 25, 0.1f);
    EXPECT_EQ(match.player.shoots, 2);
}

} // namespace
} // namespace thistlecap::target
