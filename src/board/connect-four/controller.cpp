/*
 * Plays four in a row as a loop of turns driven by onFrame(). With no piece waiting it makes one;
 * otherwise it drops the computer's piece or lets the pointer guide a person's. dropPiece() runs
 * over several frames, during which isDropping_ holds the loop still. It then asks Won() whether
 * the game is over, and if so gameOver_ stops the loop for good.
 */
#include "board/connect-four/controller.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "shell/countdown.h"
#include "ui/sound.h"

namespace thistlecap::connect_four {
namespace {

constexpr float computersStartDelay = 2.65f;
constexpr float dropTime = 4; // How fast a piece falls.
constexpr float resultDelay = 2.15f;
constexpr float freezeDelay = 2.7f;

float pointerX() {
    // The clamp keeps the rounded column within 0 to numColumns - 1, even with the pointer beside
    // the rack.
    return std::clamp(Camera::main()->toWorld(input().mouse().position).x, 0.f, numColumns - 1.f);
}

int columnAt(float x) {
    return static_cast<int>(std::lrint(x));
}

} // namespace

void GameController::onFrame() {
    const bool waitsForStart = ai_ && gameTime().sinceLoad < computersStartDelay;
    if (!shell::GeriSayimAudio::GerisayimBitti() || waitsForStart || isDropping_ || gameOver_ ||
        gameTime().scale == 0)
        return;
    if (!turnObject_)
        SpawnPiece();
    else if (computersTurn())
        run(dropPiece(columnAt(turnObject_->localPosition.x)));
    else
        followPointer();
}

void GameController::SpawnPiece() {
    // The computer's choice is a random open column, made here and read back from the piece's x
    // when it drops. There is one to pick, because Won() ends the game once the field is full.
    const float x = computersTurn() ? static_cast<float>(rng().pick(field_.GetPossibleMoves())) : pointerX();
    turnObject_ = grid_.addPiece(side_, x);
    blueCard_.toMove = side_ == Piece::Blue;
    redCard_.toMove = side_ == Piece::Red;
}

void GameController::followPointer() {
    // A press on a button must not also drop a piece.
    if (input().mouse().onWidget)
        return;
    turnObject_->localPosition.x = pointerX();
    const int column = columnAt(pointerX());
    grid_.showLanding(field_.landing(column), side_);
    if (input().freeMouse().pressed)
        run(dropPiece(column));
}

Routine GameController::dropPiece(int column) {
    const std::optional<Cell> cell = field_.landing(column);
    // In a full column the piece shakes and goes on waiting. Nothing has changed yet, so the same
    // side can choose again.
    if (!cell) {
        tween::punchRotation(*turnObject_, {0, 0, 30}, 0.35f);
        ui::playEffect("common/knock");
        co_return;
    }
    // Set before the first wait, so that no later frame makes or drops another piece during the
    // fall.
    isDropping_ = true;
    field_.put(*cell, side_);
    // Emptying turnObject_ is what makes onFrame() bring in a new piece for the next turn.
    Object& piece = std::exchange(turnObject_, nullptr)->at(static_cast<float>(column), waitingHeight);
    const float height = waitingHeight - placeOf(*cell).y;
    // A longer fall takes more time: numRows high it lasts 1 / 4 = 0.25 s, and one row less 1 / 8
    // = 0.125 s. The height must stay below numRows + 1 for the divisor to be positive.
    const float duration = 1 / (dropTime * (numRows - height + 1));
    co_await tween::moveAxis(piece, 1, placeOf(*cell).y, duration).ease(Ease::Linear).done();

    tween::punchPosition(piece, {0, 0.03f * height, 0}, 0.25f);
    ui::playEffect(side_ == Piece::Blue ? "common/drop" : "common/clack", 0.075f);
    ui::playEffect("common/knock");
    grid_.showLanding(std::nullopt, side_);
    // Must come before the sides change, because Won() and winnersOutcome() take side_ as the one
    // that has just moved.
    gameOver_ = Won(*cell);
    side_ = side_ == Piece::Blue ? Piece::Red : Piece::Blue;
    isDropping_ = false;
}

bool GameController::Won(Cell landed) {
    const std::vector<Cell> line = field_.lineThrough(landed);
    // A line counts before a full field does, so a last piece that completes four wins and is no
    // draw.
    if (line.empty() && field_.FieldContainsEmptyCell())
        return false;
    blueCard_.toMove = redCard_.toMove = false;
    if (line.empty()) {
        ui::Outcome draw = ui::Outcome::draw();
        draw.detail = "The rack is full, with no four in a row.";
        run(sonsahne(std::move(draw)));
        return true;
    }
    ui::playEffect("common/star", 0.25f);
    grid_.celebrate(side_, line);
    run(sonsahne(winnersOutcome()));
    return true;
}

ui::Outcome GameController::winnersOutcome() const {
    const bool blueWon = side_ == Piece::Blue;
    if (ai_)
        return ui::Outcome::solo(blueWon, blueWon ? "Four in a row!" : "The computer made four in a row.");
    // Named as on the side cards.
    return {.title = blueWon ? "Player 1 wins!" : "Player 2 wins!",
            .tint = tintOf(side_),
            .celebrate = true,
            .sound = "common/win",
            .detail = blueWon ? "Player 1 made four in a row." : "Player 2 made four in a row."};
}

// Takes the outcome by value, because it must last through the first wait.
Routine GameController::sonsahne(ui::Outcome outcome) {
    co_await seconds(resultDelay);
    game_over_panel_.show(outcome);
    co_await seconds(freezeDelay);
    // Comes only after a further wait, which leaves the panel time to move before everything
    // stops.
    gameTime().scale = 0;
}

} // namespace thistlecap::connect_four
