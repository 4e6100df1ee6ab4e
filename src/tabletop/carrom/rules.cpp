/*
 * Keeps the score and judges each move, with no knowledge of the scene. pot and foul collect what
 * happens during a shot, and endMove then settles it in a fixed order: winner, cover, foul,
 * refill, queen, turn. Pieces it returns are already off the count, and the caller has to put them
 * on the board.
 */
#include "tabletop/carrom/rules.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace thistlecap::carrom {

bool Match::wentIn(Kind kind) const {
    return std::count(piecesPotInThisTurn_.begin(), piecesPotInThisTurn_.end(), kind) > 0;
}

// The queen has a state instead of a count, so she is no part of the nine that clear a colour.
void Match::pot(Kind kind) {
    piecesPotInThisTurn_.push_back(kind);
    if (kind == Kind::Queen) {
        queen_ = Queen::Uncovered;
        return;
    }
    const int colour = kind == Kind::White ? 0 : 1;
    ++potted_[colour];
    lastPottedBy_[colour] = mover_;
}

Match::Returns Match::endMove() {
    Returns returns;
    checkForWinner();
    // The cover is due on the move after the queen's, and the move that wins the game may make it too.
    const bool pottedOwn = wentIn(colourOf(mover_));
    const bool pottedQueen = wentIn(Kind::Queen);
    // If the queen falls in one move, an own piece in the next covers her. Without one she goes
    // back below.
    if (queen_ == Queen::Uncovered && !pottedQueen && pottedOwn)
        queen_ = Queen::Covered;
    if (winner_)
        return returns;

    if (faul_)
        returnPiece(mover_, returns);
    const bool forceTurnOver = refill(returns);
    if (queen_ == Queen::Uncovered && !pottedQueen)
        returnUncoveredQueen(returns);

    if (faul_ || forceTurnOver || !(pottedOwn || pottedQueen))
        passTurn();
    faul_ = false;
    piecesPotInThisTurn_.clear();
    return returns;
}

Match::Returns Match::timeOut() {
    Returns returns;
    returnUncoveredQueen(returns);
    passTurn();
    return returns;
}

std::string Match::whyItEnded() const {
    if (!winner_)
        return {};
    const int won = *winner_;
    std::string colour = nameOf(colourOf(won));
    colour.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(colour.front())));
    // Both can go in on one shot; the one who shot wins then.
    if (cleared(3 - won))
        return fmt::format("Both colours are potted; {} shot last.", nameOf(colourOf(won)));
    if (queen_ != Queen::None)
        return fmt::format("All {} potted; queen {}.", colour,
                           queen_ == Queen::Covered ? "covered" : "not covered");
    if (lastPottedBy_[won - 1] != won)
        return fmt::format("{} potted the last {} piece.", nameOf(colourOf(3 - won)), colour);
    return fmt::format("All {} pieces potted.", colour);
}

// A foul or a queen on the board rules out a win for either player. An uncovered queen does not.
void Match::checkForWinner() {
    if (faul_ || queen_ == Queen::OnBoard)
        return;
    if (cleared(mover_))
        winner_ = mover_;
    else if (cleared(3 - mover_))
        winner_ = 3 - mover_;
}

// With nothing potted there is nothing to give back, and the penalty lapses.
void Match::returnPiece(int player, Returns& returns) {
    if (potted(player) == 0)
        return;
    --potted_[player - 1];
    returns.push_back(colourOf(player));
}

void Match::returnUncoveredQueen(Returns& returns) {
    if (queen_ != Queen::Uncovered)
        return;
    queen_ = Queen::OnBoard;
    returns.push_back(Kind::Queen);
}

bool Match::refill(Returns& returns) {
    if (queen_ != Queen::OnBoard)
        return false;
    // Noted before the loop, as returnPiece lowers the counts. If player 1 clears white with the
    // queen still out, both calls return a white piece, and the count goes from 9 to 7.
    const std::array wasCleared{cleared(1), cleared(2)};
    for (const int player : {1, 2}) {
        if (wasCleared[player - 1]) {
            returnPiece(mover_, returns);
            returnPiece(player, returns);
        }
    }
    return wasCleared[0] || wasCleared[1];
}

} // namespace thistlecap::carrom
