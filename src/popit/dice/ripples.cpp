/*
 * Draws a ripple under each finger that touches down, and now and then a die above it.
 * NonPopSound() plays its sound at once but only raises a flag; the next touch that onFrame() sees
 * takes the flag down and shows the die.
 */
#include "popit/dice/ripples.h"

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "shell/pickers/dice_table.h"
#include "ui/effects.h"
#include "ui/screen.h"
#include "ui/sound.h"

namespace thistlecap::popit_dice {

void TouchLocal::NonPopSound() {
    ZarGoster_ = true;
    ui::playEffect("common/denied", 0.4f);
}

void TouchLocal::onFrame() {
    for (const Finger& finger : input().fingers()) {
        if (!finger.began())
            continue;
        ripple(finger.position);
        // The exchange clears the flag on reading, so if two fingers land in one frame, just the
        // first gets the hint.
        if (std::exchange(ZarGoster_, false))
            hint(finger.position + Vec2(0, 130));
    }
}

void TouchLocal::ripple(Vec2 place) {
    // A single ring that stays in place and grows from 50 to 175 in 0.35 s. It runs on unscaled
    // time, so slowed or halted game time does not hold it up.
    object().child("wawe").at(place).add<Particles>(ParticleStyle{.shape = ParticleShape::Ring,
                                                                  .colors = {white.withAlpha(0.5f)},
                                                                  .burst = 1,
                                                                  .life = 0.35f,
                                                                  .size = 50,
                                                                  .endScale = 3.5f,
                                                                  .fade = 0.9f,
                                                                  .speed = 0,
                                                                  .unscaledTime = true,
                                                                  .destroyWhenDone = true});
}

void TouchLocal::hint(Vec2 place) {
    // Shared by the wobble and the removal, so the die goes when its wobble ends.
    constexpr float life = 0.7f;
    const auto paint = [](Painter& painter) { shell::paintDieFace(painter, 5, 84); };
    Object& die = ui::drawing(object(), "die hint", paint).object().at(place);
    die.add<ui::PopIn>();
    tween::punchRotation(die, {0, 0, 25}, life, 8);
    die.destroy(life);
}

} // namespace thistlecap::popit_dice
