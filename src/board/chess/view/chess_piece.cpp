/*
 * Shows one piece and animates it. The component's own object carries place, size and the turn
 * against the board, while a child holds the picture or model and the lift. That split lets the
 * look be replaced or shaken without disturbing where the piece stands. pickUp and glideTo each
 * stop the running animation first, so the latest call wins.
 */
#include "board/chess/view/chess_piece.h"

#include "board/chess/view/piece_art.h"
#include "engine/animation/tween.h"
#include "engine/render/model.h"
#include "engine/render/sprite.h"
#include "engine/widgets/touch_area.h"

namespace thistlecap::chess {
namespace {

constexpr float liftHeight = 0.3f;
constexpr float liftGrowth = 0.2f;
constexpr float liftSeconds = 0.08f;
constexpr float shortestGlide = 0.1f;
constexpr float glideSecondsPerRoot = 0.15f; // Long glides are faster, so that none drags on.

} // namespace

cgChessPieceScript::cgChessPieceScript(Piece type, bool displayAs3D) : displayAs3D_(displayAs3D) {
    // Sits on the piece's own object, so it outlasts the looks that SetType replaces.
    object().add<TouchArea>(Vec2(1));
    SetType(type);
}

void cgChessPieceScript::SetType(Piece type) {
    type_ = type;
    object().name = pieceName(type);
    if (look_)
        look_->destroyNow();
    look_ = object().child("look");
    if (displayAs3D_) {
        auto& model = look_->add<Model>(pieceMesh(type));
        model.castsShadow = true;
        // A standing piece is taken by its body as well as by its square.
        const Vec2 body{0.5f, 0.85f * model.mesh.bounds().size().z};
        look_->child("body").turned({-90, 0, 0}).add<TouchArea>(Rect{{0, body.y / 2}, body});
    } else {
        look_->add<Sprite>(piecePicture(type), 0.98f);
    }
    // The new look starts flat, so a piece that changes in mid-air has to get its height back.
    setLift(lift_);
}

void cgChessPieceScript::setLift(float lift) {
    lift_ = lift;
    // Negative z is up, off the board. A picture also grows, to 1.2 times its size at full lift,
    // while a model keeps its size.
    look_->at(0, 0, -liftHeight * lift).scaled(1 + (displayAs3D_ ? 0 : liftGrowth * lift));
}

void cgChessPieceScript::pickUp() {
    tween::stopAll(object());
    tween::value(object(), lift_, 1, liftSeconds, [this](float lift) { setLift(lift); });
}

void cgChessPieceScript::glideTo(Vec2 place, float size) {
    const Vec2 start = object().localPosition;
    const float way = distance(start, place);
    // A glide of 1 square takes 0.25 seconds, one of 4 squares 0.4.
    const float duration = shortestGlide + glideSecondsPerRoot * std::sqrt(way);
    const auto pose = [=, this, startSize = object().localScale.x, startLift = lift_](float t) {
        object().at(mix(start, place, t)).scaled(mix(startSize, size, t));
        // The higher of two curves counts: the old lift fading out, and a hop that peaks halfway.
        // Glides under one square hop less, and a piece dropped where it stands just sinks. Both
        // are 0 at the end.
        setLift(std::max(startLift * (1 - t), clamp01(way) * 4 * t * (1 - t)));
    };
    tween::stopAll(object());
    tween::value(object(), 0, 1, duration, pose).ease(Ease::InOutSine);
}

void cgChessPieceScript::refuse() {
    tween::punchRotation(*look_, {0, 0, 12}, 0.3f);
}

} // namespace thistlecap::chess
