#pragma once

#include "board/checkers/game_controller.h"
#include "engine/render/model.h"
#include "engine/render/sprite.h"
#include "engine/widgets/touch_area.h"

namespace thistlecap::checkers {

/// A piece in the scene.
class CheckerVisual : public Component {
public:
    CheckerVisual(GameController& game, SharedMesh mesh);

    /// Makes it a fresh man, and ends whatever it was doing.
    void Init(int id, UserColor look);
    /// Makes it taller, and shows a crown that contrasts with it.
    void crown();
    /// Flashes red, rises, and drops on a pile.
    void capture(Vec3 pilePoint);

private:
    void onPointerDown(const Pointer&) override { game_.OnCheckerClicked(id_); }
    /// Flash the stone: red, white and red.
    Routine flashtas();

    GameController& game_;
    Model& body_;
    Sprite& kingMark_;
    TouchArea& touch_;
    int id_ = 0;
};

/// A dark square, which takes presses and shows what can be done there.
class SquareVisual : public Drawable {
public:
    SquareVisual(GameController& game, int id);

    enum class Mark { None, Target, Selected, MustCapture };
    Mark mark = Mark::None;
    Color shadowColor = white; ///< Of the ghost piece on a target.

    void draw(Painter& painter) const override;

private:
    void onPointerDown(const Pointer&) override { game_.OnSquareClicked(id_); }

    GameController& game_;
    int id_;
};

} // namespace thistlecap::checkers
