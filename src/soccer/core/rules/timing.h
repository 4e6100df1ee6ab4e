#pragma once

namespace thistlecap::soccer {

/// The match clock, in whole seconds.
struct MatchClock {
    static constexpr int penaltyReading = 90 * 60; ///< It stands at full time during penalties.

    int secondsLeft = 0;

    /// The clock after `elapsed` of `length` seconds. It stops at zero.
    static MatchClock at(float elapsed, float length);
};

/// What is left of one player's time for a turn.
struct TimeBar {
    static constexpr float baseShootTime = 15; ///< Seconds for a turn, before the team's bonus.

    float shootTime = baseShootTime;
    float left = 1; ///< From 1 when full down to 0.

    void fill() { left = 1; }
    void drain(float seconds);
    bool empty() const { return left <= 0; }
    /// True for the moment in which it passes the mark at which the player is warned.
    bool atWarningMark() const { return left > 0.20f && left < 0.21f; }
};

} // namespace thistlecap::soccer
