#pragma once

#include "engine/physics/body_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite.h"
#include "tabletop/carrom/rules.h"

namespace thistlecap::carrom {

/// What the pieces and the striker share: a disc that stops dead once it is slow, and sinks in a pocket.
class PieceBaseClass : public Component {
public:
    bool moving() const { return rb.speed() > 0; }
    /// Takes it out of play, and lets it slide into a pocket.
    void AdjustInSlot(Vec3 position);

    Body2D& rb;
    Sprite& sprite;

protected:
    /// Gives its object a body, a collider and a sprite.
    PieceBaseClass(float radius, float mass);

    void onStep() override;

    Collider2D& circleCollider;
};

/// A white or black piece, or the queen.
class Piece : public PieceBaseClass {
public:
    explicit Piece(Kind pieceKind);

    const Kind kind;

    /// Gives it its player's colour if it is theirs to pot, and its resting look otherwise.
    void dressFor(int mover);

private:
    void onContactEnter(const Contact& contact) override;
};

/// Puts a piece on the board.
Piece& addPiece(Object& set, Kind kind, Vec2 place);

/// A pocket.
class PotScript : public Component {
public:
    Signal<Kind> potted;
    Signal<> fouled; ///< The striker went in.

private:
    void onTriggerEnter(const Contact& contact) override;
    Routine swallow(Ref<Piece> piece);
};

/// Marks a spot on which a piece may be put back.
class PlaceholderScript : public Component {
public:
    bool IsOccupied() const;
};

} // namespace thistlecap::carrom
