#pragma once

#include "board/chess/board_mode.h"
#include "board/chess/computer.h"
#include "board/chess/rules/evaluation.h"
#include "board/chess/rules/notation.h"
#include "board/chess/view/table.h"

namespace thistlecap::chess {

/// How a game ended.
enum class Result { WhiteWins = 1, Draw, BlackWins, ComputerWins };

/// Runs one game: takes the people's moves, asks the computer for its own, and finds the end.
class cgChessBoardScript : public Component {
public:
    cgChessBoardScript(Table& table, Computer& computer, cgBoard board);

    BoardMode Mode = BoardMode::PlayerVsEngine;
    bool displayAs3d = true;
    bool highlightLastMove = true;
    bool highlightLegalMoves = true;
    bool randomizeEarlyEngineMoves = true;
    NotationType notationType = NotationType::Algebraic; ///< Of the move log.

    Signal<> changed;       ///< A move was made, or the position was replaced.
    Signal<Result> decided; ///< The game ended three seconds ago, and its result is due.

    const cgBoard& board() const { return board_; }
    Standing standing() const { return standing_; }
    BoardView& view() const { return table_.view(); }
    Computer& computer() const { return computer_; }
    /// Whether the game is on, and a person is to move.
    bool playerCanMove() const;

    /// Begins play with the settings above. A board that nobody has started does so by itself.
    void starting();
    /// Makes a person's move, if it is their turn and the move is lawful. A king castles onto its rook.
    bool tryMove(Square from, Square drop);

    /// Starts the game again from its first position.
    void ResetBoard();
    /// Takes back the last move, and against the computer goes on back to the person's turn.
    void RevertLastMove();
    /// Lights the squares of the computer's choice for the person to move.
    void SuggestMove();
    /// Puts the game's text on the clipboard.
    void copyGameToClipboard() const;
    /// Replaces the game by as much of the clipboard's as is lawful. False if that is no move at all.
    bool pasteGameFromClipboard();

private:
    void onStart() override;
    void setBoardTo(cgBoard board);
    void makeMove(const cgSimpleMove& move);
    void nextTurn();
    void engineCallback(const MoveList& sorted);
    void gameOver();

    Table& table_;
    Computer& computer_;
    cgBoard board_;
    Standing standing_ = Standing::Playing;
    bool started_ = false;
    RoutineHandle pending_; // The computer's move, or the result.
};

} // namespace thistlecap::chess
