#pragma once

#include "engine/render/painter.h"

#include <string_view>

namespace thistlecap::soccer {

/// A team's round badge, which fills its square. An id out of range means the first team.
Picture badgeOf(int team);

/// A team's name. An id out of range means the first team.
std::string_view teamName(int team);

/// Paints a badge as a thing with a body: with a side and a shadow.
void paintBadge(Painter& painter, Picture badge, Vec2 centre, float radius);

} // namespace thistlecap::soccer
