#pragma once

#include "puzzle/hexagon/board_view.h"
#include "ui/readouts.h"
#include "ui/result_panel.h"

namespace thistlecap::hexagon {

/// Why a game has ended, once the side to move has no move: "The board is full.", or what keeps that side
/// from moving.
std::string whyItEnded(const Board& board, bool againstComputer);

/// Runs a game: turns taps into moves, plays the computer's, keeps the counts and shows the result.
class HexagonController : public Component {
public:
    /// `tabs` are the counts of violet and of black.
    HexagonController(HexagonContainerGenerator& view, std::array<Ref<ui::ScoreChip>, 2> tabs,
                      ui::ResultPanel& GameOverScene);

private:
    void onStart() override;
    void onTouched(int cell);
    void play(Move move);
    void delayJumpHexagon();
    void showTurn();
    Routine recount();
    Routine gameoverWinScene(Side winner);
    ui::Outcome outcomeFor(Side winner) const;
    ui::ScoreChip& tabOf(Side side) const { return *tabs_[side == Side::Violet ? 0 : 1]; }
    bool computerToMove() const { return againstComputer_ && board_.toMove == Side::Black; }

    HexagonContainerGenerator& view_;
    const Board& board_;
    std::array<Ref<ui::ScoreChip>, 2> tabs_;
    ui::ResultPanel& GameOverScene_;
    bool againstComputer_;
    std::optional<int> selectingContainer_;
    bool activeTouch_ = true; // Shut for a moment after each tap.
    bool over_ = false;
};

} // namespace thistlecap::hexagon
