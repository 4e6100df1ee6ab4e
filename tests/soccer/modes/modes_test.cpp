/*
 * Plays the knockout and ball-challenge modes from their menus to the result panel, and checks the
 * rules that name a winner. begin() makes the menu choices and waits out the countdown; flick(),
 * pieces() and drown() then steer the table, and resultIs() waits for the panel. Progress is read
 * from the shared turn state, which tells when a flick is possible and when the game is over. The
 * rule tests need no scene and pass ball counts straight to the functions.
 */
#include "driver/driver.h"
#include "driver/screen.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "party/clock/clock.h"
#include "shell/countdown.h"
#include "soccer/core/keys.h"
#include "soccer/core/tags.h"
#include "soccer/modes/ball-challenge/ball.h"
#include "soccer/modes/ball-challenge/referee.h"
#include "soccer/modes/ball-challenge/rules.h"
#include "soccer/modes/knockout/referee.h"
#include "soccer/modes/menus.h"
#include "ui/readouts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace thistlecap::soccer {
namespace {

class Modes : public testing::Test {
protected:
    /// Goes from a mode menu into play, and waits out the countdown unless told not to.
    void begin(const char* menu, const char* mode, int players, bool waitForGo = true) {
        game.load(menu);
        // The count, the mode and the start button are pressed in this order, each on the menu
        // that the one before has left.
        for (const std::string& choice :
             {std::to_string(players), std::string(mode), std::string("Btn-Start")})
            game.press(choice);
        if (waitForGo)
            game.wait(3);
    }
    void beginKnockout(int players) { begin(sceneNames::fingerMenu, "gameMode_1", players); }
    void beginChallenge(int players) { begin(sceneNames::ballChallengeMenu, "gameMode_2", players); }

    void flick(const Object& piece, Vec2 towards, float pull) {
        // The finger is dragged away from the goal point: a piece at (0, 0) sent towards (4, 0)
        // with a pull of 2 is dragged to (-2, 0). The distance to the point has no effect, as the
        // pull alone sets the strength.
        const Vec3 back = piece.position() - Vec3(unit(towards - Vec2(piece.position())) * pull, 0);
        game.drag(piece, Camera::main()->toStage(back), 0.1f);
    }

    /// The pieces still on the ice that belong, or do not belong, to a player.
    static std::vector<Object*> pieces(int player, bool own) {
        std::vector<Object*> found;
        // Comparing with own turns the filter round. Players count from 1, so pieces(0, false)
        // gives every piece still in play.
        for (enemymant* piece : scene().findAll<enemymant>())
            if (!piece->olmekapa && (ownerOf(piece->object().tag) == player) == own)
                found.push_back(&piece->object());
        return found;
    }

    // Sets the victims down beyond the edge in two rows of twelve, 2.5 apart so that they do not
    // land on each other. The first row runs from x -14 to 13.5 at y 12, and the thirteenth piece
    // starts the second at y -12. There is room for 24, which is four players with six pieces
    // each; a 25th would share a spot.
    static void drown(const std::vector<Object*>& victims) {
        for (std::size_t i = 0; i < victims.size(); ++i)
            victims[i]->at(-14 + 2.5f * static_cast<float>(i % 12), i < 12 ? 12 : -12);
    }

    bool resultIs(std::string_view title, float timeout = 15) {
        // The title is looked for after the panel has come up, so the timeout covers the wait for
        // the panel alone.
        return game.waitForText("Play again", timeout) && game.shows(title);
    }

    /// Once the game is over it is no one's turn: no chip is ringed or dimmed, no time bar runs, and no piece
    /// is ringed for a flick.
    bool noTurnShows() const {
        // all_of is also true of an empty list, so a scene without chips or bars passes those
        // parts.
        return std::ranges::all_of(
                   scene().findAll<ui::ScoreChip>(),
                   [](const ui::ScoreChip* chip) { return chip->turn == ui::ScoreChip::Turn::None; }) &&
               std::ranges::all_of(scene().findAll<ui::Bar>(),
                                   [](const ui::Bar* bar) { return bar->amount == 0; }) &&
               !game.sees("selectionCircle");
    }

    Driver game;
};

TEST_F(Modes, ALonePlayerCanClearTheIceInTime) {
    // The finished flag of another clock is set beforehand, and this game must run its course all
    // the same.
    party::gameIsFinished(party::TimerPush) = true;
    beginKnockout(1);
    while (!turnState().gameIsFinished) {
        // front() needs the player's piece to be on the ice, which holds as long as losing it ends
        // the game.
        const Object& own = *pieces(1, true).front();
        const auto away = [&own](const Object* target) {
            return distance(own.position(), target->position());
        };
        const Object* target = std::ranges::min(pieces(1, false), {}, away);
        Vec3 knot{0}; // The sum of the targets that stand together, and their number.
        // The nearest target is at distance 0 from itself, so the count in z is at least 1 and the
        // division below is sound. Targets at (4, 0) and (6, 0) add up to (10, 0, 2), which gives
        // the aim (5, 0).
        for (const Object* other : pieces(1, false))
            if (distance(other->position(), target->position()) < 3)
                knot += Vec3(Vec2(other->position()), 1);
        // The pull grows with the distance: 2.25 for a target 10 away, and the limit of 3 from
        // just under 15.
        flick(own, Vec2(knot) / knot.z, std::min(0.7f + 0.155f * away(target), 3.f));
        // The end of the game also ends the wait, since no further shot would come after the last
        // target.
        ASSERT_TRUE(game.waitUntil([] { return turnState().canShoot || turnState().gameIsFinished; }));
    }
    EXPECT_TRUE(resultIs("You win!"));
    game.press("Play again");
    // No one flicks in the second game, so it is lost when the clock runs out, and the longer
    // timeout allows for that.
    EXPECT_TRUE(resultIs("You lose", 45));
    EXPECT_TRUE(game.errors().empty());
}

TEST_F(Modes, ALonePlayersLossSaysWhy) {
    beginKnockout(1);
    // The lone player's own piece is put over the edge.
    drown({&game.the<SkorGoster1>().p1asil->object()});
    EXPECT_TRUE(resultIs("You lose"));
    EXPECT_THAT(game.captions(), testing::Contains(testing::HasSubstr("Your piece fell off")));
    game.press("Play again");
    // Every target goes over the edge just after the time is up: too late to count.
    ASSERT_TRUE(game.waitUntil([] { return turnState().gameIsFinished; }, 45));
    drown(pieces(1, false));
    EXPECT_TRUE(resultIs("You lose"));
    EXPECT_TRUE(game.shows("Time ran out: 0 of 10 knocked out"));
}

TEST_F(Modes, ALonePlayersPieceShakesWhenItHitsATarget) {
    beginKnockout(1);
    const enemymant& own = *game.the<SkorGoster1>().p1asil;
    const Object& face = own.face().object();
    flick(own.object(), {7.4f, 0}, 1.9f);
    // The shake is seen as a change in the scale of the face, which has to be back at exactly 1
    // afterwards.
    EXPECT_TRUE(game.waitUntil([&face] { return face.localScale != Vec3(1); }, 2));
    game.wait(3);
    EXPECT_EQ(face.localScale, Vec3(1));
}

TEST_F(Modes, KnockoutEndsWithAResultForEveryCount) {
    for (int players = 2; players <= 4; ++players) {
        beginKnockout(players);
        // The last player flicks at the nearest rival, and the others throw their own pieces in.
        while (game.waitUntil([] { return turnState().canShoot && !turnState().gameIsFinished; }, 5)) {
            const int player = turnState().whosTurn;
            const Object& own = *pieces(player, true).front();
            // Twice its own position lies straight outwards from the centre: a piece at (3, 1) is
            // sent towards (6, 2) with a pull of 3. The last player aims at the centre with 0.9.
            flick(own, player == players ? Vec2(0) : 2.f * Vec2(own.position()),
                  player == players ? 0.9f : 3);
            // Leaving here keeps front() from being called on an empty list, should the turn come
            // back to player 1.
            if (pieces(1, true).empty() && players == 2)
                break;
        }
        const std::string winner(ui::playerName(players));
        EXPECT_TRUE(resultIs(winner + " wins!")) << players;
        EXPECT_TRUE(game.shows(players == 2 ? winner + " was first to knock out 10."
                                            : winner + " is the last with pieces."))
            << players;
        EXPECT_TRUE(noTurnShows()) << players;
        game.press("Menu");
        EXPECT_EQ(game.sceneName(), sceneNames::fingerMenu);
    }
}

TEST_F(Modes, KnockoutIsADrawIfTheLastPiecesFallTogetherOrTheTopIsTied) {
    for (const int players : {2, 3}) {
        beginKnockout(players);
        // Every piece of every player goes over at the same moment.
        drown(pieces(0, false));
        EXPECT_TRUE(resultIs("It's a draw!"));
        EXPECT_TRUE(noTurnShows()) << players;
    }
    beginKnockout(4);
    drown(pieces(3, true));
    // Player 3 is out and the other three keep all six pieces, so the tie is settled by the clock,
    // hence the long timeout.
    EXPECT_TRUE(resultIs("It's a draw!", 100));
    EXPECT_TRUE(game.shows("Time ran out: Red, Blue and Green tie on 6 pieces left"));
    EXPECT_TRUE(noTurnShows());
}

TEST_F(Modes, TwoWhoDrawLevelInTheLastSecondsAreNotToldThatOneWon) {
    beginKnockout(2);
    drown(pieces(2, true));
    game.wait(1);
    // Blue's pieces have been gone for a second, but the result must still be open, because Red's
    // can follow and level the score.
    EXPECT_FALSE(game.shows("Red wins!"));
    drown(pieces(1, true));
    EXPECT_TRUE(resultIs("It's a draw!"));
}

TEST_F(Modes, BothSidesStartOnTheSameTeam) {
    constexpr std::array keys{"PlayerFlag", "Player2Flag", "OpponentFlag"};
    const std::array<std::function<void()>, 2> starts{[this] { beginKnockout(2); },
                                                      [this] { beginChallenge(2); }};
    for (const auto& start : starts) {
        // The start is expected to leave 0, so with -1 stored first a key that it did not write
        // would show.
        for (const char* key : keys)
            store().set(key, -1);
        start();
        for (const char* key : keys)
            EXPECT_EQ(store().getInt(key), 0) << key;
    }
}

TEST_F(Modes, ALonePlayerPicksOnlyTheirOwnTeam) {
    for (const int players : {1, 2}) {
        game.load(sceneNames::fingerMenu);
        game.press(std::to_string(players));
        game.press("gameMode_1");
        ASSERT_TRUE(game.waitForScene(sceneNames::fingerSetup));
        EXPECT_TRUE(game.shows(players == 1 ? "You" : "Player 1"));
        EXPECT_EQ(game.shows("Player 2"), players == 2);
        EXPECT_EQ(game.sees("p2-TBR"), players == 2);
    }
}

TEST_F(Modes, TheRouletteAsksEverySeatNamesWhoBeginsAndNoCountPlaysAsTwo) {
    using Seats = std::multiset<int>;
    rng().script({13});
    game.load(sceneNames::fingerMatch);
    game.frames();
    // The set holds the angle of each copy of the title and keeps duplicates. A copy for each of
    // four players would give four entries, so the same two are expected below.
    EXPECT_EQ(screen::facings("Who starts?"), (Seats{0, 180}));
    game.wait(1);
    // After a second the wheel has not given out the turn yet; two seconds later it has.
    EXPECT_EQ(turnState().whosTurn, 0);
    game.wait(2);
    EXPECT_EQ(turnState().whosTurn, 2);

    // Two sit at each edge, and read one title there.
    store().set(keys::knockoutPlayers, 4);
    game.load(sceneNames::fingerMatch);
    game.frames();
    EXPECT_EQ(screen::facings("Who starts?"), (Seats{0, 180}));
}

TEST(BallChallengeRules, WhoWins) {
    struct Case {
        std::vector<int> counts;
        bool timeIsUp;
        std::optional<int> winner;
    };
    // No value means that play goes on, and 0 means a draw. Of two zones empty at once the lower
    // number wins, as {10, 0, 0, 10} shows. With four zones a single ball left can win before
    // time, as in {6, 6, 1, 7}, while two players at {9, 1} play on.
    for (const Case& each : std::vector<Case>{{{0, 10}, false, 1},
                                              {{9, 1}, false, {}},
                                              {{9, 1}, true, 2},
                                              {{5, 5}, true, 0},
                                              {{10, 0, 0, 10}, false, 2},
                                              {{6, 6, 1, 7}, false, 3},
                                              {{3, 3, 7, 7}, false, {}},
                                              {{3, 3, 7, 7}, true, 0}})
        EXPECT_EQ(challengeWinner(each.counts, each.timeIsUp), each.winner)
            << testing::PrintToString(each.counts);
}

// The panel counts what the floor and the corners count, and leads with the winner, who does not look last.
TEST(BallChallengeResult, TellsTheStoryOfTheTable) {
    struct Case {
        int winner;
        std::vector<int> counts; ///< The balls in each zone.
        bool timeIsUp;
        std::vector<std::string> values;
        std::string_view counted;
        std::string_view why;
    };
    // With two players a row counts the balls in the other zone, so Blue leads with 7 when the
    // zones hold 7 and 3. With four it counts the balls left in the player's own zone, fewest
    // first: {4, 8, 0, 8} reads 0, 4, 8, 8.
    for (const Case& each : std::vector<Case>{
             {2, {7, 3}, true, {"7", "3"}, "other", "Time ran out."},
             {2, {7, 0}, false, {"7", "0"}, "other", "Blue emptied their zone."},
             {0, {5, 5}, true, {"5", "5"}, "other", "Time ran out."},
             {3, {4, 8, 0, 8}, false, {"0", "4", "8", "8"}, "left", "Yellow emptied their zone."},
             {1, {0, 9, 0, 11}, true, {"0", "0", "9", "11"}, "left", "Time ran out."}}) {
        const ui::Outcome outcome = challengeOutcome(each.winner, each.counts, each.timeIsUp);
        std::vector<std::string> values;
        for (const ui::Outcome::Row& row : outcome.rows) {
            values.push_back(row.value);
            // A row without a name must not have a larger share than the winner's row; a named one
            // may.
            EXPECT_TRUE(!row.name.empty() || row.share <= outcome.rows.front().share) << row.value;
        }
        EXPECT_EQ(values, each.values) << testing::PrintToString(each.counts);
        EXPECT_THAT(outcome.caption, testing::HasSubstr(each.counted));
        EXPECT_EQ(outcome.detail, each.why);
        if (each.winner != 0) {
            EXPECT_EQ(outcome.rows.front().tint, ui::playerTint(each.winner));
        }
    }
}

TEST_F(Modes, TheWeakestFlickCanEmptyItsZone) {
    for (const auto& [players, gap] : {std::pair{2, Vec2(0, 0)}, {4, Vec2(0, -4.8f)}}) {
        beginChallenge(players);
        // The loop ends when no ball carries the first zone's tag. After 55 seconds it ends
        // anyway, so a zone that cannot be emptied fails the check below instead of hanging.
        while (const Object* ball = gameTime().sinceLoad < 55 ? scene().findTagged(ballTags[0]) : nullptr) {
            flick(*ball, gap + Vec2(0.5f, 0), 2.6f);
            game.wait(1.5f);
        }
        EXPECT_TRUE(resultIs("Red wins!")) << players;
    }
    EXPECT_TRUE(game.errors().empty());
}

TEST_F(Modes, ABallPressedDuringTheCountdownIsFlickedWhenLetGoAfterGo) {
    begin(sceneNames::ballChallengeMenu, "gameMode_2", 2, false);
    ASSERT_TRUE(game.waitForText("Ready"));
    Object& ball = game.object("ball 1-1");
    game.down(0, ball);
    game.move(0, Camera::main()->toStage(ball.position() - Vec3(2, 0, 0)), 0.2f);
    ASSERT_TRUE(game.waitUntil(shell::GeriSayimAudio::GerisayimBitti, 3));
    // The pull is complete, but the ball must lie still until the finger lifts.
    EXPECT_EQ(ball.get<Body>()->speed(), 0);
    game.frames(2);
    game.up(0);
    game.frames(2);
    // The finger went 2 to the left, so the ball leaves to the right.
    EXPECT_GT(ball.get<Body>()->velocity.x, 0);
}

TEST_F(Modes, ABallThatChangesZoneDropsTheFingerThatHeldIt) {
    beginChallenge(2);
    Object& ball = game.object("ball 1-1");
    game.down(0, ball);
    game.move(0, game.stagePoint(ball) - Vec2(120, 0), 0.1f);
    // The ball is moved into the second zone while the finger still holds it.
    ball.at(5, 0);
    game.wait(0.1f);
    game.up(0);
    game.wait(0.1f);
    EXPECT_EQ(ball.tag, ballTags[1]);
    EXPECT_EQ(ball.get<Body>()->speed(), 0);
    // Nothing else is flicked, so the ball that changed zones leaves Red with fewer when time runs
    // out.
    EXPECT_TRUE(resultIs("Red wins!", 65));
}

} // namespace
} // namespace thistlecap::soccer
