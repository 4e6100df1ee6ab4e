/*
 * Links the pieces on the stage to the match. A PawnController reports a pick-up through
 * StartHolding() and a drop through StopHolding(), which plays the move, shows its effects and
 * calls beginTurn() to set which pieces may be touched next. held_ allows one piece in the hand at
 * a time. pawns_ and the match's pawns share their indices, so both must keep the same order.
 */
#include "board/checkers-pawn/move_controller.h"

#include "ui/effects.h"
#include "ui/sound.h"

namespace thistlecap::pawn_checkers {
namespace {

constexpr float flashInterval = 3;
constexpr const char* clickClip = "common/place";
constexpr float clickVolume = 0.5f;

} // namespace

MoveController::MoveController(const Table& table) : table_(table), match_(table.layout) {
    for (int index = 0; index < std::ssize(match_.board().pawns); ++index) {
        Object& piece = object().child("pawn " + std::to_string(index)).at(placeOf(index));
        pawns_.emplace_back(
            piece.add<PawnController>(*this, index, match_.board().pawns[index].side, table.fieldSize));
    }
}

bool MoveController::StartHolding(int pawn) {
    if (held_ || !match_.mayPickUp(pawn))
        return false;
    held_ = pawn;
    ui::playEffect(clickClip, clickVolume);
    return true;
}

void MoveController::StopHolding(std::optional<Vec2> point) {
    // Requires a held piece, since the optional is dereferenced. PawnController calls this only
    // for the finger whose StartHolding() succeeded.
    const int pawn = *std::exchange(held_, std::nullopt);
    const auto report = point ? match_.ExecuteMove(pawn, table_.CalculateField(*point)) : std::nullopt;
    ui::playEffect(clickClip, clickVolume);
    // Comes after ExecuteMove(), so placeOf() gives the new field after a legal move and the old
    // one otherwise.
    pawns_[pawn]->settle(placeOf(pawn));
    if (report) {
        show(*report, pawn);
        beginTurn();
    }
}

void MoveController::show(const MoveReport& report, int mover) {
    const PlayerPosition side = match_.board().pawns[mover].side;
    if (report.beaten) {
        pawns_[*report.beaten]->Kill();
        // A capture keeps the turn, but a side left without a move can still lose it, so the turn
        // is compared first.
        if (!match_.ending() && match_.turn() == side)
            ui::floatText("Go again!", placeOf(mover), ui::yellow.top, facing(side));
    }
    for (int lost : report.forfeited)
        pawns_[lost]->Kill();
    if (!report.forfeited.empty())
        ui::floatText("Missed a capture!", placeOf(report.forfeited.front()), ui::red.top, facing(side));
    if (report.promoted)
        pawns_[mover]->TransformToQueen();
}

void MoveController::beginTurn() {
    for (int index = 0; index < std::ssize(pawns_); ++index)
        pawns_[index]->setMyTurn(match_.mayPickUp(index));
    // flashing_ is empty at the start and so differs from any side, which starts the first loop.
    // After a capture the side is usually unchanged and the running loop keeps its rhythm; for a
    // new side the old loop is stopped, so two never flash at once.
    if (std::exchange(flashing_, match_.turn()) != match_.turn()) {
        stopRoutines();
        run(sirakimde());
    }
    changed();
}

Routine MoveController::sirakimde() {
    while (!match_.ending()) {
        for (int pawn : match_.board().piecesOf(match_.turn()))
            pawns_[pawn]->flash();
        co_await seconds(flashInterval);
    }
}

void MoveController::draw(Painter& painter) const {
    if (!held_)
        return;
    const float size = table_.fieldSize;
    painter.ring(placeOf(*held_), 0.34f * size, 0.06f * size, white.withAlpha(0.5f));
    for (const Board::Move& move : match_.board().movesOf(*held_)) {
        const Vec2 centre = table_.CalculatePosition(move.to);
        painter.box({centre, Vec2(size)}, 0.09f * size, ui::thistle.top);
        painter.circle(centre, 0.18f * size, white);
    }
}

} // namespace thistlecap::pawn_checkers
