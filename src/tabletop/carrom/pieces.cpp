/*
 * Gives the discs their motion, sounds and looks, and handles their fall into a pocket. A pocket's
 * trigger first takes the disc out of play through AdjustInSlot, then signals at once whether a
 * piece or the striker fell. The sinking runs on by itself after that, so the score does not wait
 * for the animation.
 */
#include "tabletop/carrom/pieces.h"

#include "engine/animation/tween.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "tabletop/carrom/art.h"
#include "tabletop/carrom/layout.h"
#include "ui/effects.h"
#include "ui/sound.h"

namespace thistlecap::carrom {
namespace {

constexpr float boardDrag = 1;
constexpr float sinkTime = 0.4f;

} // namespace

PieceBaseClass::PieceBaseClass(float radius, float mass)
    : rb(object().add<Body2D>(
          BodySettings2D{.mass = mass, .drag = boardDrag, .gravity = false, .frozenRotation = true})),
      sprite(object().add<Sprite>(Picture(), Vec2(discArtScale * radius))),
      circleCollider(object().add<CircleCollider2D>(radius).madeOf({.bounce = 0.92f, .friction = 0})) {}

// Drag alone would only bring a disc ever closer to rest. Below 0.8 the velocity becomes exactly
// zero, which is what moving() tests and the end of a shot depends on.
void PieceBaseClass::onStep() {
    constexpr float fastest = 100;
    constexpr float slowest = 0.8f;
    rb.velocity = rb.speed() < slowest ? Vec2(0) : clampLength(rb.velocity, fastest);
}

void PieceBaseClass::AdjustInSlot(Vec3 position) {
    rb.setKinematic(true);
    // With its collider off, the sinking disc neither knocks others away nor takes up a spot in
    // IsOccupied.
    circleCollider.setEnabled(false);
    tween::move(object(), position, sinkTime).ease(Ease::OutCubic);
    tween::scale(object(), 0.72f, sinkTime);
    tween::color(sprite, rgb(0x969696), sinkTime);
}

Piece::Piece(Kind pieceKind) : PieceBaseClass(pieceRadius, 0.5f), kind(pieceKind) {
    sprite.picture = pictureOf(kind, false);
}

void Piece::dressFor(int mover) {
    sprite.picture = pictureOf(kind, kind == colourOf(mover));
}

// Two pieces that meet both get this call, and the id test lets just the one with the higher id
// sound, so a hit is heard once.
void Piece::onContactEnter(const Contact& contact) {
    constexpr float audibleSpeed = 3;
    if (contact.other.tag == boardTag)
        ui::playEffect("common/knock", 0.35f, 1.2f);
    else if (contact.other.get<Piece>() && contact.other.id() < object().id() &&
             length(contact.relativeVelocity) > audibleSpeed)
        ui::playEffect("common/clack", 0.15f, 1.3f);
}

Piece& addPiece(Object& set, Kind kind, Vec2 place) {
    const auto build = [&](Object& piece) { piece.tagged(nameOf(kind)).at(place).add<Piece>(kind); };
    return *scene().spawn(nameOf(kind), build, &set).get<Piece>();
}

// Whatever is no disc is ignored, and a disc that is no Piece counts as the striker.
void PotScript::onTriggerEnter(const Contact& contact) {
    auto* disc = contact.other.get<PieceBaseClass>();
    if (!disc)
        return;
    disc->AdjustInSlot(object().position());
    if (Piece* piece = contact.other.get<Piece>()) {
        potted(piece->kind);
        run(swallow(piece));
    } else {
        fouled();
    }
}

// The queen vanishes as she finishes sinking. Other pieces lie in the pocket for 1.2 seconds, and
// until then they are still children of the piece set.
Routine PotScript::swallow(Ref<Piece> piece) {
    if (piece->kind == Kind::Queen) {
        piece->object().destroy(sinkTime);
        co_return;
    }
    ui::playEffect("common/sink", 0.7f);
    co_await seconds(1.2f);
    ui::playEffect("common/pop", 0.7f);
    ui::burst(stagePosition(object()), ui::playerTint(piece->kind == Kind::White ? 1 : 2).top, 90);
    piece->object().destroy();
}

// Tests a circle of a piece's size. A piece resting on the next marker, 0.55 away, does not block
// the spot, as two radii make 0.52.
bool PlaceholderScript::IsOccupied() const {
    return !physics2D().overlapCircle(object().position(), pieceRadius, allButStriker).empty();
}

} // namespace thistlecap::carrom
