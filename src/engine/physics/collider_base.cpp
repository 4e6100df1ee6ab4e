/*
 * Joins and leaves the simulation as a collider becomes active or inactive, numbering each joining
 * from one shared counter.
 */
#include "engine/physics/collider_base.h"

#include "engine/core/shared.h"

namespace thistlecap {
namespace {

struct Serials {
    unsigned last = 0;
};

} // namespace

void ColliderBase::onCreate() {
    everSwitched_ = !enabled();
}

void ColliderBase::onEnable() {
    serial_ = ++shared<Serials>().last;
    join();
}

void ColliderBase::onDisable() {
    // Being disabled while its own switch is still on does not count.
    everSwitched_ = everSwitched_ || !enabled();
    leave();
}

} // namespace thistlecap
