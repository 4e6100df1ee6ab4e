#pragma once

#include "engine/render/sprite.h"

// The pictures that the shell's own screens share.
namespace thistlecap::shell {

/// The swaying thistle.
Object& addMascot(Object& parent, Vec2 place, float width);
/// The product's name beside its mascot, centred on a place.
Object& addLogo(Object& parent, Vec2 place);
/// Slowly turning rays of light, to lie behind something.
Object& addRays(Object& parent, Vec2 place, float width, Color color);

} // namespace thistlecap::shell
