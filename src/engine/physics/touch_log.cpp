/*
 * Gathers the touches of a step through note, then has report compare them with those that lasted
 * from the step before. Pairs that are gone get their exits first, and then the noted ones get
 * enter or stay. The lists are kept sorted by key, which the binary searches rely on. Callbacks
 * run in the middle of this, so tell and deliver check again and again that the colliders and
 * objects still hold.
 */
#include "engine/physics/touch_log.h"

#include "engine/scene/scene.h"

namespace thistlecap {
namespace {

using Callback = void (Component::*)(const Contact&);

bool moves(const Touch::Side& side) {
    return side.body && !side.body->kinematic();
}

bool inert(const Touch& touch) {
    return !touch.trigger && !moves(touch.a) && !moves(touch.b);
}

/// The objects of one side, which stay in memory whatever a callback does to them.
struct Party {
    // Looked up once before the first callback, since a callback may destroy the collider or body
    // that leads here.
    Object& object;
    // The same as object if there is no body or the body sits on the collider's own object;
    // tellSide then delivers only once.
    Object& bodyObject;

    explicit Party(const Touch::Side& side)
        : object(side.collider->object()), bodyObject(side.body ? side.body->object() : object) {}
};

// The count is taken at the start, so components added by a callback do not hear of this contact.
void deliver(Object& object, const Contact& contact, Component::Interest interest, Callback callback) {
    // By index, because a callback may add components.
    for (std::size_t i = 0, count = object.components().size(); i < count; ++i) {
        Component& component = *object.components()[i];
        if (!component.wants(interest))
            continue;
        scene().runStarts();
        // Checked anew for each component, after runStarts, because that call or an earlier
        // callback may have changed any of these.
        if (component.alive() && object.visible() && contact.other.alive() && contact.otherBody.alive())
            (component.*callback)(contact);
    }
}

} // namespace

void TouchLog::note(Touch touch) {
    // A pair must have one key whichever way round it is noted: serials 7 and 3 become 3 and 7.
    // The vectors turn with the swap, so that they stay as seen from a.
    if (touch.a.collider->serial() > touch.b.collider->serial()) {
        std::swap(touch.a, touch.b);
        touch.normal = -touch.normal;
        touch.relativeVelocity = -touch.relativeVelocity;
    }
    // False sorts before true, which puts solid touches ahead of triggers.
    const std::tuple key(touch.trigger, touch.a.collider->serial(), touch.b.collider->serial());
    noted_.push_back({key, std::move(touch)});
}

void TouchLog::report() {
    const auto before = [](const Entry& x, const Entry& y) { return x.key < y.key; };
    const auto same = [](const Entry& x, const Entry& y) { return x.key == y.key; };
    // Has to be stable, because unique keeps the first of equal keys and that must be the first
    // one noted.
    std::stable_sort(noted_.begin(), noted_.end(), before);
    noted_.erase(std::unique(noted_.begin(), noted_.end(), same), noted_.end());
    previous_.swap(lasting_);
    lasting_.clear();

    for (Entry& entry : previous_) {
        // Pairs noted again are told of below. One whose collider is gone, inactive or otherwise
        // changed gets no exit at all.
        if (std::binary_search(noted_.begin(), noted_.end(), entry, before) || !holds(entry))
            continue;
        if (inert(entry.touch)) {
            entry.dormant = true;
            // Copied rather than moved, since previous_ is searched again below. Being kept here
            // makes the pair a stay, not an enter, when it is next noted.
            lasting_.push_back(entry);
        } else if (!entry.dormant) {
            tell(entry, Phase::Exit);
        }
    }
    const auto dormantCount = std::ssize(lasting_);
    for (Entry& entry : noted_) {
        const bool known = std::binary_search(previous_.begin(), previous_.end(), entry, before);
        tell(entry, known ? Phase::Stay : Phase::Enter);
        lasting_.push_back(std::move(entry));
    }
    // The dormant entries and the noted ones are each in order but not together, and the next
    // report searches this list by bisection.
    std::inplace_merge(lasting_.begin(), lasting_.begin() + dormantCount, lasting_.end(), before);
    noted_.clear();
}

bool TouchLog::holds(const Entry& entry) {
    const auto [trigger, serialA, serialB] = entry.key;
    const ColliderBase* a = entry.touch.a.collider.get();
    const ColliderBase* b = entry.touch.b.collider.get();
    // A new serial or a flipped trigger setting means that the entry no longer describes this
    // pair.
    return a && b && a->active() && b->active() && a->serial() == serialA && b->serial() == serialB &&
           trigger == (a->trigger || b->trigger);
}

void TouchLog::tell(const Entry& entry, Phase phase) {
    // Rows follow the trigger flag and columns the order of Phase, so the two must change
    // together.
    constexpr Callback callbacks[2][3] = {
        {&Component::onContactEnter, &Component::onContactStay, &Component::onContactExit},
        {&Component::onTriggerEnter, &Component::onTriggerStay, &Component::onTriggerExit}};
    // A callback for an earlier pair may have destroyed or switched off one of these colliders.
    if (!holds(entry))
        return;
    const Touch& touch = entry.touch;
    const Callback callback = callbacks[touch.trigger][static_cast<int>(phase)];
    const Component::Interest interest = phase == Phase::Stay ? Component::Stays : Component::Contacts;

    const auto tellSide = [&](const Party& own, const Party& other, Vec3 otherCentre, float sign) {
        // Only solid touches carry a point, so a trigger reports the other side's centre instead.
        const Contact contact{other.object,        other.bodyObject,
                              own.object,          touch.trigger ? otherCentre : touch.point,
                              touch.normal * sign, touch.relativeVelocity * sign};
        deliver(own.object, contact, interest, callback);
        if (&own.bodyObject != &own.object)
            deliver(own.bodyObject, contact, interest, callback);
    };
    const Party a(touch.a);
    const Party b(touch.b);
    tellSide(a, b, touch.b.centre, 1);
    tellSide(b, a, touch.a.centre, -1);
}

} // namespace thistlecap
