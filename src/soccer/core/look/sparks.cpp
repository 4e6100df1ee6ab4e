/*
 * Turns the force of a contact into a short burst of particles, which removes itself when done.
 */
#include "soccer/core/look/sparks.h"

#include "engine/render/particles.h"
#include "engine/scene/scene.h"
#include "ui/theme.h"

namespace thistlecap::soccer {

void throwSparks(const Contact& contact) {
    // Only the speed along the normal counts, so a fast but glancing touch may throw nothing. A
    // speed of 16 gives 0.5: six sparks, the fastest at 8.5.
    const float force = progressBetween(2, 30, std::abs(dot(contact.relativeVelocity, contact.normal)));
    if (force == 0)
        return;

    const ParticleStyle style{.shape = ParticleShape::Spark,
                              .colors = {white, ui::yellow.top},
                              .burst = 3 + static_cast<int>(7 * force),
                              .life = {0.2f, 0.4f},
                              .size = {0.18f, 0.3f},
                              .speed = {3, 5 + 7 * force},
                              .drag = 4,
                              .destroyWhenDone = true};
    scene().add("sparks").at(contact.point).add<Particles>(style).order = 5;
}

} // namespace thistlecap::soccer
