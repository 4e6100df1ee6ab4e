/*
 * Paints a square from two separate sources: shown_, the base colour that highlightTemporarily()
 * tints for a while, and the public target and aimedAt marks. A target hides the tint but leaves
 * its timer running.
 */
#include "board/chess/view/square.h"

#include "ui/theme.h"

namespace thistlecap::chess {
namespace {

constexpr float highlightSeconds = 5;
constexpr Tint legalMoveToColor = ui::green;
constexpr Rect tile{.size = Vec2(0.985f)};
constexpr float corner = 0.07f;

} // namespace

cgSquareScript::cgSquareScript(Color startColor) : startColor_(startColor), shown_(startColor) {
    order = -1;
}

void cgSquareScript::highlightTemporarily(Color highlight) {
    shown_ = mix(startColor_, highlight, 0.8f);
    // Without this the older timer would still run: lit at 0 s and again at 3 s, the square would
    // go dark at 5 s instead of 8 s.
    fading_.stop();
    fading_ = after(highlightSeconds, [this] { shown_ = startColor_; });
}

void cgSquareScript::clear() {
    fading_.stop();
    shown_ = startColor_;
    target = Target::None;
    aimedAt = false;
}

void cgSquareScript::draw(Painter& painter) const {
    const Tint light = target == Target::Capture ? ui::red : legalMoveToColor;
    // Mixed from startColor_ and not shown_, so a highlight does not muddy the target's colour.
    painter.box(tile, corner, target == Target::None ? shown_ : mix(startColor_, light.top, 0.62f));
    if (target == Target::Move)
        painter.circle({0, 0}, 0.15f, light.side);
    if (aimedAt)
        painter.boxOutline(tile.grown(-0.04f), corner, 0.08f, white);
}

} // namespace thistlecap::chess
