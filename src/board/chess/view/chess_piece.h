#pragma once

#include "board/chess/rules/piece.h"
#include "engine/scene/object.h"

namespace thistlecap::chess {

/// One piece on the table, as a picture or as turned wood. Its object is named as its type: "WhitePawn".
class cgChessPieceScript : public Component {
public:
    cgChessPieceScript(Piece type, bool displayAs3D);

    Piece type() const { return type_; }
    /// Gives it the look of another piece, as on promotion.
    void SetType(Piece type);

    /// Raises it off the board, over the other pieces, and keeps it there.
    void pickUp();
    /// Sends it to a place beside its siblings, where it comes down at that size.
    void glideTo(Vec2 place, float size = 1);
    /// Shakes its head: this piece cannot be moved now.
    void refuse();

private:
    void setLift(float lift);

    Piece type_ = noPiece;
    bool displayAs3D_;
    Ref<Object> look_;
    float lift_ = 0;
};

} // namespace thistlecap::chess
