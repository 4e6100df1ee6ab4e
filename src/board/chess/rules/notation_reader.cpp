/*
 * Reads moves from text and plays them on the notation's board. Read cuts the text into words,
 * strips move numbers and hands each remaining word to AddMove, which matches it against the
 * strict legal moves of the current position. As each word is understood only in the position its
 * predecessors led to, reading stops at the first that fails and keeps what was played.
 */
#include "board/chess/rules/notation.h"

#include <algorithm>

namespace thistlecap::chess {
namespace {

constexpr auto npos = std::string_view::npos;
constexpr std::string_view blanks = " \t\r\n";
constexpr std::size_t squareNameLength = 2;

/// Cuts the next word off the text, passing over tags and comments. Empty at the end.
std::string_view takeWord(std::string_view& text) {
    const auto dropBefore = [&text](std::size_t position) {
        // A search that finds nothing yields npos, which is cut down to the text's length here. An
        // unclosed comment therefore swallows the rest of the text.
        text.remove_prefix(std::min(position, text.size()));
    };
    dropBefore(text.find_first_not_of(blanks));
    while (text.starts_with('{') || text.starts_with('[')) {
        dropBefore(text.find(text.front() == '{' ? '}' : ']'));
        dropBefore(text.find_first_not_of(blanks, 1));
    }
    const std::string_view word = text.substr(0, text.find_first_of(" \t\r\n{["));
    dropBefore(word.size());
    return word;
}

/// The move that "Nbxd2+" or the like describes, when it is the only one that fits.
std::optional<cgSimpleMove> findAlgebraic(const cgBoard& board, std::string_view text) {
    // Check marks, remarks and the promotion suffix are dropped and play no part in the match.
    text = text.substr(0, text.find_first_of("=+#!?"));
    if (text.size() < squareNameLength)
        return std::nullopt;
    const bool castlesLong = text == "O-O-O";
    const bool castles = castlesLong || text == "O-O";
    // For a castling the last two characters, "-O", name no square, so `to` stays empty and every
    // ordinary move is ruled out below.
    const auto to = board.IndexFromCellName(text.substr(text.size() - squareNameLength));

    // A letter's position is its piece code, so 'N' gives 3. Case matters: 'B' is a bishop, while
    // 'b' is not found and means a pawn on the b-file.
    const std::size_t letter = pieceLetters.find(text.front());
    const Piece kind = letter == npos ? pawn : static_cast<Piece>(letter);
    std::string_view origin = text.substr(0, text.size() - squareNameLength);
    if (kind != pawn && !origin.empty())
        origin.remove_prefix(1);
    if (origin.ends_with('x'))
        origin.remove_suffix(1);
    // A bare "d5" must come from the d-file; otherwise it could also match an en passant capture
    // from the c- or e-file.
    if (kind == pawn && origin.empty())
        origin = text.substr(0, 1);

    MoveList fitting = board.findStrictLegalMoves(board.whiteTurnToMove());
    std::erase_if(fitting, [&](const cgSimpleMove& move) {
        if (move.isCastling())
            return !castles || castlesLong != (move.secondFrom < move.from);
        // What is left of the origin may be a file, a rank, both or nothing: "Nbxd2" leaves "b",
        // and an empty origin is found in every name.
        return move.to != to || kindOf(board.squares()[move.from]) != kind ||
               board.squareName(move.from).find(origin) == npos;
    });
    if (fitting.size() != 1)
        return std::nullopt;
    return fitting.front();
}

bool looksLikeCoordinates(std::string_view text) {
    // "O-O-O" also has five characters, but its third is a letter, so it is read as algebraic.
    return text.size() == 2 * squareNameLength + 1 && text[squareNameLength] == '-';
}

std::optional<cgSimpleMove> findCoordinate(const cgBoard& board, std::string_view text) {
    if (!looksLikeCoordinates(text))
        return std::nullopt;
    const auto from = board.IndexFromCellName(text.substr(0, squareNameLength));
    const auto to = board.IndexFromCellName(text.substr(squareNameLength + 1));
    for (const cgSimpleMove& move : board.findStrictLegalMoves(board.whiteTurnToMove())) {
        if (move.from == from && move.to == to)
            return move;
    }
    return std::nullopt;
}

} // namespace

bool cgNotation::AddMove(std::string_view text, NotationType type) {
    const auto move =
        type == NotationType::Algebraic ? findAlgebraic(game_, text) : findCoordinate(game_, text);
    if (move)
        game_.move(*move);
    return move.has_value();
}

void cgNotation::Read(std::string_view text) {
    game_.revertToStart();
    for (std::string_view word = takeWord(text); !word.empty(); word = takeWord(text)) {
        // "1.e4" becomes "e4", and "1." becomes empty and is skipped below. A result such as "1-0"
        // names no move and so ends the reading.
        if (const std::size_t dot = word.rfind('.'); dot != npos)
            word.remove_prefix(dot + 1);
        const auto type = looksLikeCoordinates(word) ? NotationType::Coordinate : NotationType::Algebraic;
        if (!word.empty() && !AddMove(word, type))
            return;
    }
}

} // namespace thistlecap::chess
