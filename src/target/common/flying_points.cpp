/*
 * Flies a medal with a number on it from a piece to a score text. flyPoints builds the medal and
 * hands it to a puanani, which moves it each frame and destroys it on arrival. The score itself is
 * not changed here.
 */
#include "target/common/flying_points.h"

#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "ui/effects.h"
#include "ui/paint.h"
#include "ui/screen.h"

namespace thistlecap::target {

void puanani::onFrame() {
    constexpr float speed = 0.5f;
    fraction_ += speed * gameTime().delta;
    // The clamp keeps a long last frame from carrying the medal past its goal: a fraction of 1.03
    // still draws it at des_.
    object().setPosition(mix(start_, des_, clamp01(fraction_)));
    if (fraction_ > 1)
        object().destroy();
}

void flyPoints(int points, Tint tint, const Object& from, Object& scoreText) {
    Object& medal = scoreText.root().child("points").at(stagePosition(from));
    medal.setRotation(scoreText.rotation()); // It reads as the score that it joins.
    medal.add<Drawing>([tint](Painter& painter) {
        ui::paintCoin(painter, {0, 0}, 62, ui::cream, 8);
        painter.circle({0, 0}, 54, tint.top);
    });
    ui::label(medal, "+" + std::to_string(points), {0, 0},
              {.size = 56, .color = ui::textOn(tint.top), .width = 92});
    medal.add<ui::PopIn>();
    // The medal must stand in its place by now, as puanani takes its start from the object when it
    // is made. The goal is also read just once, so a score text that moves later is not followed.
    medal.add<puanani>(stagePosition(scoreText));
}

} // namespace thistlecap::target
