/*
 * Shows a player's stars on a plate with five slots. show lights slots by score, while sendStar
 * flies a star picture from the field to the next slot; the two count separately, so a slot can
 * light before its star lands. celebrate pulses the plate and the slots together.
 */
#include "party/star-launch/score_area.h"

#include "engine/animation/tween.h"
#include "ui/paint.h"
#include "ui/screen.h"
#include "ui/sound.h"

namespace thistlecap::star_launch {
namespace {

constexpr Vec2 plateSize{250, 148};
constexpr float slotSize = 72;

/// Three slots below, two above.
Vec2 slotPlace(int slot) {
    return {ui::spread(slot, starsToWin, 40), slot % 2 == 0 ? -28 : 32};
}

Routine pulse(Object& object, float size) {
    co_await seconds(0.25f);
    tween::scale(object, size, 0.2f);
    co_await seconds(0.25f);
    tween::scale(object, 1, 0.2f);
    co_await seconds(0.25f);
}

} // namespace

ScoreArea::ScoreArea(Tint tint) : tint_(tint) {
    object().add<Drawing>([tint](Painter& painter) {
        ui::paintWell(painter, {.size = plateSize}, 36);
        painter.boxOutline({.size = plateSize}, 36, 6, tint.side);
    });
    for (int slot = 0; slot < starsToWin; ++slot)
        yildizlar_.push_back(ui::picture(object(), "icons/star", slotPlace(slot), slotSize, ui::dusk));
}

void ScoreArea::show(int score) {
    // The score can pass five, and there are no more slots than that.
    for (int slot = 0; slot < std::min(score, starsToWin); ++slot)
        yildizlar_[slot]->color = tint_.top;
}

void ScoreArea::sendStar(Vec2 stagePoint, float flightTime) {
    if (scoreSay_ == starsToWin)
        return;
    // A child of its slot, so that local zero is the goal. It starts from the given spot on the
    // stage and shrinks from 1.6 to 1 on the way.
    Object& star = ui::picture(yildizlar_[scoreSay_++]->object(), "common/star", {0, 0}, slotSize).object();
    star.scaled(1.6f).setPosition(stagePoint);
    tween::moveLocal(star, Vec3(0), flightTime).ease(Ease::OutCubic);
    tween::scale(star, 1, flightTime);
}

void ScoreArea::celebrate() {
    run(kazanmaefektyildiz());
    run(kazanmaefekt());
}

Routine ScoreArea::kazanmaefekt() {
    // Five beats of 0.75 seconds, in step with the five slots that kazanmaefektyildiz pulses one
    // after another.
    for (int beat = 0; beat < 5; ++beat)
        co_await pulse(object(), 1.12f);
}

Routine ScoreArea::kazanmaefektyildiz() {
    ui::playEffect("common/correct", 0.3f);
    for (const Ref<Sprite>& slot : yildizlar_)
        co_await pulse(slot->object(), 1.5f);
}

} // namespace thistlecap::star_launch
