/*
 * Paints the candy in its tin and animates what happens to it. The public calls only set a field
 * or start a tween on one, and draw builds the whole picture from those fields each time: cut_ and
 * groove_ for the progress, lift_ for a win, crackReach_ and crackWidth_ for a break. The shape is
 * kept in its own small units, and is turned by facing_ and scaled by shapeSize_ both when it is
 * painted and when dotPlace finds a dot. Those two must agree, or the needle would miss the
 * painted dots.
 */
#include "popit/dalgona/candy.h"

#include "engine/animation/tween.h"
#include "engine/render/particles.h"
#include "engine/scene/game_time.h"
#include "ui/paint.h"

namespace thistlecap::dalgona {
namespace {

constexpr Tint tin{rgb(0xDDE3F2), rgb(0x8F97B8)};
constexpr Color tinFloor = rgb(0x5B6185);
constexpr Tint sugar{rgb(0xEDB055), rgb(0xB5701F)};
constexpr Color stamp = rgb(0xCB8730);
constexpr Color burnt = rgb(0x5E3010);
constexpr float sugarRadius = 192;
constexpr float shapeRadius = 144;

} // namespace

Candy::Candy(Shape shape, float shapeScale, float facing)
    : shape(std::move(shape)), shapeSize_(shapeRadius * shapeScale), facing_(facing) {
    // The parameter of the same name has been moved from by now, so the loop must read the member.
    for (int dot = 0; dot < this->shape.dots; ++dot)
        dots_.push_back(this->shape.dot(dot));
}

Vec2 Candy::dotPlace(int dot) const {
    // Turned and scaled into the candy's units first, then taken to the stage. At shapeScale 1 and
    // facing 180, a dot at (1, 0) lies at (-144, 0) on the candy.
    return object().toWorld(Vec3(rotated(shape.dot(dot), facing_) * shapeSize_, 0));
}

void Candy::cutTo(int dot) {
    cut_ = dot;
    groove_ = shape.pathTo(dot);
    throwCrumbs(dotPlace(dot), 7, 130);
}

void Candy::liftShape() {
    // OutBack runs a little past its end, so lift_ goes above 1 for a moment before it settles.
    tween::field(*this, lift_, 1.f, 0.6f).ease(Ease::OutBack);
}

void Candy::crack() {
    tween::field(*this, crackReach_, 1.f, 0.2f);
    tween::shakePosition(object(), {9, 9, 0}, 0.35f, 26);
}

void Candy::dull() {
    tween::color(*this, rgb(0xB3A5B5), 0.5f);
}

void Candy::shatter() {
    tween::field(*this, crackWidth_, 13.f, 0.15f);
    throwCrumbs(object().position(), 36, 620);
}

void Candy::throwCrumbs(Vec2 stagePoint, int count, float reach) {
    Object& crumbs = object().child("crumbs");
    crumbs.setPosition(stagePoint);
    // `reach` sets both speed and size: a cut with 130 throws crumbs at 65 to 195, a shatter with
    // 620 at 310 to 930. Each throw makes a new object, so it has to remove itself or they would
    // pile up with the taps.
    crumbs.add<Particles>(ParticleStyle{.shape = ParticleShape::Square,
                                        .colors = {sugar.light(), sugar.side, stamp},
                                        .burst = count,
                                        .size = {7, 8 + reach / 30},
                                        .speed = {reach / 2, 1.5f * reach},
                                        .drag = 4,
                                        .spin = {-300, 300},
                                        .destroyWhenDone = true});
}

void Candy::draw(Painter& painter) const {
    constexpr float rim = 18;
    painter.ring({0, -11}, radius - rim / 2, rim, tin.side);
    // Runs from 179 to 205, so its edges are hidden under the candy, which ends at 192, and the
    // rim, which starts at 202.
    painter.ring({0, 0}, radius - rim - 10, 26, tinFloor);
    painter.ring({0, 0}, radius - rim / 2, rim, tin.top);
    painter.ring({0, -4}, sugarRadius - 6, 14, sugar.side);
    painter.circle({0, 3}, sugarRadius, sugar.top);
    painter.arc({0, 3}, sugarRadius - 15, 9, 112, 156, sugar.light());
    // Pores, spread as the seeds of a sunflower are.
    for (float pore = 1; pore < 40; ++pore)
        painter.circle(direction(137.5f * pore) * 27.f * std::sqrt(pore), 2 + std::fmod(pore, 3.f),
                       stamp.withAlpha(0.25f));

    painter.push({0, 0}, facing_, Vec2(shapeSize_));
    paintShape(painter);
    // The cracks are in the candy's own units and ignore the facing, so the shape's transform must
    // be gone before they are painted. The lifted shape comes last, above them.
    painter.pop();
    paintCracks(painter);
    if (lift_ > 0)
        paintLiftedShape(painter);
}

void Candy::paintShape(Painter& painter) const {
    // Swings between 0.5 and 1 while critical, so the outline never loses its red, and is 0 when
    // calm.
    const float throb =
        critical ? 0.75f + 0.25f * std::sin(22 * static_cast<float>(gameTime().sinceLoad)) : 0;
    // Once the shape starts to lift, its place shows the floor of the tin, as a hole would.
    painter.polygon(shape.corners, lift_ > 0 ? tinFloor : mix(sugar.top, white, 0.18f));
    painter.polyline(shape.corners, 0.07f + 0.03f * throb, mix(stamp, rgb(0xF0202A), throb), true);
    for (int dot = cut_ + 1; dot < shape.dots; ++dot)
        painter.circle(dots_[dot], 0.022f, ui::cream.top);
    if (cut_ > 0)
        painter.polyline(groove_, 0.05f, burnt);
    // After the winning tap cut_ equals shape.dots, one past the last entry, hence the cap. With
    // 10 dots, a cut of 3 burns 1 to 3 and leaves 4 to 9 pale; a cut of 10 burns 1 to 9. Dot 0,
    // where the needle starts, is never marked.
    for (int dot = 1; dot <= std::min(cut_, shape.dots - 1); ++dot)
        painter.circle(dots_[dot], 0.045f, burnt);
}

void Candy::paintLiftedShape(Painter& painter) const {
    const float sway = 5 * std::sin(3 * static_cast<float>(gameTime().sinceLoad));
    // The darker layer is painted first and lower, and shows as the thickness of the piece.
    // Height, sway and growth are all multiplied by lift_, so the piece leaves its hole without a
    // jump.
    for (const auto& [height, tone] : {std::pair{8.f, sugar.side}, {22.f, ui::yellow.light()}}) {
        painter.push({0, height * lift_}, facing_ + sway * lift_, Vec2(shapeSize_ * (1 + 0.14f * lift_)));
        painter.polygon(shape.corners, tone);
        painter.polyline(shape.corners, 0.05f, mix(tone, sugar.side, 0.4f), true);
        painter.pop();
    }
}

void Candy::paintCracks(Painter& painter) const {
    if (crackReach_ <= 0)
        return;
    constexpr std::array<Vec2, 5> zigzag{
        {{0, 0}, {0.26f, 0.08f}, {0.47f, -0.07f}, {0.74f, 0.07f}, {0.99f, 0}}};
    for (const float angle : {12.f, 83.f, 141.f, 218.f, 292.f}) {
        std::array<Vec2, zigzag.size()> line;
        // Odd angles, here 83 and 141, get the zigzag mirrored, so that the five cracks do not
        // look like copies.
        const float side = std::fmod(angle, 2.f) == 0 ? 1 : -1;
        for (std::size_t i = 0; i < line.size(); ++i)
            line[i] = rotated(zigzag[i] * Vec2(1, side), angle) * sugarRadius * crackReach_;
        // The wider line goes underneath and leaves a border of 2 on either side of the dark one.
        painter.polyline(line, crackWidth_ + 4, sugar.side);
        painter.polyline(line, crackWidth_, mix(burnt, ui::ink, 0.5f));
    }
}

} // namespace thistlecap::dalgona
