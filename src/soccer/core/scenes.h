#pragma once

#include "engine/scene/scene.h"
#include "soccer/core/match_set.h"

namespace thistlecap::soccer {

/// Builds a whole match of a set: open play, or penalties if the scene or the stored choice says so.
void buildMatch(Scene& scene, const MatchSet& set = baseSet);

} // namespace thistlecap::soccer
