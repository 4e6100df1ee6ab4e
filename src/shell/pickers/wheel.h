#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/label.h"
#include "shell/fader.h"
#include "shell/pickers/choice.h"

#include <array>

namespace thistlecap::shell {

/// The wheel: one press spins its object up, another lets it slow down, and its sector picks a game.
class spinner : public Component {
public:
    static constexpr float sectorAngle = 45;
    /// Sector 1 is under the ticker while the wheel is turned 0 to 45 degrees anticlockwise, and so on.
    static constexpr std::array<Choice, 8> sectors{{{"Tic Tac Toe", "Demo"},
                                                    {"Connect Four", "connectfourmenu"},
                                                    {"Chess", "ChessMain"},
                                                    {"Snake and Ladders", "Main Menu"},
                                                    {"Mancala", "MancalaMain"},
                                                    {"Checkers", "CheckersMain"},
                                                    {"Math Game", "MathGameMain"},
                                                    {"Ludo", "LudoMenu"}}};

    /// `highlights` has an animator for each sector.
    spinner(std::vector<Ref<Animator>> highlights, Label& status, LevelChanger& fade)
        : spinner_items_(std::move(highlights)), loading_text_(status), fade_(fade) {}

    Signal<> stopped; ///< It has picked a game.
    Signal<> leaving; ///< Its countdown has run out, and the fade to the game has begun.

    /// The sector, 1 to 8, for the wheel's angle.
    static int sectorAt(float angle);
    /// The sector, 1 to 8, for the wheel's pose: a pose turned onto a sector's edge gives that edge's sector.
    static int sectorOf(Quat pose);

    /// Spins; at full speed, slows down; during the countdown, cancels it.
    void turn_button();
    /// Stops the wheel where it is, with nothing picked.
    void close_bt();

private:
    enum class State { Idle, Turning, Slowing, Counting, Leaving };

    void onStart() override;
    void onFrame() override;
    void Reset();
    void startSpin();
    void turn();
    void proccess(int sector);
    void countDown();

    std::vector<Ref<Animator>> spinner_items_;
    Label& loading_text_;
    LevelChanger& fade_;
    State state_ = State::Idle;
    float multiplier_ = 0; // Half the degrees that it turns in a frame.
    float wait_time_ = 0;
    Choice chosen_{};
};

/// The wheel's ticker: clicks and swings whenever a peg touches its trigger, even while effects are off.
class spinner_touch_control : public Component {
public:
    explicit spinner_touch_control(Object& tongue);

private:
    void onTriggerEnter(const Contact&) override;

    Object& tongue_;
    AudioSource& source_;
};

} // namespace thistlecap::shell
