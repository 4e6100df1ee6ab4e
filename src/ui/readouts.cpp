/*
 * Paints scores, plates and bars from their current fields, so a new turn, amount or warning needs
 * no call beyond setting it. Texts are labels of their own on top, and a chip's text goes through
 * `set`, which adds the bounce.
 */
#include "ui/readouts.h"

#include "engine/animation/tween.h"
#include "engine/scene/game_time.h"
#include "ui/paint.h"
#include "ui/screen.h"

#include <fmt/core.h>

namespace thistlecap::ui {
namespace {

constexpr float height = 88;
constexpr float corner = 28;
constexpr float iconSize = 54;
constexpr float textSize = 62;
constexpr Color alarm = rgb(0xFF2E3A);

} // namespace

ScoreChip::ScoreChip(Tint tint, Picture icon, Vec2 size) : tint(tint), icon_(icon), size_(size) {
    // The label gives way to the icon by moving half the icon's room to the right. A chip 180 wide
    // keeps 180 - 62 - 24 = 94 for its text, centred at x 31.
    const float iconRoom = icon ? iconSize + 8 : 0;
    label_ = ui::label(object(), "0", {iconRoom / 2, 0},
                       {.size = textSize,
                        .color = icon ? cream.top : textOn(tint.top),
                        .width = size.x - iconRoom - 24,
                        .dieMark = true});
}

void ScoreChip::set(std::string text) {
    // An unchanged text returns early, so a game may set the score repeatedly without a bounce
    // each time.
    if (text == label_->text)
        return;
    label_->text = std::move(text);
    tween::punchScale(object(), Vec3(0.25f), 0.3f, 7).unscaled();
}

void ScoreChip::draw(Painter& painter) const {
    const Rect face{.size = size_};
    if (turn == Turn::Mine) {
        const float beat = std::sin(6 * static_cast<float>(gameTime().realTotal));
        const float margin = 12 + 2.5f * beat;
        // A slab has a side 8 deep below its face, and the ring must go round both: y from -52 to
        // 44 instead of -44 to 44. The well beside an icon has no such side.
        const Rect body = icon_ ? face : Rect{{0, -4}, size_ + Vec2(0, 8)};
        painter.boxOutline(body.grown(margin), corner + margin, 7, icon_ ? tint.top : cream.top);
    }
    const float dimming = turn == Turn::Waiting ? 0.35f : 0;
    const Tint shown{mix(tint.top, night, dimming), mix(tint.side, night, dimming)};
    if (icon_) {
        paintWell(painter, face, corner);
        painter.picture(icon_, {{face.min().x + 18 + iconSize / 2, 0}, Vec2(iconSize)}, shown.top);
    } else {
        paintSlab(painter, face, corner, shown, 8);
    }
}

ScoreChip& scoreChip(Object& parent, Tint tint, Vec2 place, Picture icon) {
    return parent.child("score").at(place).add<ScoreChip>(tint, icon, Vec2(icon ? 180 : 130, height));
}

Label& plate(Object& parent, std::string text, Vec2 place, float width) {
    const auto paint = [width](Painter& painter) {
        paintWell(painter, {.size = {width, height + 6}}, corner);
    };
    Object& made = drawing(parent, "plate", paint).object().at(place);
    return label(made, std::move(text), {0, 0}, {.size = 56, .color = cream.top, .width = width - 36});
}

std::string clockText(int seconds) {
    seconds = std::max(seconds, 0);
    // There are no hours: 161 gives "02 : 41", and 3600 gives "60 : 00".
    return fmt::format("{:02} : {:02}", seconds / 60, seconds % 60);
}

void Bar::draw(Painter& painter) const {
    const Rect rect{.size = size};
    if (warning) {
        // The rim's radius grows by the same gap as its box, so its ends stay concentric with the
        // bar's.
        const float gap = 0.25f * size.y;
        painter.boxOutline(rect.grown(gap), size.y / 2 + gap, 0.2f * size.y, alarm);
    }
    paintBar(painter, rect, amount, warning ? alarm : fill, track);
}

} // namespace thistlecap::ui
