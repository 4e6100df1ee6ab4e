#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <vector>

namespace thistlecap {

/// What a change of parent leaves as it is.
enum class Keep { WorldPose, LocalPose };

/// A named place in a scene, with children and components.
class Object : public Tracked {
public:
    std::string name;
    std::string tag;
    int layer = 0; ///< 0 to 31, for rays, contacts and cameras.

    Vec3 localPosition{0};
    Quat localRotation = noRotation;
    Vec3 localScale{1};

    /// How far the drawn pose differs from the real one, in the parent's space. Physics sets it, so
    /// that bodies glide between its steps.
    struct Smoothing {
        Vec3 offset{0};
        Quat turn = noRotation;
    } smoothing;

    // Building. The setters work in local space, and chain.

    /// Adds an empty child.
    Object& child(std::string childName);
    Object& at(float x, float y, float z = 0) { return at(Vec3(x, y, z)); }
    Object& at(Vec2 place, float z = 0) { return at(Vec3(place, z)); }
    Object& at(Vec3 place);
    /// Turned about z: anticlockwise on the screen.
    Object& turned(float angle) { return turned(Vec3(0, 0, angle)); }
    Object& turned(Vec3 angles);
    Object& scaled(float factor) { return scaled(Vec3(factor)); }
    Object& scaled(Vec3 factors);
    Object& tagged(std::string newTag);
    Object& onLayer(int newLayer);

    // Components.

    template <std::derived_from<Component> T, class... Args>
    T& add(Args&&... args) {
        prepareToReceive();
        T* component = new T(std::forward<Args>(args)...);
        receive(component, interestsOf<T>());
        return *component;
    }

    /// Its first T, or null.
    template <class T>
    T* get() const {
        for (const auto& component : components_)
            if (T* match = dynamic_cast<T*>(component.get()); match && component->alive())
                return match;
        return nullptr;
    }

    /// Every T on it, in the order in which they were added.
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> matches;
        for (const auto& component : components_)
            if (T* match = dynamic_cast<T*>(component.get()); match && component->alive())
                matches.push_back(match);
        return matches;
    }

    /// The first T on it or below it, hidden children included.
    template <class T>
    T* getInChildren() const {
        T* match = get<T>();
        for (std::size_t i = 0; !match && i < children_.size(); ++i)
            match = children_[i]->getInChildren<T>();
        return match;
    }

    /// The nearest T on it or above it.
    template <class T>
    T* getInParents() const {
        T* match = get<T>();
        return match || !parent_ ? match : parent_->getInParents<T>();
    }

    /// Its components; one that was removed stays here, not alive, until the frame ends.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Showing.

    /// Its own switch.
    bool shown() const { return shown_; }
    /// Shown, and so is everything above it.
    bool visible() const { return visible_; }
    Object& setShown(bool shown);
    Object& show() { return setShown(true); }
    Object& hide() { return setShown(false); }

    // Family.

    Object* parent() const { return parent_; }
    Object& root() { return parent_ ? parent_->root() : *this; }
    /// Copy this list before a loop that adds, moves or at once destroys children.
    const std::vector<Object*>& children() const { return children_; }
    /// The first object of this name below it, the nearest level first, hidden ones included.
    Object* findChild(std::string_view childName) const;
    /// True for `other` itself and for everything below it.
    bool isWithin(const Object& other) const;
    void setParent(Object* parent, Keep keep = Keep::WorldPose);
    /// Makes it the last of its siblings, which is drawn on top.
    void bringToFront();

    // The pose in the world; under a canvas, on the stage.

    Vec3 position() const { return parent_ ? parent_->toWorld(localPosition) : localPosition; }
    void setPosition(Vec3 place) { localPosition = parent_ ? parent_->toLocal(place) : place; }
    /// Moves it in x and y, and keeps its depth.
    void setPosition(Vec2 place) { setPosition(Vec3(place, position().z)); }
    void move(Vec3 offset) { setPosition(position() + offset); }
    Quat rotation() const { return parent_ ? parent_->rotation() * localRotation : localRotation; }
    void setRotation(Quat rotation);
    /// Turns it further, about its own axes.
    void rotate(Vec3 angles);
    /// Points its forward axis at a place.
    void lookAt(Vec3 place, Vec3 upwards = {0, 1, 0});
    /// Its scale times those of its parents.
    Vec3 scale() const { return parent_ ? parent_->scale() * localScale : localScale; }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 toWorld(Vec3 localPoint) const;
    /// The reverse of toWorld. An axis of scale 0 gives 0.
    Vec3 toLocal(Vec3 worldPoint) const;
    /// Local space to the parent's, and to the world, as drawn: with smoothing.
    Mat4 drawnLocalMatrix() const;
    Mat4 drawnMatrix() const;
    /// Where it is drawn. What follows a body, such as a camera, should follow this.
    Vec3 drawnPosition() const { return drawnMatrix()[3]; }

    // Life.

    /// Destroys it and all below it at the end of the frame, or after a delay in game time.
    void destroy(float delay = 0);
    void destroyNow();
    /// Lets its root, and all below that, outlive scene loads.
    void keepAcrossScenes() { root().kept_ = true; }
    /// Counts up from the oldest object.
    long id() const { return id_; }

private:
    friend class Scene;
    Object(std::string name, Object* parent, long id);

    void prepareToReceive();
    void receive(Component* component, unsigned interests);
    std::vector<Object*>& siblings();
    void updateVisibility();
    void spreadVisibility(std::vector<Component*>& affected);
    void announceDestruction();
    void expireTree();

    long id_;
    Object* parent_;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool shown_ = true;
    bool visible_;
    bool kept_ = false;
};

} // namespace thistlecap
