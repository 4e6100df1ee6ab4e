/*
 * Takes `slowing` times the step's seconds off the velocity, never past zero.
 */
#include "soccer/core/pieces/table_friction.h"

#include "engine/scene/game_time.h"

namespace thistlecap::soccer {

void TableFriction::onStep() {
    body_->velocity = moveTowards(body_->velocity, Vec3(0), slowing * gameTime().delta);
}

} // namespace thistlecap::soccer
