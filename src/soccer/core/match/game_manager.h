#pragma once

#include "engine/scene/object.h"
#include "soccer/core/rules/fixture.h"
#include "soccer/core/rules/result.h"
#include "soccer/core/rules/timing.h"

namespace thistlecap::soccer {

/// The referee of a match of any set: keeps the clock and the time bars, hands out the turns, runs the
/// sequence after a goal and ends the match. It neither draws nor sounds: others watch it and its signals.
///
/// Add it before the pieces, since its creation resets the turn state. While it is disabled no turn is
/// handed out; `state().round` then says who will begin.
class GlobalGameManager : public Component {
public:
    static constexpr float timeStepToAdvanceRound = 3; ///< The seconds that a flick has to play out.
    static constexpr int goalLimit = 10;               ///< One more ends a match, except in the flagship.
    static constexpr float resultDelay = 3;            ///< From the end to the flagship's closing.
    // The table waits while the goal banner slides in, holds and slides out.
    static constexpr float bannerSlide = 0.5f;
    static constexpr float bannerHold = 0.75f;

    explicit GlobalGameManager(const MatchSet& set = baseSet);

    const MatchSet set;
    const Fixture fixture;

    Signal<> turnChanged;        ///< A turn was handed out.
    Signal<int> goalScored;      ///< By side 1 or 2.
    Signal<> playResumed;        ///< After a goal.
    Signal<MatchResult> decided; ///< The match is over. Not in Finger Knockout.
    Signal<MatchResult> closed;  ///< The time has come for the last whistle.

    TurnState& state() const { return set.state(); }
    MatchClock clock() const { return clock_; }
    const TimeBar& timeBar(int player) const { return timeBars_.at(player - 1); }
    const std::optional<MatchResult>& result() const { return result_; }

    /// Reports a player's flick. The turn passes once it has played out, unless it scores.
    void managePostShoot(int shooter);
    /// Reports a goal by side 1 or 2, and tells whether it counts: none does during another's sequence,
    /// or after the end.
    bool managePostGoal(int scorer);
    /// Ends the match. Only the first call acts.
    void manageGameFinishState();

private:
    void onCreate() override;
    void onStart() override { roundTurnManager(); }
    void onFrame() override;

    void manageGameModes() const;
    void updateClock();
    /// As it reads this long after the scene's load.
    MatchClock clockAt(float sinceLoad) const;
    void updateTimeBars();
    void roundTurnManager();
    void resetTable(int kicker, bool scored);
    Routine playOutShot(int shooter);
    Routine celebrateGoal(int scorer);

    MatchClock clock_;
    std::array<TimeBar, 4> timeBars_;
    std::optional<MatchResult> result_;
    RoutineHandle shot_;
};

} // namespace thistlecap::soccer
