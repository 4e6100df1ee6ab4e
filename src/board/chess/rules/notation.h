#pragma once

#include "board/chess/rules/board.h"

namespace thistlecap::chess {

/// The letter of each kind of piece. Pawns go without.
inline constexpr std::string_view pieceLetters = "  RNBQK";

/// "Nf3" or "g1-f3".
enum class NotationType { Algebraic, Coordinate };

/// Whether tag lines come before the moves.
enum class FormatType { None, PGN };

/// A game as text, and back.
class cgNotation {
public:
    /// Takes the board's game: its start position and its moves.
    explicit cgNotation(cgBoard board = cgBoard());

    const MoveList& moves() const { return game_.moves(); }

    /// Appends the move that the text names. False, and no change, when it names no single lawful move.
    bool AddMove(std::string_view text, NotationType type);
    /// Replaces the moves with those of a game text, up to the first that is unreadable or unlawful.
    /// Move numbers, [tags] and {comments} are skipped.
    void Read(std::string_view text);

    /// The text of each move on its own.
    std::vector<std::string> moveTexts(NotationType type) const;
    /// The whole game on one line, such as "1. e4 e5 2. Nf3 ". The date goes into the tag lines.
    std::string writeFullNotation(NotationType type, FormatType format, std::string_view date = {}) const;
    /// The game with one full move on each line.
    std::string getLogFriendlyNotation(NotationType type = NotationType::Algebraic) const;

private:
    cgBoard game_;
};

} // namespace thistlecap::chess
