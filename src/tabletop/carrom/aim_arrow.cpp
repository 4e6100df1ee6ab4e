/*
 * Copies the striker's direction, reversed, into a soccer aim guide on each frame, and sets the
 * ring about the striker from the soccer turn state.
 */
#include "tabletop/carrom/aim_arrow.h"

#include "soccer/core/teams.h"
#include "soccer/core/turn_state.h"
#include "tabletop/carrom/layout.h"
#include "ui/screen.h"

namespace thistlecap::carrom {
namespace {

/// The arrow is drawn for soccer's larger discs.
constexpr float arrowScale = 0.4f;

void paintSelectionCircle(Painter& painter) {
    painter.circle({0, 0}, 1.5f * strikerRadius, white.withAlpha(0.35f));
}

} // namespace

playerControllerCarrom::playerControllerCarrom(const Striker1& striker)
    : striker_(striker),
      selectionCircle_(ui::drawing(object(), "selectionCircle", paintSelectionCircle).object()),
      arrow_(object().child("aimArrow").scaled(arrowScale).hide().add<soccer::AimGuide>()) {
    // The arrow's object is scaled by 0.4, so the radius is divided by it first: 0.33 / 0.4 =
    // 0.825 inside the object comes out as 0.33 on the board.
    arrow_.look = {.pieceRadius = strikerRadius / arrowScale, .color = white, .order = 3};
}

void playerControllerCarrom::onFrame() {
    const soccer::TurnState& soccerTurn = soccer::turnState(soccer::Manager::GlobalGameManagerGame2);
    const bool hasSoccerTurn = soccerTurn.whosTurn == striker_.player();
    selectionCircle_.setShown(hasSoccerTurn && !soccerTurn.goalHappened);

    arrow_.pull.offset = -striker_.dir();
    // Read after the offset is set, so the arrow appears or goes with this frame's pull.
    arrow_.object().setShown(arrow_.pull.longEnough());
    if (hasSoccerTurn && arrow_.pull.longEnough())
        arrow_.teamAim = soccer::teamOf(striker_.player()).aim;
}

} // namespace thistlecap::carrom
