/*
 * Finds what a point of the stage hits. A Search is offered the TouchAreas and then the colliders
 * of the world, and keeps the one that covers the rest; pointerReceiver then walks up from it to
 * the object that listens. Things under a canvas are tested with a ray from the stage point
 * itself, things in the world with the ray of the camera at that point. tapPoint and isPressable
 * go the other way, from an object to a point, and isPressable sends that point back through pick.
 */
#include "engine/input/picking.h"

#include "engine/physics/collider_2d.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/drawable.h"
#include "engine/render/stage.h"
#include "engine/scene/scene.h"
#include "engine/widgets/control.h"

namespace thistlecap {
namespace {

/// A held button squashes and the finger on it rolls: neither should lose the click.
constexpr float heldGrowth = 1.2f;
/// Things in the world that lie closer together than this count as level.
constexpr float sameDepth = 1e-3f;
/// 2D colliders are found with a circle this small, where the ray meets the plane z = 0.
constexpr float pointRadius = 1e-3f;

/// Something that the point is on.
struct Candidate {
    Object* object = nullptr;
    TouchArea* area = nullptr;
    const Canvas* canvas = nullptr;
    float range = 0;
};

bool listens(const Object& object) {
    return std::ranges::any_of(object.components(), [](const auto& component) {
        return component->alive() && component->wants(Component::Pointers);
    });
}

// One enabled Group that refuses, on the object or anywhere above it, is enough; a disabled Group
// has no say.
bool groupsAllow(const Object& object, bool Group::*permission) {
    for (const Object* level = &object; level; level = level->parent())
        if (const Group* group = level->get<Group>(); group && group->enabled() && !(group->*permission))
            return false;
    return true;
}

// Each mask is tested in its own plane, so it may be turned or scaled differently from the object.
// A mask that is edge on to the ray hides everything below it.
bool insideMasks(const Object& object, const Ray& ray) {
    for (const Object* level = &object; level; level = level->parent()) {
        const Mask* mask = level->get<Mask>();
        if (!mask || !mask->enabled())
            continue;
        const auto crossing = crossPlane(*level, ray);
        if (!crossing || !mask->area.contains(crossing->local))
            return false;
    }
    return true;
}

/// The object's place among its siblings at each level from the root down: paths sort in drawing order.
std::vector<long> treePath(const Object& object) {
    const Object* parent = object.parent();
    // A root has no parent to be counted under, so its place is that among the scene's roots.
    const std::vector<Object*>& siblings = parent ? parent->children() : scene().roots();
    std::vector<long> path = parent ? treePath(*parent) : std::vector<long>();
    path.push_back(std::ranges::find(siblings, &object) - siblings.begin());
    return path;
}

/// Canvas orders, spread out so that the world fits in between -1 and 0.
long plane(const Candidate& candidate) {
    // Orders -1, 0 and 1 become -2, 0 and 2, which leaves -1 free for the world.
    return candidate.canvas ? 2L * candidate.canvas->order : -1;
}

bool covers(const Candidate& upper, const Candidate& lower) {
    if (plane(upper) != plane(lower))
        return plane(upper) > plane(lower);
    // Only in the world does the nearer thing win. Under canvases of the same order, the range
    // plays no part.
    if (!upper.canvas && std::abs(upper.range - lower.range) > sameDepth)
        return upper.range < lower.range;
    // At the same level a TouchArea lies over a collider.
    if (!upper.area != !lower.area)
        return upper.area != nullptr;
    // Vectors compare element by element, and a longer one wins if the shorter is its beginning.
    // So {0, 2} lies under its child {0, 2, 0}, and both lie under the next sibling {0, 3}.
    return treePath(*upper.object) > treePath(*lower.object);
}

/// Looks under one point of the stage, and keeps the topmost thing.
class Search {
public:
    // Without a camera at the point worldRay_ is not set, so tryArea and tryColliders must check
    // camera_ before they use it.
    explicit Search(Vec2 point) : camera_(Camera::at(point)), stageRay_{Vec3(point, 0)} {
        if (camera_)
            worldRay_ = camera_->ray(point);
    }

    const Candidate& top() const { return top_; }

    void tryArea(TouchArea& area, float growth) {
        Object& object = area.object();
        const Canvas* canvas = canvasOf(object);
        if (canvas ? !canvas->enabled() : !camera_ || !camera_->seesLayer(object.layer))
            return;
        const Ray& ray = canvas ? stageRay_ : worldRay_;
        const auto crossing = crossPlane(object, ray);
        // What lies behind the start of the camera's ray cannot be hit. Under a canvas the sign of
        // the range does not matter.
        if (!crossing || (!canvas && crossing->range < 0) || !area.shape.contains(crossing->local, growth))
            return;
        if (groupsAllow(object, &Group::blocksTouches) && insideMasks(object, ray))
            offer({&object, &area, canvas, crossing->range});
    }

    void tryColliders() {
        // A canvas of order 0 or more covers the whole world, so no collider could win any more.
        // One of a negative order can still be covered.
        if (!camera_ || (top_.object && plane(top_) >= 0))
            return;
        for (const Hit& hit : physics().raycastAll(worldRay_))
            tryCollider(*hit.object, hit.distance);

        const Vec3 depthAxis{0, 0, 1};
        for (const Collider2D* collider :
             physics2D().overlapCircle(worldRay_.onPlane(Vec3(0), depthAxis), pointRadius)) {
            // The circle finds colliders by x and y alone. The range is measured to the plane at
            // the object's own z, so that they can be sorted by depth among themselves and against
            // the 3D hits.
            const Vec3 crossing = worldRay_.onPlane(collider->object().position(), depthAxis);
            tryCollider(collider->object(), dot(crossing - worldRay_.origin, worldRay_.direction));
        }
    }

private:
    // A collider counts only if something would receive its events, so one that nobody listens to
    // lets the point through. A TouchArea without a receiver still wins, and blocks.
    void tryCollider(Object& object, float range) {
        if (camera_->seesLayer(object.layer) && !canvasOf(object) && pointerReceiver(object))
            offer({.object = &object, .range = range});
    }

    void offer(const Candidate& candidate) {
        if (!top_.object || covers(candidate, top_))
            top_ = candidate;
    }

    const Camera* camera_;
    Ray stageRay_;
    Ray worldRay_;
    Candidate top_;
};

} // namespace

Pick pick(Vec2 point, const TouchArea* held) {
    Search search(point);
    for (TouchArea* area : TouchArea::all())
        search.tryArea(*area, area == held ? heldGrowth : 1);
    search.tryColliders();

    const Candidate& top = search.top();
    return {top.object, top.area, top.object ? pointerReceiver(*top.object) : nullptr};
}

Vec2 tapPoint(const Object& object) {
    const TouchArea* area = object.get<TouchArea>();
    if (!area)
        return stagePosition(object);
    // Under a canvas the world's coordinates are those of the stage, so the centre is the answer
    // as it stands. In the world it still has to go through a camera, the one at the object's own
    // stage position.
    const Vec3 centre = object.toWorld(Vec3(area->shape.bounds.centre, 0));
    if (canvasOf(object))
        return centre;
    const Camera* camera = Camera::at(stagePosition(object));
    return camera ? camera->toStage(centre) : stagePosition(object);
}

bool isPressable(const Object& object) {
    const Control* control = object.get<Control>();
    if (!object.visible() || (control && !control->usable()))
        return false;
    const Vec2 point = tapPoint(object);
    // A point outside the stage counts as hitting nothing.
    const Pick hit = Rect{.size = stage().size}.contains(point) ? pick(point) : Pick{};
    // The receiver is the object when a child that passes its events up lies on top. The hit is
    // the object when its events go to something above it. Without a receiver nothing would
    // answer.
    return hit.receiver && (hit.receiver == &object || hit.object == &object);
}

Object* pointerReceiver(Object& object) {
    Object* level = &object;
    while (level && !listens(*level))
        level = level->parent();
    // The groups are checked from the hit object and not from the receiver, so a Group between the
    // two can forbid it as well.
    return level && groupsAllow(object, &Group::interactable) ? level : nullptr;
}

// Looks for the Canvas on the root only; one further down is not found. A disabled Canvas is
// returned too, so callers must check that themselves.
const Canvas* canvasOf(const Object& object) {
    return object.parent() ? canvasOf(*object.parent()) : object.get<Canvas>();
}

std::optional<PlaneCrossing> crossPlane(const Object& object, const Ray& ray) {
    // Solves origin + range * direction = position + x * across + y * upwards with cross products.
    // With axes of length 2 at the world's origin and a ray from (3, 1, 5) along (0, 0, -1),
    // facing is -4, local is (-6, -2) / -4 = (1.5, 0.5) and the range is 5. The range is negative
    // if the plane lies behind the ray's start.
    const Mat4 pose = object.drawnMatrix();
    const Vec3 across = pose[0];
    const Vec3 upwards = pose[1];
    const Vec3 fromOrigin = ray.origin - Vec3(pose[3]);
    const Vec3 normal = cross(across, upwards);
    const float facing = dot(normal, ray.direction);
    // Written as a negation so that a facing that is not a number gives nothing as well.
    if (!(std::abs(facing) > 1e-12f))
        return std::nullopt;
    const Vec2 local{dot(cross(fromOrigin, upwards), ray.direction),
                     dot(cross(across, fromOrigin), ray.direction)};
    return PlaneCrossing{local / facing, -dot(normal, fromOrigin) / facing};
}

} // namespace thistlecap
