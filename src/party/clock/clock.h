#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/label.h"
#include "engine/scene/object.h"

/// The countdown clock of the timed games.
///
///     auto& clock = party::addClock(ui::pinned(frame.hud, Anchor::top, {0, -76}), party::timerControl5);
///     clock.timedOut.add([&referee] { referee.timeOver(); });
///     ...
///     party::gameIsFinished(party::timerControl5) = true; // Decided early: the clock stands still.
namespace thistlecap::party {

/// How one game's clock runs.
struct ClockKind {
    enum class Counts {
        FromSceneLoad, ///< Whole seconds rounded up; the time of the ready-set-go is part of the length.
        FromItsStart,  ///< To the nearest second, and only while the clock is shown and enabled.
    };

    const char* name; ///< Each name has a finished flag of its own.
    float length;     ///< In seconds.
    Counts counts = Counts::FromSceneLoad;
    bool gated = false;   ///< Stands until the ready-set-go is over.
    bool shakes = true;   ///< At the time-out.
    bool compact = false; ///< Shows "00:30" for "00 : 30".
    bool resumes = false; ///< Sets the time scale to 1 when it starts.
    bool ninthTick = false;
};

/// Dalgona Candy.
inline constexpr ClockKind timerControl{.name = "timerControl", .length = 30, .gated = true, .shakes = false};
/// Pop-it Race.
inline constexpr ClockKind timerControl2{.name = "timerControl2", .length = 20, .gated = true};
/// Pop-it Dice.
inline constexpr ClockKind timerControl3{.name = "timerControl3", .length = 32};
/// Pop-it Blocks.
inline constexpr ClockKind timerControl4{.name = "timerControl4", .length = 32, .compact = true};
/// Reach the Centre.
inline constexpr ClockKind timerControl5{.name = "timerControl5", .length = 59, .gated = true};
/// Match the Pairs.
inline constexpr ClockKind timerControl6{.name = "timerControl6",
                                         .length = 32,
                                         .counts = ClockKind::Counts::FromItsStart,
                                         .shakes = false,
                                         .resumes = true};
/// Memory Cards.
inline constexpr ClockKind timerControl7{.name = "timerControl7", .length = 62};
/// Dots and Boxes.
inline constexpr ClockKind timerControl8{
    .name = "timerControl8", .length = 60, .counts = ClockKind::Counts::FromItsStart, .resumes = true};
/// Star Launch.
inline constexpr ClockKind timerControl9{
    .name = "timerControl9", .length = 30, .counts = ClockKind::Counts::FromItsStart};
/// Falling Blocks.
inline constexpr ClockKind timerControl10{.name = "timerControl10", .length = 32, .gated = true};
/// Ball Pop, which sets the length of a copy to the players' choice.
inline constexpr ClockKind TimerPush{.name = "TimerPush", .length = 32, .gated = true, .ninthTick = true};

/// True once this clock has run out or its game is decided; setting it stops the clock and its warning.
/// It outlives the scene, and is cleared when the next such clock is built.
bool& gameIsFinished(const ClockKind& kind);

/// Counts down, ticks and blinks through the last ten seconds, and shakes its object when time is up.
/// It steps before every component of the usual update order.
class CountdownClock : public Component {
public:
    CountdownClock(const ClockKind& kind, Label& timeText);

    /// Fires once, when the clock itself reaches zero; the finished flag is set by then.
    Signal<> timedOut;
    /// Fires when the shake is over.
    Signal<> shaken;

    /// The finished flag of its kind.
    bool finished() const { return gameIsFinished(kind_); }
    /// Sets that flag: the text freezes, and there is no time-out.
    void finish() { gameIsFinished(kind_) = true; }
    /// As of its last step, and never below zero.
    float secondsLeft() const { return gameTimer_; }
    /// Where the time is shown.
    Label& timeText() const { return timeText_; }

private:
    void onStart() override;
    void onEnable() override;
    void onFrame() override;
    bool running() const;
    void catchUp();
    void manageGameStatus();
    void showTime();
    void tick();
    Routine sontimer();
    Routine rotatetimer();

    ClockKind kind_;
    Label& timeText_;
    AudioSource& anases_;
    float gameTimer_;
    bool started_ = false;
    bool sonTime_ = false;
};

/// The size of the plate that addClock makes.
inline constexpr Vec2 clockSize{310, 96};

/// A clock on a dark plate with a dial, named "Timer". Hide its object in a game that is not timed.
CountdownClock& addClock(Object& parent, const ClockKind& kind, Vec2 place = {0, 0});

} // namespace thistlecap::party
