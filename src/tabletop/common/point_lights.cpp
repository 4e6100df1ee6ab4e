/*
 * Shows a side's score as a row of lights beside its name. The lights are made once, hidden, and a
 * light's being shown is the only record that it is on, which lit counts. Setting a score at once,
 * adding a point with a burst and celebrating a win all work on that same row.
 */
#include "tabletop/common/point_lights.h"

#include "engine/animation/tween.h"
#include "ui/effects.h"
#include "ui/paint.h"
#include "ui/screen.h"

namespace thistlecap::tabletop {
namespace {

constexpr float height = 97;
constexpr float lightRadius = 18;
constexpr float pitch = 43;
constexpr float margin = 16;

void paintLight(Painter& painter) {
    painter.glow({0, 0}, Vec2(1.7f * lightRadius), white.withAlpha(0.8f), transparent);
    painter.circle({0, 0}, lightRadius, ui::yellow.top);
    painter.circle({-4, 5}, 0.45f * lightRadius, ui::cream.top);
}

} // namespace

PointLights::PointLights(const std::string& name, Tint tint, int points, float width)
    : tint_(tint), size_(width, height) {
    const float rowWidth = pitch * static_cast<float>(points);
    // Puts the row's right end one margin inside the block. For 5 points on a width of 375 the row
    // is 215 wide, centred on 64, and ends at 171.5 of 187.5.
    const float rowCentre = (width - rowWidth) / 2 - margin;
    ui::label(object(), name, {-rowWidth / 2 - margin / 4, 0},
              {.size = 54, .color = ui::cream.top, .shadow = tint.side});
    for (int i = 0; i < points; ++i) {
        Object& light = ui::drawing(object(), "point light", paintLight).object();
        lights_.emplace_back(light.at(rowCentre + ui::spread(i, points, pitch), 0).hide());
    }
}

void PointLights::show(int count) {
    for (int i = 0; i < std::ssize(lights_); ++i) {
        // A light may still be growing or swelling; its tween would go on changing the scale that
        // is reset here.
        tween::stopAll(*lights_[i]);
        lights_[i]->scaled(1).setShown(i < count);
    }
}

void PointLights::light(int index) {
    // An index past the last light does nothing; it must not be negative.
    if (index >= std::ssize(lights_))
        return;
    // Shown before it grows, so lit counts it from this moment.
    Object& light = lights_[index]->show().scaled(0);
    tween::scale(light, 1, 0.25f).ease(Ease::OutBack);
    ui::burst(light.position(), ui::yellow.top, 70);
}

Routine PointLights::celebrate() {
    constexpr float beat = 0.15f;
    // Goes through every light, on or off, at three beats or 0.45 seconds each: five lights take
    // 2.25 seconds.
    for (const Ref<Object>& light : lights_) {
        ui::burst(light->position(), ui::yellow.top, 90);
        co_await seconds(beat);
        tween::scale(*light, 1.25f, 0.2f);
        co_await seconds(beat);
        tween::scale(*light, 1, 0.2f);
        co_await seconds(beat);
    }
}

int PointLights::lit() const {
    const auto isOn = [](const Ref<Object>& light) { return light->shown(); };
    return static_cast<int>(std::count_if(lights_.begin(), lights_.end(), isOn));
}

void PointLights::draw(Painter& painter) const {
    constexpr float depth = 9;
    ui::paintSlab(painter, {{0, 0}, size_ - Vec2(0, depth)}, 30, tint_, depth);
    // Dark sockets under all the lights keep the number of points to win visible while lights are
    // off.
    for (const Ref<Object>& light : lights_)
        painter.circle(light->localPosition, lightRadius, mix(tint_.side, ui::ink, 0.55f));
}

} // namespace thistlecap::tabletop
