/*
 * Sorts red objects that cubes feel into numbered groups. A sensor notes the red object in it; the
 * cube's onFrame takes the first such note, asks whether the other feels it too, and lets the
 * control choose the group. Group 1 is made at the start, since RedAddGrup needs a current group
 * to look into.
 */
#include "popit/blocks/red_cubes.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "popit/blocks/keys.h"

namespace thistlecap::popit_blocks {

void PopitGame3GameControl::onStart() {
    store().set(lastGroupKey, 0);
    GameObjectMachine();
}

void PopitGame3GameControl::GameObjectMachine() {
    const std::string groupTag = "ListeObjesi";
    BasListGameObject_ =
        scene().add(groupTag + std::to_string(store().add(lastGroupKey, 1))).tagged(groupTag);
}

// With no members yet, the object goes into group 1. If B is there and invites C, and each feels
// the other, C joins too; without that mutual touch C opens group 2. Names decide, so cubes of one
// name count as the same.
void PopitGame3GameControl::RedAddGrup(Object& RedBox, bool mutual, const Object& WhoFriend) {
    for (const Object* member : BasListGameObject_->children())
        members_.push_back(member->name);
    if (!members_.empty() && !(mutual && std::ranges::count(members_, WhoFriend.name) > 0))
        GameObjectMachine();
    RedBox.setParent(BasListGameObject_.get());
}

void TemasVarYok::onTriggerEnter(const Contact& contact) {
    // A sensor is a child of its own red cube, which must not count as a touch.
    if (contact.other.tag == redTag && !object().isWithin(contact.other))
        TemasEden = contact.other;
}

void TemasVarYok::onTriggerExit(const Contact& contact) {
    if (contact.other.tag == redTag)
        TemasEden = nullptr;
}

GamePopit3Temas::GamePopit3Temas(PopitGame3GameControl& control) : control_(control) {
    object().tagged(redTag).add<BoxCollider>();
    // onFrame asks the sensors in this order, so an earlier angle wins when several feel
    // something.
    for (const float angle : {90.f, 0.f, 270.f, 180.f}) {
        Object& sensor = object().child("AltKup").at(0.6f * direction(angle));
        sensor.add<BoxCollider>(Vec3(0.15f)).asTrigger();
        sensors_.emplace_back(sensor.add<TemasVarYok>());
    }
}

bool GamePopit3Temas::feels(const Object& other) const {
    return std::ranges::any_of(sensors_,
                               [&other](const auto& sensor) { return sensor->TemasEden == &other; });
}

void GamePopit3Temas::onFrame() {
    const auto sensor =
        std::ranges::find_if(sensors_, [](const auto& each) { return each->TemasEden.get(); });
    if (sensor == sensors_.end())
        return;
    Object& other = *(*sensor)->TemasEden;
    const auto* cube = other.get<GamePopit3Temas>();
    control_.RedAddGrup(other, cube && cube->feels(object()), object());
    // feels() still answers other cubes after this.
    setEnabled(false); // It invites only once.
}

} // namespace thistlecap::popit_blocks
