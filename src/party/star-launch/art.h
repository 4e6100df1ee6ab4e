#pragma once

#include "engine/render/line.h"
#include "engine/scene/scene.h"
#include "party/star-launch/levels.h"

// How things look. Each call adds to an object, and none of them decides anything.
namespace thistlecap::star_launch {

/// The parts of a character that come and go. It faces along its x axis.
struct CharacterLook {
    Object& figure;
    Object& arrow; ///< At home.
    Object& aim;   ///< On a board.
    Object& flame;
    Trail& trail;
};
CharacterLook addCharacterLook(Object& character, int player);

/// The night sky in its live fence.
void addSky(Scene& scene);
/// A planet: its markings turn with `board`, its light and shadow do not. Planets of one size look alike.
void addBoardLook(Object& board, float radius);
/// A launch pad, whose arm turns with `home`.
void addHomeLook(Object& home, int player);
Object& addStarLook(Object& star);
Object& addBonusLook(Object& star);
Object& addPortalLook(Object& star);

} // namespace thistlecap::star_launch
