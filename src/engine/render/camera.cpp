/*
 * Keeps a shared list of cameras and converts between world, clip and stage coordinates. Lookups
 * walk the list in the order of enrolment and pass over cameras that are gone, disabled or hidden.
 * Drawing, picking and placing on the stage all rest on the same half extent of the view, so a
 * change to it moves them together. The eye looks along its own positive z axis.
 */
#include "engine/render/camera.h"

#include "engine/render/canvas.h"
#include "engine/render/stage.h"

#include <array>

namespace thistlecap {
namespace {

/// Every camera, oldest first; games ask for the main one too often to search the scene.
struct CameraList {
    std::vector<Ref<Camera>> cameras;
};

// Not active(): a scene's builder may ask for the camera that it has just added.
bool isOn(const Ref<Camera>& camera) {
    return camera && camera->enabled() && camera->object().visible();
}

Vec3 toEye(const Object& eye, Vec3 worldPoint) {
    return inverted(eye.rotation()) * (worldPoint - eye.drawnPosition());
}

} // namespace

void Camera::enrol() {
    auto& cameras = shared<CameraList>().cameras;
    // Cameras that are gone leave the list only here, when another enrols. Until then the lookups
    // must skip their empty references.
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera; });
    cameras.emplace_back(this);
}

Camera* Camera::main() {
    for (const Ref<Camera>& camera : shared<CameraList>().cameras)
        if (isOn(camera))
            return camera.get();
    return nullptr;
}

std::vector<Camera*> Camera::all() {
    std::vector<Camera*> found;
    for (const Ref<Camera>& camera : shared<CameraList>().cameras)
        if (isOn(camera))
            found.push_back(camera.get());
    // A stable sort leaves cameras of equal order in the order of their enrolment.
    std::stable_sort(found.begin(), found.end(), [](Camera* a, Camera* b) { return a->order < b->order; });
    return found;
}

Camera* Camera::at(Vec2 stagePoint) {
    Camera* topmost = nullptr;
    // The last match wins, so of two cameras with orders 0 and 5 over the same point, the second
    // is returned. A camera without a viewport matches any point.
    for (Camera* camera : all())
        if (!camera->viewport || camera->viewport->contains(stagePoint))
            topmost = camera;
    return topmost;
}

Rect Camera::area() const {
    return viewport.value_or(Rect{{0, 0}, stage().size});
}

// For perspective this is the half extent at a distance of 1. Without a viewport it is measured
// against the design height, so a stage 1.5 times as tall shows 1.5 times as much. With a viewport
// of 200 by 100 and a half height of 5, it is 10 by 5.
Vec2 Camera::halfExtent() const {
    const float half = orthographic ? halfHeight : std::tan(radians(fieldOfView) / 2);
    const float describedHeight = viewport ? viewport->size.y : Stage::design.y;
    return area().size * (half / describedHeight);
}

Mat4 Camera::viewProjection() const {
    const Vec2 half = halfExtent();
    const float depth = farPlane - nearPlane;
    Mat4 projection(0);
    projection[0][0] = 1 / half.x;
    projection[1][1] = 1 / half.y;
    if (orthographic) {
        projection[2][2] = 2 / depth;
        projection[3][2] = -(farPlane + nearPlane) / depth;
        projection[3][3] = 1;
    } else {
        // Clip w becomes the distance along z. At the near plane, z over w comes to -1, and at the
        // far plane to 1, the same range as in the orthographic case.
        projection[2][2] = (farPlane + nearPlane) / depth;
        projection[3][2] = -2 * farPlane * nearPlane / depth;
        projection[2][3] = 1;
    }
    // The view matrix is the inverse of the eye's pose: the world's origin as the eye sees it,
    // with the rotation undone.
    return projection * poseMatrix(toEye(object(), Vec3(0)), inverted(object().rotation()), Vec3(1));
}

Ray Camera::ray(Vec2 stagePoint) const {
    const Rect shown = area();
    const Vec2 offset = (stagePoint - shown.centre) / (shown.size / 2.f) * halfExtent();
    const Vec3 eye = object().drawnPosition();
    const Quat rotation = object().rotation();
    if (orthographic)
        return {eye + rotation * Vec3(offset, nearPlane), rotation * Vec3(0, 0, 1)};
    // Its z in the eye's space is exactly 1, so multiplying by the near distance lands on the near
    // plane. It is made a unit vector only after that, or rays off the middle would start short of
    // the plane.
    const Vec3 way = rotation * Vec3(offset, 1);
    return {eye + way * nearPlane, unit(way)};
}

Vec3 Camera::toWorld(Vec2 stagePoint, float z) const {
    return ray(stagePoint).onPlane({0, 0, z}, {0, 0, 1});
}

Vec2 Camera::toStage(Vec3 worldPoint) const {
    // What lies behind the eye lands far off the stage rather than mirrored onto it.
    constexpr float leastDepth = 1e-4f;
    const Vec3 seen = toEye(object(), worldPoint);
    const Vec2 offset = orthographic ? Vec2(seen) : Vec2(seen) / std::max(seen.z, leastDepth);
    const Rect shown = area();
    return shown.centre + offset / halfExtent() * (shown.size / 2.f);
}

// A box is ruled out only if all eight corners lie beyond the same plane. One that passes a corner
// of the view may therefore count as seen though nothing of it shows.
bool Camera::sees(const Bounds& bounds) const {
    const Mat4 toClip = viewProjection();
    std::array<int, 6> cornersBeyond{};
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the number choose the corner: 5 takes the largest x, the smallest y and the
        // largest z.
        const Vec3 share(corner & 1, corner >> 1 & 1, corner >> 2);
        const Vec4 clip = toClip * Vec4(mix(bounds.min, bounds.max, share), 1);
        for (int axis = 0; axis < 3; ++axis) {
            // Comparing with w instead of dividing by it keeps the test right for corners behind
            // the eye, where w is negative.
            cornersBeyond[2 * axis] += clip[axis] < -clip.w;
            cornersBeyond[2 * axis + 1] += clip[axis] > clip.w;
        }
    }
    return std::find(cornersBeyond.begin(), cornersBeyond.end(), 8) == cornersBeyond.end();
}

// What lies under a canvas keeps its position as it is. Anything else goes through the first
// enrolled camera that is on and sees its layer, whatever the cameras' order, and stays
// unconverted if there is none.
Vec2 stagePosition(const Object& object) {
    if (!object.getInParents<Canvas>())
        for (const Ref<Camera>& camera : shared<CameraList>().cameras)
            if (isOn(camera) && camera->seesLayer(object.layer))
                return camera->toStage(object.position());
    return object.position();
}

} // namespace thistlecap
