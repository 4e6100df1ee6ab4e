/*
 * Moves the object by how far its pin has shifted since the last call, so that movement from
 * elsewhere is kept.
 */
#include "engine/widgets/anchor.h"

#include "engine/render/stage.h"

namespace thistlecap {

Anchor::Anchor(Vec2 fraction, Vec2 offset) : fraction(fraction), offset(offset), pinnedAt_(0) {
    object().at(pinnedAt_, object().localPosition.z);
    follow();
}

void Anchor::follow() {
    const Vec2 pin = (fraction - centre) * stage().size + offset;
    object().localPosition += Vec3(pin - std::exchange(pinnedAt_, pin), 0);
}

} // namespace thistlecap
