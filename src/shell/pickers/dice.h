#pragma once

#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/label.h"
#include "engine/scene/scene.h"
#include "shell/fader.h"
#include "shell/pickers/choice.h"

#include <array>

namespace thistlecap::shell {

/// A die that knows its upper face, and knocks as it rolls.
class Dice : public Component {
public:
    /// One side of the die.
    struct Face {
        Vec3 normal;
        int pips;
    };
    /// Of two that both point up, the later counts.
    static constexpr std::array<Face, 6> faces{
        {{{0, 0, 1}, 5}, {{0, 0, -1}, 2}, {{0, 1, 0}, 3}, {{0, -1, 0}, 4}, {{1, 0, 0}, 6}, {{-1, 0, 0}, 1}}};

    /// The face that is up, 1 to 6; 0 if none clearly is.
    int GetDiceCount() const;

private:
    void onContactEnter(const Contact& contact) override;
};

/// Glides its object over a target, at its own height, while it is enabled.
class focus_camera : public Component {
public:
    Ref<Object> focus_obje;
    float m_DampTime = 0.2f;

private:
    void onEnable() override { velocity_ = Vec3(0); }
    void onFrame() override;

    Vec3 velocity_{0};
};

/// The dice picker: a swipe throws a die, once in each visit of the menu, and its face picks a game.
class DiceSwipeControl : public Component {
public:
    /// The games of the faces 1 to 6.
    static constexpr std::array<Choice, 6> choices{{{"Checkers 1v1", "Checkers1v1"},
                                                    {"Connect Four", "connectfourmenu"},
                                                    {"Snake and Ladders", "Main Menu"},
                                                    {"Tic Tac Toe Scrivlet 2", "Demo"},
                                                    {"Chess", "ChessMain"},
                                                    {"Checkers 4 Players", "Checkers4Players"}}};

    /// What it works with.
    struct Parts {
        Template orignalDice;      ///< Adds a Body and a Dice.
        focus_camera& dicePlayCam; ///< The camera hangs on its object.
        Camera& camera;
        Label& gui;            ///< The caption and the countdown.
        Object& result;        ///< Shown with them.
        Object& random_button; ///< The invitation to swipe.
        LevelChanger& fade;
    };

    explicit DiceSwipeControl(Parts parts);

    Signal<int> picked; ///< With the index in `choices`.

    /// True until the die has been thrown.
    bool isDiceThrowable() const { return isDiceThrowable_; }
    /// Opens the picker, with a new die.
    void start_dice_generate();
    /// Closes it. A countdown that has begun goes on.
    void close_panel();

private:
    void onStart() override { close_panel(); }
    void onFrame() override;
    void throwTowards(Vec2 stagePoint);
    Routine awaitResult(Ref<Body> die);
    Routine announce(Choice choice);

    Parts parts_;
    Vec3 cameraHome_;
    float wideView_;
    Ref<Body> diceClone_;
    bool isDiceThrowable_ = true;
    bool swiping_ = false;
};

} // namespace thistlecap::shell
