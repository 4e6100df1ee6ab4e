#pragma once

#include "board/checkers/audio_controller.h"
#include "board/checkers/settings.h"

namespace thistlecap::checkers {

/// Runs a game: gives presses and the computer's choices to the rules, and has what follows shown.
class GameController : public Component {
public:
    /// Takes its mode from the menu's stored choice.
    explicit GameController(AudioController& audio);

    const GameMode Mode;
    UserColor CurrentUserColor = UserColor::White;

    /// The rules of the running game; empty until the first starts.
    const std::optional<Core>& CoreInstance() const { return core_; }

    /// Deals the pieces for a new game, from the starting position unless another is given.
    void StartGame(std::vector<Checker> pieces = PrepareBoard());
    /// Abandons the game for a new one with the same mode and look.
    void Restart();

    /// True if the computer plays this side.
    bool isComputer(CheckerColor side) const {
        return Mode == GameMode::PlayerVsAI && side == CheckerColor::Black;
    }

    /// A press on a piece, which selects it or makes it shake.
    void OnCheckerClicked(int checkerId);
    /// A press on a square, which moves the selected piece there if it may go.
    void OnSquareClicked(int squareId);

private:
    void onFrame() override { MovesAction(); }
    void MovesAction();
    Routine BotMove();
    bool takesPresses() const;
    void play(int squareId);
    void showChoices() const;

    AudioController& audio_;
    std::optional<Core> core_;
    RoutineHandle moveRoutine_;
};

} // namespace thistlecap::checkers
