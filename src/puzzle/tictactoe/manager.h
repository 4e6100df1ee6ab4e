#pragma once

#include "engine/render/sprite.h"
#include "puzzle/tictactoe/board_view.h"
#include "ui/readouts.h"
#include "ui/result_panel.h"

namespace thistlecap::tictactoe {

/// Runs a game: the turns, the computer's moves, the scores and the result.
class GameManagers1 : public Component {
public:
    struct Parts {
        BoardView& view;
        std::array<Ref<ui::ScoreChip>, 2> chips; ///< X's, then O's.
        Sprite& round_mark;                      ///< Whose turn it is: the mark to be placed.
        ui::ResultPanel& result;
    };

    GameManagers1(GameInfo info, Parts parts);

    const Board& board() const { return board_; }

private:
    void OnClick(int cell);
    void AssignMarkOnSlot(int cell);
    /// Books the new lines, and tells whether that has ended the game.
    bool bookLines();
    void RunAI();
    void playAtRandom();
    void showTurn();
    void ShowResults();
    /// Why the game ended, and how it was won.
    std::string howItEnded() const;
    ui::Outcome outcome() const;

    GameInfo info_;
    Parts parts_;
    Board board_;
    std::array<int, 2> scores_{};
    std::optional<ScoredLine> winningLine_; ///< The line that ended the game, where the first one does.
    bool waitingAI_ = false;
    bool over_ = false;
};

} // namespace thistlecap::tictactoe
