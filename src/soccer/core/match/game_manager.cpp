/*
 * Runs a match by passing one value along: a flick that has played out, an empty time bar or a
 * goal puts the next player in `round`, and `roundTurnManager` makes that a turn. The flags in the
 * shared `state()` decide which of these may act. A flick waits in `shot_`, which a goal stops so
 * that its own sequence can take over. The clock, the goal limit and the penalty count all end the
 * match through `manageGameFinishState`.
 */
#include "soccer/core/match/game_manager.h"

#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "shell/countdown.h"
#include "soccer/core/match/penalty_rounds.h"
#include "soccer/core/pieces/ball.h"
#include "soccer/core/pieces/cpu_team.h"
#include "soccer/core/pieces/player_teams.h"
#include "soccer/core/rules/turn_order.h"
#include "soccer/core/tags.h"
#include "soccer/core/teams.h"

namespace thistlecap::soccer {
namespace {

constexpr float regroupTime = 3; // From putting the ball back to the next kick-off.

} // namespace

GlobalGameManager::GlobalGameManager(const MatchSet& set)
    : set(set), fixture(readFixture(set, scenes().name())) {}

void GlobalGameManager::onCreate() {
    // Replaces the whole state, so fields not named here return to their defaults and nothing is
    // left of an earlier match.
    state() = {.gameMode = fixture.gameMode, .isPenaltyKick = fixture.isPenaltyKick};
    // Until its first step, the clock reads what it will start from.
    clock_ = clockAt(set.flagship ? shell::GeriSayimAudio::length : 0);
    // A team's bonus must be in place before `onStart` hands out the first turn, which fills the
    // bars.
    for (int player = 1; player <= fixture.players; ++player)
        timeBars_[player - 1].shootTime += teamOf(player).time;
    manageGameModes();
}

/// Takes off the table whichever of player 2 and the CPU does not play.
void GlobalGameManager::manageGameModes() const {
    for (Object* disc : scene().findAllTagged(state().againstCpu() ? tags::player2 : tags::cpu))
        disc->hide();
    if (auto* cpu = scene().find<OpponentAI>(); cpu && !state().againstCpu())
        cpu->object().hide();
}

void GlobalGameManager::onFrame() {
    if (state().gameIsFinished)
        return;
    updateClock();
    if (!set.keepsOnlyTime)
        updateTimeBars();
}

void GlobalGameManager::updateClock() {
    if (set.flagship && !shell::GeriSayimAudio::GerisayimBitti())
        return;
    // Time counts from the load, not from the end of the countdown, so the countdown's seconds are
    // already spent when the flagship's clock first moves.
    clock_ = clockAt(gameTime().sinceLoad);
    if (clock_.secondsLeft == 0)
        manageGameFinishState();
}

MatchClock GlobalGameManager::clockAt(float sinceLoad) const {
    return fixture.isPenaltyKick ? MatchClock{MatchClock::penaltyReading}
                                 : MatchClock::at(sinceLoad, fixture.gameTimer);
}

void GlobalGameManager::updateTimeBars() {
    const int player = state().whosTurn;
    if (fixture.isPenaltyKick || fixture.solo() || state().shootHappened || !state().mayPlay(player))
        return;

    TimeBar& bar = timeBars_[player - 1];
    bar.drain(gameTime().delta);
    if (bar.empty()) {
        // Running out of time costs the turn without a flick: of two players, an empty bar for
        // player 1 brings on player 2.
        state().round = playerAfter(player, fixture.players);
        roundTurnManager();
    }
}

/// Gives the turn to the player whom `round` names.
void GlobalGameManager::roundTurnManager() {
    TurnState& turn = state();
    if (turn.gameIsFinished || turn.goalHappened)
        return;

    // With two players a `round` of 3 becomes 2. The result goes back into `round` too, so that
    // both agree.
    turn.whosTurn = turn.round = std::clamp(turn.round, 1, fixture.players);
    // Between people this is true on any turn, so `whosTurn` has to tell which of them it is.
    turn.canShoot = turn.playersTurn() || !turn.againstCpu();
    turn.opponentCanShoot = turn.opponentsTurn();
    turn.shootHappened = false;
    turn.player.flickInPlay = turn.opponent.flickInPlay = false;
    turn.deydi = false;
    for (TimeBar& bar : timeBars_)
        bar.fill();
    // Comes last, so that listeners see the finished state of the new turn.
    turnChanged();
}

void GlobalGameManager::managePostShoot(int shooter) {
    if (set.keepsOnlyTime)
        return roundTurnManager();
    state().shootHappened = true;
    // Drops the wait of an earlier flick, which would otherwise pass the turn a second time.
    shot_.stop();
    shot_ = run(playOutShot(shooter));
}

Routine GlobalGameManager::playOutShot(int shooter) {
    co_await seconds(timeStepToAdvanceRound);
    state().round = playerAfter(shooter, fixture.players);
    // A goal that counts stops this routine, so a penalty that gets this far is recorded as a
    // miss.
    if (fixture.isPenaltyKick)
        resetTable(shooter, false);

    co_await seconds(set.handOverDelay);
    roundTurnManager();
}

bool GlobalGameManager::managePostGoal(int scorer) {
    TurnState& turn = state();
    if (turn.goalHappened || turn.gameIsFinished || set.keepsOnlyTime)
        return false;

    // Otherwise the turn would pass in the middle of the celebration, and a penalty would be
    // recorded twice.
    shot_.stop();
    turn.goalHappened = true;
    turn.canShoot = false;
    turn.shootHappened = false;
    ++turn.tallyOf(scorer).goals;
    // The side that conceded plays next. Goals go by side, hence 2 and not the number of players.
    turn.round = playerAfter(scorer, 2);
    goalScored(scorer);
    run(celebrateGoal(scorer));
    return true;
}

Routine GlobalGameManager::celebrateGoal(int scorer) {
    // The banner takes 0.5 + 0.75 + 0.5 = 1.75 seconds, so with `regroupTime` play resumes 4.75
    // seconds after the goal.
    co_await seconds(bannerSlide + bannerHold + bannerSlide);
    resetTable(scorer, true);
    co_await seconds(regroupTime);

    // Must be cleared before `roundTurnManager`, which hands out nothing while it is set.
    state().goalHappened = false;
    if (!set.flagship && state().tallyOf(scorer).goals > goalLimit)
        manageGameFinishState();
    // The clock or the last penalty may also have ended the match during the waits above.
    if (state().gameIsFinished)
        co_return;
    roundTurnManager();
    playResumed();
}

/// Sends the ball and the teams back to their places, after a goal or a missed penalty.
void GlobalGameManager::resetTable(int kicker, bool scored) {
    if (auto* penalties = object().get<PenaltyController>())
        penalties->updateResultArray(kicker, scored);
    if (auto* people = scene().find<PlayerAI>(); people && set.regroup != Regroup::Nobody)
        people->regroup();
    if (auto* cpu = scene().find<OpponentAI>(); cpu && set.regroup == Regroup::Everyone)
        cpu->regroup();
    if (auto* ball = scene().find<BallManager>())
        ball->putBack(fixture.isPenaltyKick ? penaltyKickBallPosition : ballStartingPosition);
}

void GlobalGameManager::manageGameFinishState() {
    // Set ahead of the early return, so that Finger Knockout stops too, though it gets no result
    // here.
    state().gameIsFinished = true;
    state().canShoot = false;
    if (result_ || fixture.knockout)
        return;

    // Kept before `decided` goes out, so that listeners can already read `result`.
    result_ = settleMatch(state());
    decided(*result_);
    after(set.flagship ? resultDelay : 0, [this] { closed(*result_); });
}

} // namespace thistlecap::soccer
