/*
 * Drives the game from turn to turn. beginTurn readies the seats, pieces and striker for the
 * mover; a shot starts followShot, which waits for rest, has the Match judge the move, and then
 * begins the next turn or shows the winner. Meanwhile the pockets report to the Match whatever
 * falls in. A timer that runs out skips the shot and goes by way of timeOut to the next turn.
 */
#include "tabletop/carrom/game_manager.h"

#include "engine/render/camera.h"
#include "tabletop/carrom/art.h"
#include "ui/effects.h"
#include "ui/sound.h"

namespace thistlecap::carrom {

// The flag must be the one the board was built with: a Match that expects a queen lets nobody win
// while she counts as on the board.
GameManager::GameManager(Board board, std::array<Ref<Seat>, 2> seats, ui::ResultPanel& result, bool withQueen)
    : board_(std::move(board)), seats_(std::move(seats)), result_(result), match_(withQueen) {
    board_.striker.shot.add([this] { run(followShot()); });
    for (const Ref<PotScript>& pocket : board_.pockets) {
        pocket->potted.add([this](Kind kind) { pot(kind); });
        pocket->fouled.add([this] {
            match_.foul();
            notify("Potting Striker is a Foul!");
        });
    }
    for (const Ref<Seat>& seat : seats_) {
        seat->timer.TimerOver.add([this] {
            putBack(match_.timeOut());
            beginTurn();
        });
    }
}

void GameManager::beginTurn() {
    const int mover = match_.mover();
    for (const int player : {1, 2})
        seats_[player - 1]->setTurn(player == mover);
    // Pieces just put back are among these children, which is why both callers run putBack before
    // beginTurn.
    for (const Object* piece : board_.pieceSet.children())
        piece->get<Piece>()->dressFor(mover);
    showCounts();

    ui::playEffect("common/place", 0.2f);
    board_.striker.sprite.picture = seats_[mover - 1]->strikerLook;
    board_.striker.ResetStriker(mover);
}

Routine GameManager::followShot() {
    // Both clocks stop first, so that a timeout does not pass the turn while the discs still roll.
    for (const Ref<Seat>& seat : seats_) {
        seat->timer.DisableTimer();
        seat->slider.lock();
    }
    co_await until([this] { return atRest(); });
    // Longer than the 0.4 seconds a disc takes to sink, so a potted striker has finished sinking
    // before the next turn begins.
    co_await seconds(1);

    // Has to be asked before endMove, which empties the list that wentIn reads.
    if (match_.wentIn(Kind::Queen) && match_.wentIn(colourOf(match_.mover())))
        notify("The queen still needs a cover!");
    putBack(match_.endMove());
    if (const std::optional<int> winner = match_.winner())
        showWinner(*winner);
    else
        beginTurn();
}

// Can wait for a speed of exactly zero because PieceBaseClass::onStep sets slow discs to it.
bool GameManager::atRest() const {
    const std::vector<Object*>& pieces = board_.pieceSet.children();
    const auto moves = [](const Object* piece) { return piece->get<Piece>()->moving(); };
    return !board_.striker.moving() && std::none_of(pieces.begin(), pieces.end(), moves);
}

void GameManager::pot(Kind kind) {
    match_.pot(kind);
    showCounts();
    if (kind == Kind::Queen)
        notify("Pot a piece to cover the queen !");
}

void GameManager::putBack(const Match::Returns& pieces) {
    for (const Kind kind : pieces) {
        // The spot is sought anew for each piece, after the one before was added; one search for
        // them all would stack them on a single spot.
        const Piece& piece = addPiece(board_.pieceSet, kind, GetAvailablePosition());
        ui::burst(stagePosition(piece.object()), ui::cream.top, 70);
    }
}

Vec2 GameManager::GetAvailablePosition() const {
    for (const Ref<PlaceholderScript>& marker : board_.positionsForPieces)
        if (!marker->IsOccupied())
            return marker->object().position();
    return {0, 0};
}

void GameManager::showCounts() {
    for (const int player : {1, 2})
        seats_[player - 1]->showCount(match_.potted(player));
}

void GameManager::showWinner(int winner) {
    // Nobody's turn: no chip stays lit, and the last pull's power goes with its bar.
    for (const Ref<Seat>& seat : seats_)
        seat->setTurn(false);
    ui::Outcome outcome = ui::Outcome::winBecause(winner, {match_.potted(1), match_.potted(2)},
                                                  {"piece", "pieces", "Pieces potted"}, match_.whyItEnded());
    outcome.title = std::string(nameOf(colourOf(winner))) + " wins!";
    outcome.rows.front().badge = pictureOf(colourOf(winner), true);
    outcome.rows.back().badge = pictureOf(colourOf(3 - winner), true);
    // A notice from the last shot may still be up, such as the one that followShot gives just
    // before the win.
    if (notice_)
        notice_->destroy();
    result_.show(outcome);
}

void GameManager::notify(std::string text) {
    // The players sit at the left and the right, where all their texts are upright: turned over for
    // black, the notice would be upside down for both.
    notice_ = ui::announce(std::move(text), ui::playerTint(match_.mover()), 1);
    ui::playEffect("common/turn", 0.5f);
}

} // namespace thistlecap::carrom
