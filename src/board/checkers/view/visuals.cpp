/*
 * Animates a piece and paints the marks of a dark square. A capture moves the piece's own object,
 * while crowning stretches the body below it, so the shadow and the touch area keep their size.
 * Init undoes what crown and capture leave behind, which lets one visual serve again as another
 * piece. Presses on pieces and squares go to the game controller with their id.
 */
#include "board/checkers/view/visuals.h"

#include "board/checkers/view/art.h"
#include "engine/animation/tween.h"
#include "engine/render/drawing.h"
#include "engine/scene/game_time.h"
#include "ui/theme.h"

namespace thistlecap::checkers {
namespace {

constexpr float kingStretch = 2;
constexpr float captureLift = 0.2f;
constexpr Color capturedColor{1, 0, 0, 1};

// One soft quad is much cheaper than a cast shadow, and as good for a piece that lies on the board.
void paintShadow(Painter& painter) {
    painter.softBox({{0.04f, -0.04f}, Vec2(0.86f)}, 0.43f, 0.1f, ui::shade);
}

} // namespace

CheckerVisual::CheckerVisual(GameController& game, SharedMesh mesh)
    : game_(game), body_(object().child("body").add<Model>(std::move(mesh))),
      kingMark_(body_.object().child("king mark").add<Sprite>("icons/crown", 0.56f)),
      touch_(object().child("touch").turned(lyingFlat).add<TouchArea>(0.52f)) {
    body_.material->gloss = 0.3f;
    kingMark_.object().at(0, pieceHeight / 2 + 0.005f, 0).turned(lyingFlat);
    kingMark_.order = 1;
    object().child("shadow").at(0, 0.02f - pieceHeight / 2, 0).turned(lyingFlat).add<Drawing>(paintShadow);
}

void CheckerVisual::Init(int id, UserColor look) {
    // Everything running must end first, or it would overwrite the place, scale and colour set
    // below.
    stopRoutines();
    tween::stopAll(object());
    tween::stopAll(body_.object());
    id_ = id;
    object().name = "checker " + std::to_string(id);
    body_.object().at(0, 0, 0).scaled(1);
    body_.color = tintOf(look).top;
    kingMark_.color = look == UserColor::White ? tintOf(UserColor::Black).top : ui::yellow.top;
    kingMark_.object().hide();
    touch_.setEnabled(true);
}

void CheckerVisual::crown() {
    constexpr float time = 0.5f;
    kingMark_.object().show();
    tween::scaleAxis(body_.object(), 1, kingStretch, time).ease(Ease::OutBack);
    // The body grows about its centre, so it also rises by half of what it gains. At a stretch of
    // 2 that is half a piece height, which keeps its underside on the board.
    tween::moveLocal(body_.object(), {0, pieceHeight * (kingStretch - 1) / 2, 0}, time).ease(Ease::OutBack);
}

void CheckerVisual::capture(Vec3 pilePoint) {
    touch_.setEnabled(false);
    // Finished and not merely stopped, so that a piece still on its way reaches its square before
    // the lift reads its position.
    tween::finishAll(object());
    tween::finishAll(body_.object());
    run(flashtas());
    const auto drop = [this, pilePoint] {
        // The crown and the stretch go at the top of the rise, so a king drops on the pile as a
        // piece of plain height.
        kingMark_.object().hide();
        body_.object().at(0, 0, 0).scaled(1);
        tween::moveLocal(object(), pilePoint, 0.2f).ease(Ease::InExpo);
    };
    tween::moveLocal(object(), object().localPosition + Vec3(0, captureLift, 0), 1)
        .ease(Ease::OutSine)
        .onComplete(drop);
}

Routine CheckerVisual::flashtas() {
    for (int flash = 0; flash < 3; ++flash) {
        // Each blend lasts 0.5 seconds but is cut off after 0.2 by the next, so only the last runs
        // to its end and leaves the piece red. The loop takes 0.6 seconds, less than the
        // one-second rise.
        tween::stopAll(body_.object());
        tween::field(body_, body_.color, flash == 1 ? white : capturedColor, 0.5f);
        co_await seconds(0.2f);
    }
}

SquareVisual::SquareVisual(GameController& game, int id) : game_(game), id_(id) {
    object().at(SquareScreenPosition(Position::ofSquare(id)) + Vec3(0, 0.01f, 0)).turned(lyingFlat);
    object().add<TouchArea>(Vec2(1));
    order = -1;
}

void SquareVisual::draw(Painter& painter) const {
    if (mark == Mark::None)
        return;
    // Swings between -1 and 1, so the alpha of a forced capture runs from 0.6 to 1, and the radius
    // of a target's ghost from 0.24 to 0.3.
    const float pulse = std::sin(6 * gameTime().sinceLoad);
    const Rect square{.size = Vec2(0.98f)};
    if (mark == Mark::Selected) {
        painter.box(square, 0.12f, ui::yellow.top);
    } else if (mark == Mark::MustCapture) {
        painter.box(square, 0.12f, ui::red.top.withAlpha(0.8f + 0.2f * pulse));
    } else {
        painter.box(square, 0.12f, ui::green.top);
        painter.circle({0, 0}, 0.27f + 0.03f * pulse, shadowColor);
    }
}

} // namespace thistlecap::checkers
