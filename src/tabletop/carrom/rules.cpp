#include "tabletop/carrom/rules.h"

#include <algorithm>

namespace thistlecap::carrom {

bool Match::wentIn(Kind kind) const {
    return std::count(piecesPotInThisTurn_.begin(), piecesPotInThisTurn_.end(), kind) > 0;
}

void Match::pot(Kind kind) {
    piecesPotInThisTurn_.push_back(kind);
    if (kind == Kind::Queen)
        queen_ = Queen::Uncovered;
    else
        ++potted_[kind == Kind::White ? 0 : 1];
}

Match::Returns Match::endMove() {
    Returns returns;
    checkForWinner();
    if (winner_)
        return returns;

    if (faul_)
        returnPiece(mover_, returns);
    const bool forceTurnOver = refill(returns);

    // The cover is due on the move after the queen's.
    const bool pottedOwn = wentIn(colourOf(mover_));
    const bool pottedQueen = wentIn(Kind::Queen);
    if (queen_ == Queen::Uncovered && !pottedQueen) {
        if (pottedOwn)
            queen_ = Queen::Gone;
        else
            returnUncoveredQueen(returns);
    }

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

void Match::checkForWinner() {
    if (faul_ || queen_ == Queen::OnBoard)
        return;
    if (cleared(mover_))
        winner_ = mover_;
    else if (cleared(3 - mover_))
        winner_ = 3 - mover_;
}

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
