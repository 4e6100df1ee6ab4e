/*
 * Gathers the lights of a draw list into uniforms for one camera, and paints soft shadows of
 * models onto a flat ground. The constructor fills the uniforms once; apply() sends them to a
 * program, and paintShadows() uses the same sun direction. Each shadow is made by throwing a
 * mesh's extreme points along the sunlight onto the ground and keeping a 16-sided outline of them.
 * The list and the camera are held by reference, so both must outlive the object.
 */
#include "engine/render/backend/lighting.h"

#include "engine/render/backend/shapes.h"

namespace thistlecap {
namespace {

// The way the light travels, in the viewer's own axes, so without a sun the light turns with the
// camera.
constexpr Vec3 defaultSunInView{0.42f, -0.68f, 0.75f};
constexpr std::size_t shadowSides = 16;
constexpr float leastHeight = 1e-3f; // What is lower counts as lying on the ground.
constexpr float lowestSun = 0.3f;    // The sine of its elevation, as far as shadows go.

Vec3 channels(Color color) {
    return {color.r, color.g, color.b};
}

using Hull = std::array<Vec2, shadowSides>;

Hull evenDirections() {
    Hull ways;
    // The half step makes the first way 11.25 degrees, with 22.5 between neighbours. The ways i
    // and i + 8 are opposite, which castShadow() needs to measure widths.
    for (std::size_t i = 0; i < shadowSides; ++i)
        ways[i] = direction(360.f * (static_cast<float>(i) + 0.5f) / shadowSides);
    return ways;
}

/// The outline of a shadow, and half of its least width.
struct Shadow {
    Hull hull;
    float radius;
};

/// `toGround` puts z at the height above the ground, and `slant` is how far a unit of height throws a shadow.
std::optional<Shadow> castShadow(const std::vector<Vec3>& points, const Mat4& toGround, Vec2 slant) {
    static const Hull ways = evenDirections();
    Shadow shadow{};
    std::array<float, shadowSides> reach;
    reach.fill(-std::numeric_limits<float>::infinity());
    float top = 0;
    for (const Vec3& point : points) {
        const Vec3 lifted = toGround * Vec4(point, 1);
        top = std::max(top, lifted.z);
        // A point above the ground is shifted in proportion to its height; one below it stays
        // where it is.
        const Vec2 spot = Vec2(lifted) + slant * std::max(lifted.z, 0.f);
        for (std::size_t i = 0; i < shadowSides; ++i) {
            // For each way the furthest spot is kept, so neighbouring sides may hold the same spot
            // and the hull may repeat points.
            if (const float along = dot(spot, ways[i]); along > reach[i]) {
                reach[i] = along;
                shadow.hull[i] = spot;
            }
        }
    }
    // This also catches an empty list of points, before the unset hull could be used.
    if (top < leastHeight)
        return std::nullopt;
    shadow.radius = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < shadowSides / 2; ++i)
        shadow.radius = std::min(shadow.radius, (reach[i] + reach[i + shadowSides / 2]) / 2);
    return shadow;
}

} // namespace

Lighting::Lighting(const DrawList& list, const Camera& camera) : list_(list), camera_(camera) {
    const Object& viewer = camera.object();
    // With w = 0 this is a direction towards the viewer, the same for all points; with w = 1 it is
    // a place.
    uniforms_.eye = camera.orthographic ? Vec4(-viewer.forward(), 0) : Vec4(viewer.drawnPosition(), 1);
    uniforms_.toSun = -unit(list.sun ? list.sun->direction : viewer.rotation() * defaultSunInView);
    uniforms_.sunColor = channels(list.sun ? list.sun->color : Sun::defaultColor);
    uniforms_.ambient = channels(list.sun ? list.sun->ambient : Sun::defaultAmbient);
    // Lamps past the fourth are left out, in list order. Unfilled slots keep the colour zero.
    for (std::size_t i = 0; i < std::min(mostLamps, list.pointLights.size()); ++i) {
        const PointLight& lamp = *list.pointLights[i];
        // The fourth component is the reciprocal of the range, 0.2 for a range of 5; the lower
        // limit avoids dividing by zero.
        uniforms_.lampPlaces[i] = Vec4(lamp.object().drawnPosition(), 1 / std::max(lamp.range, leastHeight));
        uniforms_.lampColors[i] = channels(lamp.color) * lamp.intensity;
    }
}

void Lighting::apply(const gl::Program& program) const {
    glUniform4fv(program.uniform("eye"), 1, &uniforms_.eye.x);
    glUniform3fv(program.uniform("toSun"), 1, &uniforms_.toSun.x);
    glUniform3fv(program.uniform("sunColor"), 1, &uniforms_.sunColor.x);
    glUniform3fv(program.uniform("ambient"), 1, &uniforms_.ambient.x);
    glUniform4fv(program.uniform("lampPlaces"), mostLamps, &uniforms_.lampPlaces[0].x);
    glUniform3fv(program.uniform("lampColors"), mostLamps, &uniforms_.lampColors[0].x);
}

bool Lighting::liesOverShadows(const DrawList::Flat& flat) const {
    // The order decides alone, unless it is 0 and there is a ground: then the thing must stand
    // more than leastHeight above the ground's plane.
    if (!list_.ground || flat.drawable->order != 0)
        return flat.drawable->order >= 0;
    const Vec3 fromGround = Vec3(flat.placement.toWorld[3]) - list_.ground->object().position();
    return dot(fromGround, unit(list_.ground->normal)) > leastHeight;
}

void Lighting::paintShadows(Pen& pen, gl::Region scissor) const {
    if (!list_.ground)
        return;
    const GroundShadow& ground = *list_.ground;
    const Vec3 normal = unit(ground.normal);
    // Turns z onto the normal. The second vector must not be parallel to it, so a level floor,
    // whose normal is along y, takes z instead.
    const Quat lie = lookRotation(normal, std::abs(normal.y) < 0.5f ? Vec3(0, 1, 0) : Vec3(0, 0, 1));
    const Vec3 origin = ground.object().position();
    const Mat4 worldToGround = poseMatrix(inverted(lie) * -origin, inverted(lie), Vec3(1));
    const Vec3 sun = inverted(lie) * uniforms_.toSun;
    // For a sun at (0.6, 0, 0.8) this is (-0.75, 0), so a point 2 high lands 1.5 away. The limit
    // on the sine keeps shadows finite when the sun is at or below the horizon.
    const Vec2 slant = -Vec2(sun) / std::max(sun.z, lowestSun);

    pen.begin(poseMatrix(origin, lie, Vec3(1)), ground.color, scissor);
    for (const DrawList::Solid& solid : list_.solids) {
        const Model& model = *solid.model;
        if (!model.castsShadow || !camera_.seesLayer(model.object().layer))
            continue;
        // The hull is in the ground's axes, the same that the pen was given above. A model's alpha
        // fades its shadow too, and wider shadows get proportionally wider soft edges.
        if (const auto shadow = castShadow(model.mesh.extremes(), worldToGround * solid.toWorld, slant))
            shapes::paintSoftHull(pen, shadow->hull, white.withAlpha(solid.color.a),
                                  shadow->radius * ground.softness);
    }
}

} // namespace thistlecap
