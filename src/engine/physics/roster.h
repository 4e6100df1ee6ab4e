#pragma once

#include "engine/core/signal.h"
#include "engine/physics/transform_link.h"

#include <unordered_map>

namespace thistlecap {

/// The bodies and colliders that are active in a simulation, 2D or 3D, and which belongs to which. Each body
/// has an actor and each collider a part; a part with no body above it has an actor of its own.
template <class Actor, class Part, class Body, class Collider>
class Roster {
public:
    using MakeActor = std::function<std::unique_ptr<Actor>(Object&, Body*)>;

    explicit Roster(MakeActor makeActor) : makeActor_(std::move(makeActor)) {}

    void add(Body& body) {
        bodyOn_[&body.object()] = bodies_.emplace_back(makeActor_(body.object(), &body)).get();
        bodiesChanged_ = true;
    }

    void remove(Body& body) {
        for (const auto& part : parts_)
            if (part->actor && part->actor->body() == &body)
                unbind(*part);
        bodyOn_.erase(&body.object());
        std::erase_if(bodies_, [&](const auto& actor) { return actor->body() == &body; });
        bodiesChanged_ = true;
    }

    void add(Collider& collider) { parts_.push_back(std::make_unique<Part>(collider)); }

    void remove(Collider& collider) {
        const auto isIt = [&](const auto& part) { return &part->collider == &collider; };
        const auto found = std::find_if(parts_.begin(), parts_.end(), isIt);
        unbind(**found);
        parts_.erase(found);
    }

    /// Begins a step: brings every part and actor in line with its transform.
    void readTransforms(float seconds) {
        actors_.clear();
        for (const auto& actor : bodies_)
            actors_.push_back(actor.get());
        for (const auto& part : parts_) {
            part->refresh();
            if (part->displaced || bodiesChanged_)
                bind(*part);
            if (part->ownActor)
                actors_.push_back(part->actor);
        }
        bodiesChanged_ = false;

        for (Actor* actor : actors_)
            actor->readTransform(seconds);
        keepRidersInStep();
        for (const auto& part : parts_)
            if (std::exchange(part->displaced, false) || part->remade)
                part->measureOffset();
    }

    /// Ends a step. Parents write first, so that a body within a body is not moved twice.
    static void write(std::vector<Actor*>& moved) {
        std::sort(moved.begin(), moved.end(), [](const Actor* a, const Actor* b) {
            return a->link().watch().depth() < b->link().watch().depth();
        });
        for (Actor* actor : moved)
            actor->write();
    }

    void smooth(float fraction) {
        for (const auto& actor : bodies_)
            actor->link().smooth(fraction);
    }

    /// The objects whose bodies are not a number, or have left every table far behind.
    std::vector<Object*> strays() const {
        constexpr float farthest = 2000;
        constexpr float fastest = 1000;
        std::vector<Object*> found;
        for (const auto& actor : bodies_)
            if (!(length(actor->object().position()) < farthest && actor->body()->speed() < fastest))
                found.push_back(&actor->object());
        return found;
    }

    /// The oldest first.
    const std::vector<std::unique_ptr<Part>>& parts() const { return parts_; }
    /// Every actor; good from readTransforms until the scene next changes.
    const std::vector<Actor*>& actors() const { return actors_; }

    /// Fires before a part leaves its actor.
    Signal<Part&> unbinding;

private:
    void bind(Part& part) {
        Actor* owner = nullptr;
        for (const Object* object = &part.collider.object(); object && !owner; object = object->parent())
            if (const auto found = bodyOn_.find(object); found != bodyOn_.end())
                owner = found->second;
        if (owner ? owner == part.actor : part.ownActor != nullptr)
            return;

        unbind(part);
        if (!owner)
            part.ownActor = makeActor_(part.collider.object(), nullptr);
        (owner ? *owner : *part.ownActor).attach(part);
        part.displaced = part.remade = true;
    }

    void unbind(Part& part) {
        if (!part.actor)
            return;
        unbinding(part);
        part.actor->detach(part);
        part.ownActor.reset();
    }

    // A body that rides on a moving parent is put at its new place at once. What else that parent carries has
    // to arrive at once too, or its surface would carry the rider a second time.
    void keepRidersInStep() {
        for (const auto& rider : bodies_)
            if (rider->dynamic() && rider->link().carried())
                for (Actor* actor : actors_)
                    if (actor->gliding() && actor->object().isWithin(*rider->object().parent()))
                        actor->arrive();
    }

    MakeActor makeActor_;
    std::vector<std::unique_ptr<Actor>> bodies_;
    std::unordered_map<const Object*, Actor*> bodyOn_;
    std::vector<std::unique_ptr<Part>> parts_;
    std::vector<Actor*> actors_;
    bool bodiesChanged_ = false;
};

/// True unless the two parts belong to one thing, lie on layers that ignore each other, or are both scenery.
template <class Part, class Settings>
bool mayMeet(const Part& a, const Part& b, const Settings& settings) {
    const auto scenery = [](const Part& part) {
        return !part.actor->body() && !part.actor->link().everMoved() && !part.collider.everSwitched();
    };
    const Object& objectA = a.collider.object();
    const Object& objectB = b.collider.object();
    return a.actor != b.actor && &objectA != &objectB && !(scenery(a) && scenery(b)) &&
           settings.layers.meet(objectA.layer, objectB.layer);
}

} // namespace thistlecap
