/*
 * Keeps the tree of objects: parent links, poses, visibility and destruction. Poses are stored in
 * the parent's space, and world values are worked out by walking up the parents at each call.
 * Visibility is instead cached in visible_ and pushed down the tree when a switch or a parent
 * changes. Destruction announces, unlinks and then marks a tree as dead, while its memory stays
 * until Scene::freeTheDead.
 */
#include "engine/scene/object.h"

#include "engine/core/log.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"

namespace thistlecap {
namespace {

/// Divides axis by axis, and gives `fallback` where the divisor is 0.
Vec3 divided(Vec3 value, Vec3 divisor, Vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = divisor[axis] == 0 ? fallback[axis] : value[axis] / divisor[axis];
    return value;
}

} // namespace

// shown_ starts true, so the parent's visibility alone decides visible_ here.
Object::Object(std::string name, Object* parent, long id)
    : name(std::move(name)), id_(id), parent_(parent), visible_(!parent || parent->visible_) {
    siblings().push_back(this);
}

Object& Object::child(std::string childName) {
    return scene().add(std::move(childName), this);
}

Object& Object::at(Vec3 place) {
    localPosition = place;
    return *this;
}

Object& Object::turned(Vec3 angles) {
    localRotation = euler(angles);
    return *this;
}

Object& Object::scaled(Vec3 factors) {
    localScale = factors;
    return *this;
}

Object& Object::tagged(std::string newTag) {
    tag = std::move(newTag);
    return *this;
}

Object& Object::onLayer(int newLayer) {
    layer = newLayer;
    return *this;
}

// Runs before the component's constructor, so that receiver_ already names this object during it.
// The building level opened here is closed by receive.
void Object::prepareToReceive() {
    life().require();
    scene().receiver_ = this;
    scene().beginBuilding();
}

void Object::receive(Component* component, unsigned interests) {
    component->interests_ = interests;
    components_.emplace_back(component);
    // Has to come before endBuilding, which handles just the components that are already enrolled.
    scene().enrol(*component);
    scene().endBuilding();
}

Object& Object::setShown(bool shown) {
    shown_ = shown;
    updateVisibility();
    return *this;
}

// The whole tree changes first, so that no callback sees half of it shown.
void Object::updateVisibility() {
    std::vector<Component*> affected;
    spreadVisibility(affected);
    for (Component* component : affected)
        component->refresh();
}

void Object::spreadVisibility(std::vector<Component*>& affected) {
    const bool visible = alive() && shown_ && (!parent_ || parent_->visible_);
    // What lies below depends on this object only through visible_, so an unchanged value ends the
    // descent. Hiding a child of a hidden parent, for example, refreshes nothing.
    if (std::exchange(visible_, visible) == visible)
        return;
    for (const auto& component : components_)
        affected.push_back(component.get());
    for (Object* below : children_)
        below->spreadVisibility(affected);
}

Object* Object::findChild(std::string_view childName) const {
    // All direct children are compared before any branch is entered. After that each branch is
    // searched to its full depth before the next one.
    for (Object* below : children_)
        if (below->name == childName)
            return below;
    for (const Object* below : children_)
        if (Object* match = below->findChild(childName))
            return match;
    return nullptr;
}

bool Object::isWithin(const Object& other) const {
    return this == &other || (parent_ && parent_->isWithin(other));
}

std::vector<Object*>& Object::siblings() {
    return parent_ ? parent_->children_ : scene().roots_;
}

void Object::setParent(Object* parent, Keep keep) {
    if (parent == parent_ || !alive())
        return;
    // A parent from its own subtree would close a loop, and the walks up through parent_ would
    // never end. A null parent is allowed and makes it a root.
    if (parent && (!parent->alive() || parent->isWithin(*this))) {
        log::error("{} cannot become a child of {}", name, parent->name);
        return;
    }
    // The world pose is derived from parent_, so it must be read before the link changes.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 worldScale = scale();
    std::erase(siblings(), this);
    parent_ = parent;
    siblings().push_back(this);
    if (keep == Keep::WorldPose) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. On an axis where the
        // parent's scale is 0, the old local scale stays.
        localScale = parent ? divided(worldScale, parent->scale(), localScale) : worldScale;
    }
    updateVisibility();
}

void Object::bringToFront() {
    // A destroyed object is no longer in the list, and the count keeps it from being put back.
    if (std::erase(siblings(), this) > 0)
        siblings().push_back(this);
}

void Object::setRotation(Quat rotation) {
    localRotation = parent_ ? inverted(parent_->rotation()) * rotation : rotation;
}

void Object::rotate(Vec3 angles) {
    // Normalizing keeps rounding errors from building up over many small turns.
    localRotation = glm::normalize(localRotation * euler(angles));
}

void Object::lookAt(Vec3 place, Vec3 upwards) {
    setRotation(lookRotation(place - position(), upwards));
}

Vec3 Object::toWorld(Vec3 localPoint) const {
    const Vec3 inParent = localPosition + localRotation * (localScale * localPoint);
    return parent_ ? parent_->toWorld(inParent) : inParent;
}

Vec3 Object::toLocal(Vec3 worldPoint) const {
    // Goes up to the root first, then undoes each level in the reverse order of toWorld. With
    // position 3 and scale 2, local 1 becomes 5, and (5 - 3) / 2 gives 1 again.
    const Vec3 inParent = parent_ ? parent_->toLocal(worldPoint) : worldPoint;
    return divided(inverted(localRotation) * (inParent - localPosition), localScale, Vec3(0));
}

Mat4 Object::drawnLocalMatrix() const {
    return poseMatrix(localPosition + smoothing.offset, smoothing.turn * localRotation, localScale);
}

Mat4 Object::drawnMatrix() const {
    return parent_ ? parent_->drawnMatrix() * drawnLocalMatrix() : drawnLocalMatrix();
}

void Object::destroy(float delay) {
    // With no delay the time equals the current total, so the next collect already finds it due.
    scene().doomed_.push_back({this, gameTime().total + delay});
}

void Object::destroyNow() {
    if (!alive())
        return;
    // The callbacks run while the tree is still linked and alive.
    announceDestruction();
    std::erase(siblings(), this);
    expireTree();
}

void Object::announceDestruction() {
    // By index and on a copy, because the callbacks may add components and move children.
    for (std::size_t i = 0; i < components_.size(); ++i)
        components_[i]->announceDestruction();
    for (Object* below : std::vector(children_))
        below->announceDestruction();
}

void Object::expireTree() {
    visible_ = false;
    expire();
    for (std::size_t i = 0; i < components_.size(); ++i)
        components_[i]->remove();
    // Emptying children_ unlinks the whole level at once, so only the top of a destroyed tree is
    // erased from its siblings.
    for (Object* below : std::exchange(children_, {}))
        below->expireTree();
    scene().hasDead_ = true;
}

} // namespace thistlecap
