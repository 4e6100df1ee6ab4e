/*
 * Gathers the discs of one side by their tag and moves them as a group. The two move methods work
 * out a start and an end for each disc at the moment of the call, and hand them to one routine
 * that glides them there over several frames.
 */
#include "soccer/core/pieces/squad.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "engine/widgets/touch_area.h"
#include "soccer/core/flick/flick.h"
#include "soccer/core/look/badges.h"
#include "soccer/core/look/disc_face.h"
#include "soccer/core/rules/turn_order.h"
#include "soccer/core/tags.h"

namespace thistlecap::soccer {
namespace {

struct Glide {
    Ref<Object> disc;
    Vec2 from;
    Vec2 to;
};

// GoalKeeperController takes a disabled collider as the sign that a disc is gliding, so the two
// must go together.
void setSolid(Object& disc, bool solid) {
    disc.get<Collider>()->setEnabled(solid);
    if (auto* area = disc.get<TouchArea>())
        area->setEnabled(solid);
}

// The list and the speed are taken by value, because the routine goes on after its caller has
// returned.
Routine glide(std::vector<Glide> glides, float speed) {
    for (const Glide& each : glides) {
        setSolid(*each.disc, false);
        // Speed left over from play would otherwise work against the positions set below.
        each.disc->get<Body>()->stop();
    }
    for (float progress = 0; progress < 1;) {
        // Speed is in glides a second, so a speed of 2 takes half a second.
        progress += gameTime().delta * speed;
        for (const Glide& each : glides)
            each.disc->setPosition(mix(each.from, each.to, smoothStep(progress)));
        co_await nextFrame();
    }
    for (const Glide& each : glides)
        setSolid(*each.disc, true);
}

} // namespace

Squad::Squad(std::string_view tag, std::string_view namePrefix) : side_(ownerOf(tag)) {
    for (Object* disc : scene().findAllTagged(tag)) {
        discs_.emplace_back(disc);
        // Read after the disc is added, so numbers begin at 1. The slots of a formation begin at
        // 0, and disc 1 takes slot 0.
        const int number = static_cast<int>(discs_.size());
        disc->name = std::string(namePrefix) + std::to_string(number);
        if (auto* flick = disc->get<Flick>())
            flick->unitIndex = number;
    }
}

void Squad::wear(int team) const {
    for (const auto& disc : discs_)
        if (auto* face = disc->getInChildren<DiscFace>())
            face->badge = badgeOf(team);
}

Routine Squad::changeFormation(int formation, float speed) const {
    // Formations are laid out for side 1, and the other side gets them with x turned round: (-5,
    // 2) becomes (5, 2).
    const Vec2 mirror{side_ == 1 ? 1 : -1, 1};
    std::vector<Glide> glides;
    for (int slot = 0; const auto& disc : discs_) {
        const Vec2 place = FormationManager::getPositionInFormation(formation, slot++);
        glides.push_back({disc, disc->position(), place * mirror});
    }
    return glide(std::move(glides), speed);
}

Routine Squad::goToPosition(int kicker) const {
    std::vector<Glide> glides;
    // Only the first disc takes part in a penalty, and the others stay where they are.
    if (!discs_.empty())
        glides.push_back({discs_[0], discs_[0]->position(), penaltyDestination(side_, kicker)});
    return glide(std::move(glides), openingSpeed);
}

} // namespace thistlecap::soccer
