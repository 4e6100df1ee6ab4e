#pragma once

#include "engine/scene/scene.h"

namespace thistlecap::soccer {

/// A game of Finger Knockout, for the stored number of players.
void buildKnockout(Scene& scene);

} // namespace thistlecap::soccer
