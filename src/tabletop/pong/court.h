#pragma once

#include "engine/scene/scene.h"
#include "tabletop/pong/score.h"

namespace thistlecap::pong {

/// Builds the court with all that is on it, and the paddles' buttons on `hud`.
void buildCourt(Scene& scene, Object& hud, ui::ResultPanel& result, bool againstCpu);

} // namespace thistlecap::pong
