#pragma once

#include "engine/scene/scene.h"

namespace thistlecap::soccer {

/// A game of Ball Challenge, for the stored number of players.
void buildBallChallenge(Scene& scene);

} // namespace thistlecap::soccer
