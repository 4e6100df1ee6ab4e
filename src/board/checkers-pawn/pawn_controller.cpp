/*
 * Drags and draws one piece. A press is forwarded to the MoveController, and only if it is
 * accepted does finger_ record the pointer; drags and releases of other pointers are ignored. The
 * release hands over a point, or none, and the MoveController answers through settle() and, where
 * the move calls for it, TransformToQueen() or Kill().
 */
#include "board/checkers-pawn/pawn_controller.h"

#include "board/checkers-pawn/move_controller.h"
#include "engine/animation/tween.h"
#include "engine/input/pointer.h"
#include "engine/scene/game_time.h"
#include "ui/effects.h"
#include "ui/sound.h"

namespace thistlecap::pawn_checkers {
namespace {

constexpr float sizeInFields = 0.9f;
constexpr float reachInFields = 0.7f; // As far as it can without meeting a neighbour's.
constexpr float liftedScale = 1.3f;
constexpr float settleTime = 0.12f;
constexpr float flashTime = 0.6f;

} // namespace

PawnController::PawnController(MoveController& moves, int index, PlayerPosition side, float fieldSize)
    : moves_(moves), index_(index), side_(side), size_(sizeInFields * fieldSize),
      touch_(object().add<TouchArea>(reachInFields * fieldSize)),
      body_("checkers-pawn/piece", ui::playerTint(playerOf(side))) {}

void PawnController::onPointerDown(const Pointer& pointer) {
    if (!moves_.StartHolding(index_))
        return;
    finger_ = pointer.id;
    // Finishes a settle() still under way, so it must come before the piece is put under the
    // finger.
    lift();
    object().at(pointer.position);
}

void PawnController::onPointerDrag(const Pointer& pointer) {
    if (finger_ == pointer.id)
        object().at(pointer.position);
}

void PawnController::onPointerUp(const Pointer& pointer) {
    if (finger_ != pointer.id)
        return;
    finger_.reset();
    // A cancelled touch, or a release while game time stands still, passes no point, so the piece
    // goes back without a move.
    const bool interrupted = pointer.cancelled || gameTime().scale == 0;
    moves_.StopHolding(interrupted ? std::nullopt : std::optional(pointer.position));
}

void PawnController::setMyTurn(bool mine) {
    touch_.setEnabled(mine);
}

void PawnController::flash() {
    flashLeft_ = 1;
    tween::field(*this, flashLeft_, 0, flashTime).ease(Ease::Linear);
}

void PawnController::lift() {
    tween::finishAll(object());
    object().bringToFront();
    tween::scale(object(), liftedScale, settleTime);
}

void PawnController::settle(Vec2 place) {
    tween::finishAll(object());
    tween::moveLocal(object(), Vec3(place, 0), settleTime);
    tween::scale(object(), 1, settleTime);
}

void PawnController::TransformToQueen() {
    emblem_ = "checkers-pawn/queen";
    ui::burst(object().position(), ui::yellow.top, 1.3f * size_);
    ui::playEffect("common/power-up", 0.6f);
}

void PawnController::Kill() {
    constexpr float time = 0.35f;
    // Drops the white ring at once. The object is hidden at the end, not destroyed, so its index
    // in the MoveController still leads to it.
    setMyTurn(false);
    tween::finishAll(object());
    ui::burst(object().position(), ui::playerTint(playerOf(side_)).top, 1.1f * size_);
    ui::playEffect("common/capture", 0.6f);
    tween::spin(object(), {0, 0, 180}, time).ease(Ease::InQuad);
    tween::scale(object(), 0, time).ease(Ease::InBack).onComplete([this] { object().hide(); });
}

void PawnController::draw(Painter& painter) const {
    // Zero at both ends of the flash and 1 halfway: at flashLeft_ = 0.5 the piece is drawn at 1.14
    // times its size.
    const float shine = std::sin(pi * flashLeft_);
    const float size = size_ * (1 + 0.14f * shine);
    if (touch_.enabled() && !finger_)
        painter.circle({0, -0.015f * size}, 0.52f * size, white);
    else
        painter.circle({0.02f * size, (finger_ ? -0.24f : -0.1f) * size}, 0.44f * size, ui::shade);
    painter.picture(body_, {.size = Vec2(size)});
    painter.push({0, 0.03f * size}, facing(side_));
    painter.picture(emblem_, {.size = Vec2(size)});
    painter.pop();
    if (flashLeft_ > 0)
        painter.circle({0, 0.03f * size}, 0.43f * size, white.withAlpha(0.35f * shine));
}

} // namespace thistlecap::pawn_checkers
