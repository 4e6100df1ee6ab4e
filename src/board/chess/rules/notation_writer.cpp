/*
 * Turns the stored game into text. moveTexts replays the game on a copy, because a move's
 * algebraic text depends on the position just before it: which piece moves, and which like pieces
 * could reach the same square. The two whole-game writers take those texts and add only numbers,
 * separators and tag lines.
 */
#include "board/chess/rules/notation.h"

#include <fmt/core.h>

namespace thistlecap::chess {
namespace {

constexpr std::string_view eventTitle = "Thistlecap chess";

/// As little of the start square as tells the move from those of like pieces to the same square.
std::string disambiguation(const cgBoard& board, const cgSimpleMove& move) {
    const int width = board.boardWidth();
    bool rivals = false;
    bool fileShared = false;
    bool rankShared = false;
    for (const cgSimpleMove& other : board.findStrictLegalMoves(board.whiteTurnToMove())) {
        // Comparing piece codes keeps colour and kind the same. The list is the strict one, so a
        // pinned piece that cannot lawfully get there is no rival.
        if (other.to != move.to || other.from == move.from ||
            board.squares()[other.from] != board.squares()[move.from])
            continue;
        rivals = true;
        fileShared |= other.from % width == move.from % width;
        rankShared |= other.from / width == move.from / width;
    }
    if (!rivals)
        return {};
    const std::string from = board.squareName(move.from);
    // The file is enough if no rival shares it: rooks on a1 and h1 give "Rad1". Rooks on a1 and a5
    // share it, so the rank is used, as in "R1a3". The full square is needed only when both are
    // shared.
    if (!fileShared)
        return from.substr(0, 1);
    return rankShared ? from : from.substr(1);
}

std::string algebraicText(const cgBoard& before, const cgSimpleMove& move) {
    if (move.isCastling())
        return move.secondFrom < move.from ? "O-O-O" : "O-O";

    const Piece kind = kindOf(before.squares()[move.from]);
    const bool captures = move.capturedType != noPiece;
    std::string text;
    if (kind != pawn)
        text = pieceLetters[kind] + disambiguation(before, move);
    else if (captures)
        text = before.squareName(move.from).substr(0, 1);
    // `queened` is set when a move is made, so the suffix appears for moves taken from a played
    // game, not for those fresh from a move list. No check or mate sign is written.
    return text + (captures ? "x" : "") + before.squareName(move.to) + (move.queened ? "=Q" : "");
}

std::string tagLines(std::string_view date) {
    const std::pair<std::string_view, std::string_view> tags[] = {
        {"Event", eventTitle},     {"Site", "Undefined site"}, {"Date", date},
        {"White", "Chessplayer1"}, {"Black", "Chessplayer2"},  {"Result", "1/2-1/2"}};
    std::string lines;
    for (const auto& [name, value] : tags)
        lines += fmt::format(" [{} \"{}\"]\n", name, value);
    return lines;
}

} // namespace

cgNotation::cgNotation(cgBoard board) : game_(std::move(board)) {}

std::vector<std::string> cgNotation::moveTexts(NotationType type) const {
    cgBoard replay = game_;
    // This empties the copy's own move list, so the loop goes over the moves of the untouched
    // game.
    replay.revertToStart();
    std::vector<std::string> texts;
    for (const cgSimpleMove& move : moves()) {
        if (type == NotationType::Algebraic)
            texts.push_back(algebraicText(replay, move));
        else
            texts.push_back(replay.squareName(move.from) + "-" + replay.squareName(move.to));
        // The move is made only after its text is written; the other way round, its start square
        // would already be empty.
        replay.move(move);
    }
    return texts;
}

std::string cgNotation::writeFullNotation(NotationType type, FormatType format, std::string_view date) const {
    std::string text = format == FormatType::PGN ? tagLines(date) : std::string();
    const auto texts = moveTexts(type);
    for (std::size_t ply = 0; ply < texts.size(); ++ply) {
        // White has the even plies, so plies 0 and 1 belong to move 1 and ply 2 starts move 2.
        // Coordinate text gets no numbers.
        if (type == NotationType::Algebraic && ply % 2 == 0)
            text += fmt::format("{}. ", ply / 2 + 1);
        text += texts[ply] + " ";
    }
    return text;
}

std::string cgNotation::getLogFriendlyNotation(NotationType type) const {
    const bool algebraic = type == NotationType::Algebraic;
    const auto texts = moveTexts(type);
    std::string log;
    for (std::size_t ply = 0; ply < texts.size(); ++ply) {
        // Black's move joins White's line, and a line break comes only before a later White move,
        // so the log neither starts nor ends with one. Coordinate lines read "e2-e4 | e7-e5".
        if (ply % 2 == 1)
            log += algebraic ? " " : " | ";
        else if (ply > 0)
            log += "\n";
        if (ply % 2 == 0 && algebraic)
            log += fmt::format(" {}. ", ply / 2 + 1);
        log += texts[ply];
    }
    return log;
}

} // namespace thistlecap::chess
