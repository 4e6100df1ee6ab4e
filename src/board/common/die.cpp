/*
 * Draws a die whose whole throw follows from one number. roll() settles the face at once and sets
 * tumble_ to 0, a tween takes it to 1, and draw() works out the hop, the spin and the passing
 * faces from it. roll() shuts the button and nothing here opens it again, so the owner must do so
 * for the next throw.
 */
#include "board/common/die.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/render/painter.h"
#include "engine/scene/game_time.h"
#include "ui/paint.h"

namespace thistlecap::board {
namespace {

constexpr float tumbleTime = 0.55f;
constexpr int facesPassed = 7;

/// The pips of a face one unit wide. They come in opposite pairs, but for the middle one.
void paintPips(Painter& painter, int face) {
    constexpr std::array<Vec2, 3> pairs{{{0.26f, 0.26f}, {-0.26f, 0.26f}, {0.26f, 0}}};
    constexpr float radius = 0.095f;
    // Face 5 takes 5 / 2 = 2 pairs and the middle pip, and face 6 takes all three pairs.
    for (int pair = 0; pair < face / 2; ++pair) {
        painter.circle(pairs[pair], radius, ui::ink);
        painter.circle(-pairs[pair], radius, ui::ink);
    }
    if (face % 2 == 1)
        painter.circle({0, 0}, face == 1 ? 1.5f * radius : radius, ui::ink);
}

} // namespace

int Die::roll() {
    button.interactable = false;
    face_ = rng().between(1, 6);
    tumble_ = 0;
    tween::field(*this, tumble_, 1, tumbleTime).ease(Ease::Linear);
    return face_;
}

void Die::draw(Painter& painter) const {
    const float beat = button.usable() ? std::sin(5 * gameTime().sinceLoad) : 0;
    painter.push({0, 0}, 0, Vec2(radius_));
    if (button.usable())
        painter.ring({0, -0.04f}, 1.13f + 0.025f * beat, 0.05f, ui::cream.top);
    ui::paintCoin(painter, {0, 0}, 1, mat, 0.08f);
    painter.circle({0, 0}, 0.87f, mix(mat.top, mat.side, 0.55f));

    // Gives two hops, the second lower: about 0.75 a quarter of the way through and 0.25 at three
    // quarters. It is 0 at rest.
    const float lift = std::abs(std::sin(2 * pi * tumble_)) * (1 - tumble_);
    const float angle = 540 * (1 - eased(Ease::OutCubic, tumble_)) + 5 * beat;
    const Vec2 size(button.held() && button.usable() ? 0.95f : 1.06f + 0.4f * lift);
    // Leaves its push open so that the pips can share the top layer's place and turn. Each call
    // therefore needs a pop.
    const auto paintLayer = [&](float y, Color color) {
        painter.push({0, y}, angle, size);
        painter.box({.size = {1, 1}}, 0.22f, color);
    };
    paintLayer(-0.14f, ui::shade);
    painter.pop();
    paintLayer(0.6f * lift - 0.06f, ui::cream.side);
    painter.pop();
    paintLayer(0.6f * lift + 0.06f, ui::cream.top);
    // Adding 5 steps is one step back in a ring of 6, so the faces count up to the result: a throw
    // of 3 ends with 1, 2, 3. The offset is 0 for the last seventh of the tumble.
    paintPips(painter, 1 + wrap(face_ - 1 + 5 * static_cast<int>((1 - tumble_) * facesPassed), 6));
    painter.pop();
    painter.pop();
}

} // namespace thistlecap::board
