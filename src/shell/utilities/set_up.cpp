/*
 * Does small jobs around a scene's start, such as a delayed move, a random choice of scenery and a
 * timed removal, and destroys "Destek" objects on contact.
 */
#include "shell/utilities/set_up.h"

#include "engine/core/random.h"
#include "engine/physics/contact.h"

namespace thistlecap::shell {

void camerakont::onStart() {
    constexpr float delay = 0.05f;
    after(delay, [this] { object().move(shift_); });
}

void randomsahne::onStart() {
    for (const Ref<Object>& scenery : sahnealt_)
        scenery->hide();
    // A number past the end of the list leaves all scenery hidden: with 3 objects and 4
    // candidates, a 3 shows none.
    if (const int chosen = rng().below(candidates_); chosen < std::ssize(sahnealt_))
        sahnealt_[chosen]->show();
}

void DestroyObject::onStart() {
    constexpr float life = 1;
    after(life, [this] { object().destroy(); });
}

void DestekSilme::onTriggerEnter(const Contact& contact) {
    if (contact.other.name == "Destek")
        contact.other.destroy();
}

} // namespace thistlecap::shell
