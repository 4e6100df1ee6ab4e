#pragma once

#include "soccer/core/flick/flick_rules.h"
#include "soccer/core/turn_state.h"

#include <array>
#include <optional>
#include <string_view>

namespace thistlecap {
class Object;
}

namespace thistlecap::soccer {

/// The seconds that a match lasts, for each of the three lengths on offer.
using MatchLengths = std::array<float, 3>;

/// The names on the scoreboard.
struct SideNames {
    std::string_view player1Name = "Player_1";
    std::string_view player2Name = "Player_2";
    std::string_view cpuName = "CPU";
};

/// How a set's ball behaves.
struct BallRules {
    float drag = 0.9f;
    float crawlDrag = 2;       ///< Its drag once it has all but stopped.
    float edgePush = 1;        ///< The force that eases it off the borders.
    bool postObeysSfx = false; ///< If false, a post rings even while sound effects are off.
    bool sinksInGoal = false;  ///< It stops and shrinks away in the net.
};

/// How a set's CPU team behaves.
struct CpuRules {
    bool overwritesTeams = false; ///< It stores teams 0 and 1 as the two sides', and wears no badge.
    bool linesUp = true;          ///< It goes to its places when the match opens.
    bool hitObeysSfx = false;     ///< If false, its discs sound even while sound effects are off.
};

/// Who goes back to their places after a goal or a penalty.
enum class Regroup { Everyone, People, Nobody };

/// One variant of the soccer game: all that sets its manager and pieces apart from those of the others.
/// The defaults are what most of them share.
struct MatchSet {
    Manager manager;
    SideNames names{};

    MatchLengths lengths{180, 300, 480};
    /// If given, the scene "Game-kxBallChallege" is a match of two people with these lengths.
    std::optional<MatchLengths> ballChallengeLengths{};
    /// It is Table Soccer itself: its clock waits for the countdown and ticks out the last seconds, it
    /// chimes at each turn, and it runs "Game-kx" and "Game-kxFinger" by rules of their own.
    bool flagship = false;

    bool obeysSfx = false;      ///< If false, the manager sounds even while sound effects are off.
    bool keepsOnlyTime = false; ///< It runs the clock, but passes no turn and counts no goal.
    bool crowdChants = true;
    bool warnsOfLowTime = false;
    bool regroupSound = false;
    bool showsGoals = true; ///< The scoreboard counts the goals.

    float handOverDelay = 0.5f; ///< From the end of a flick's time to the next turn.
    float bannerExit = -30;     ///< The x at which the goal banner ends its slide.
    Regroup regroup = Regroup::Everyone;

    FlickRules flick{};
    float launchVolume = 0.3f; ///< 0 for a silent flick.
    /// Gives a person's disc the flick control of another game, in place of `playerController`.
    void (*addShooter)(Object& disc) = nullptr;

    BallRules ball{};
    CpuRules cpu{};

    TurnState& state() const { return turnState(manager); }
};

/// Table Soccer and Finger Knockout.
inline constexpr MatchSet baseSet{
    .manager = Manager::GlobalGameManager,
    .names = {"P1", "P2", "CPU"},
    .lengths = {182, 302, 482}, // The countdown takes the two extra seconds.
    .ballChallengeLengths = MatchLengths{180, 300, 480},
    .flagship = true,
    .obeysSfx = true,
    .crowdChants = false,
    .warnsOfLowTime = true,
    .regroupSound = true,
    .handOverDelay = 0.65f,
    .bannerExit = -45,
    .launchVolume = 0.2f,
    .ball = {.drag = 0.5f, .crawlDrag = 0.5f, .edgePush = 0.05f, .postObeysSfx = true, .sinksInGoal = true},
    .cpu = {.hitObeysSfx = true},
};

} // namespace thistlecap::soccer
