/*
 * Moves and shows decoration by per-frame steps, tweens and delayed calls. Underline, DepthTexture
 * and PostprocessingBlur work on a Label or Camera that sits on their own object, while the shadow
 * followers and the video starter act on objects handed to them. The bursts draw from decorRng().
 */
#include "shell/utilities/effects.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/label.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"

namespace thistlecap::shell {

void brust_effect::drawDelay() {
    delay_ = decorRng().between(1.f, 2.f);
}

void brust_effect::onFrame() {
    constexpr float life = 0.5f;
    if (delay_ > 0) {
        delay_ -= gameTime().delta;
        return;
    }
    // The next delay is drawn before the check for pictures, so an empty list is looked at once
    // per delay and not every frame.
    drawDelay();
    if (brusts_.empty())
        return;
    const Vec3 corner = object().toWorld(Vec3(panel_.min(), 0));
    const Vec2 share{decorRng().between(0.f, 1.f), decorRng().between(0.f, 1.f)};
    Object& burst = scene().spawn("burst", look_, &object());
    // A share of 0 gives the corner and 1 the origin. With a minimum of (-300, -200) and shares of
    // 0.5 and 0.25, an unscaled, unrotated object gets its burst at (-150, -150).
    burst.at(corner - Vec3(panel_.min() * share, 0));
    burst.get<Sprite>()->picture = decorRng().pick(brusts_);
    // Half a second is less than the shortest delay of 1, so one burst is gone before the next
    // appears.
    burst.destroy(life);
}

void Underline::onStart() {
    line_ = object().child("Underline");
    // The drawing reads size_ whenever it paints, so onFrame() only has to update the field. The
    // colour, in contrast, is taken from the label once.
    const auto paint = [this](Painter& painter) { painter.box({.size = size_}, size_.y / 2, white); };
    line_->add<Drawing>(paint).color = object().get<Label>()->style.color;
}

void Underline::onFrame() {
    const TextLayout& layout = object().get<Label>()->layout();
    // With a range that the layout cannot satisfy, the line keeps its last place and size.
    if (underlineStart < 0 || underlineStart >= underlineEnd || underlineEnd >= std::ssize(layout.characters))
        return;
    const Vec2 from = layout.characters[underlineStart].position;
    const Vec2 to = layout.characters[underlineEnd].position;
    const float belowFirstLine = layout.characters.front().position.y - from.y;
    // Half the height is the top of the text. With two lines of 60, a range on the second gives 60
    // - 60 - 60 = -60, the bottom edge.
    line_->at((from.x + to.x) / 2, layout.size.y / 2 - belowFirstLine - layout.lineHeight);
    size_ = {std::abs(from.x - to.x), layout.lineHeight / 10};
}

void donusscript::onFrame() {
    constexpr float degreesPerSecond = 144;
    object().rotate({0, 0, degreesPerSecond * gameTime().delta});
}

void followShadow::onFrame() {
    constexpr float lag = 0.1f;
    // A new tween towards the latest position is asked for each frame, which makes the other
    // object trail behind.
    if (ball_)
        tween::moveLocal(*ball_, {Vec2(object().localPosition), ball_->localPosition.z}, lag);
}

void followShadowFAST::onFrame() {
    constexpr float lag = 0.01f;
    if (ball_)
        tween::moveLocal(*ball_, object().localPosition, lag);
}

void VideoPlayerScript::onStart() {
    constexpr float delay = 0.75f;
    after(delay, [this] {
        VideoPlayer_->play();
        RenderImage_->show();
    });
}

void DepthTexture::onStart() {
    object().get<Camera>()->depthTexture = true;
}

void PostprocessingBlur::setBlur(float radius) {
    // Without a Camera on the object this does nothing.
    if (Camera* camera = object().get<Camera>())
        camera->blur = radius;
}

} // namespace thistlecap::shell
