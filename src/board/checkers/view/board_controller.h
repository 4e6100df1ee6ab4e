#pragma once

#include "board/checkers/view/visuals.h"

#include <map>

namespace thistlecap::checkers {

/// Shows the game on the board: deals, moves, crowns and removes pieces, and marks squares.
class BoardController : public Singleton<BoardController> {
public:
    /// Makes the views of the pieces and the dark squares, whose presses go to `game`.
    void furnish(GameController& game, AudioController& audio);

    /// Stacks the pieces on their piles, and deals them from there.
    void OnBoardPrepared(const std::vector<Checker>& pieces, UserColor picked);
    /// True during the deal, when presses are ignored.
    bool isBoardPreparing() const { return deal_.running(); }

    /// Slides a piece to its new square, or makes it hop there.
    void OnMoveChecker(const Checker& piece, bool jumped);
    /// Takes a captured piece to its captor's pile.
    void OnRemoveChecker(const Checker& piece);
    /// Tells that a piece cannot move.
    void ShakeChecker(const Checker& piece);
    /// Crowns a piece.
    void SetSuperChecker(const Checker& piece);
    /// Marks the selected piece, its targets, and the pieces that must capture.
    void MarkSquares(const Core& core);
    void UnmarkSquares();

private:
    using Hand = std::vector<Checker>;
    Routine StartAnimation(std::array<Hand, 2> hands);
    Vec3 growPile(CheckerColor side);

    Ref<AudioController> audio_;
    std::vector<Ref<CheckerVisual>> checkers_;
    std::map<int, Ref<CheckerVisual>> checkersViews_;
    std::map<int, Ref<SquareVisual>> squaresViews_;
    std::array<float, 2> pileHeights_{};
    RoutineHandle deal_;
};

} // namespace thistlecap::checkers
