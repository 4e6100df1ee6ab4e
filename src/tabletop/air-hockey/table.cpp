/*
 * Assembles the table in code: the camera and lights, the drawn ice, a rim of box colliders, the
 * puck, and for each player a mallet with two drivers and a goal. The puck is made before the
 * sides, because the computer's driver takes a reference to it. Puck and mallets share one way of
 * getting a collider and a body, which keeps them sliding in the plane. The result holds
 * references to the parts that the match directs, while the objects themselves belong to the
 * scene.
 */
#include "tabletop/air-hockey/table.h"

#include "engine/animation/tween.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/light.h"
#include "engine/render/model.h"
#include "engine/render/still.h"
#include "tabletop/air-hockey/art.h"
#include "ui/theme.h"

namespace thistlecap::air_hockey {
namespace {

constexpr Vec3 lyingFlat{90, 0, 0};
constexpr float colliderHeight = 0.2f;
constexpr Surface slippery{.bounce = 0.9f, .friction = 0};

/// A wall whose inner face is centred on `face`.
void addWall(Object& rim, Vec2 face, float outwards, float length) {
    constexpr float thickness = 0.5f;
    // The box moves outwards by half its thickness, so that its inner face lies on the given
    // point: a side wall at x = 0.54 has its centre at 0.79. The angle is negated because a
    // positive turn about y leads from z to x, while direction() leads from x to z.
    rim.child("wall")
        .at(inWorld(face + direction(outwards) * thickness / 2.f))
        .turned({0, -outwards, 0})
        .add<BoxCollider>(Vec3(thickness, 2 * colliderHeight, length))
        .madeOf(slippery);
}

void addRim(Scene& scene) {
    constexpr float endWallLength = 0.6f;
    constexpr int cornerFacets = 4;
    Object& rim = scene.add("rim");
    rim.add<Model>(rimMesh(), ui::cream.top).material->gloss = 0.1f;
    for (const float end : {-1.f, 1.f}) {
        // The side walls are 3.36 long for a rink of 2.24, so they overlap the corners and leave
        // no gap.
        addWall(rim, {end * rinkHalf.x, 0}, 90 - 90 * end, 3 * rinkHalf.y);
        addWall(rim, {0, end * (rinkHalf.y + goalDepth)}, 90 * end, 3 * goalHalfWidth);
        for (const float side : {-1.f, 1.f}) {
            // The centre is at 0.23 + 0.3 = 0.53, so the wall begins exactly at the edge of the
            // goal mouth. Being 0.5 thick, it also forms the side of the goal, which is only 0.16
            // deep.
            addWall(rim, {side * (goalHalfWidth + endWallLength / 2), end * rinkHalf.y}, 90 * end,
                    endWallLength);
            for (int facet = 1; facet <= cornerFacets; ++facet) {
                const Vec2 quadrant{side, end};
                // The four facets face 18, 36, 54 and 72 degrees; 0 and 90 are left to the
                // straight walls. Multiplying by the quadrant mirrors them into each corner.
                const Vec2 outwards =
                    quadrant * direction(90.f * static_cast<float>(facet) / (cornerFacets + 1));
                // Each facet touches the corner's arc at its middle. It is far longer than the arc
                // between two facets, so neighbours overlap and the puck finds no opening.
                addWall(rim, quadrant * (rinkHalf - cornerRadius) + outwards * cornerRadius,
                        angleOf(outwards), cornerRadius);
            }
        }
    }
}

// Without gravity, and with height and rotation frozen, a disc can only slide. The settings are a
// copy, so callers name just what differs between puck and mallet.
Body& addDisc(Object& piece, float radius, BodySettings settings) {
    settings.gravity = false;
    settings.frozenPosition.y = true;
    settings.frozenRotation = allAxes;
    piece.add<CylinderCollider>(radius, colliderHeight).madeOf(slippery);
    return piece.add<Body>(settings);
}

/// Particles that spread over the table from their parent.
Particles& addEffect(Object& parent, ParticleStyle style) {
    return parent.child("effect").at(0, 0.01f, 0).turned(lyingFlat).add<Particles>(std::move(style), false);
}

ParticleStyle ripple(Color color, float size) {
    return {.shape = ParticleShape::Ring,
            .colors = {color},
            .burst = 1,
            .life = 0.35f,
            .size = size,
            .endScale = 2,
            .fade = 0.8f,
            .speed = 0};
}

ParticleStyle stars(Color color, int count, float speed) {
    return {.shape = ParticleShape::Star,
            .colors = {color},
            .burst = count,
            .life = {0.35f, 0.7f},
            .size = {0.04f, 0.08f},
            .speed = {speed / 2, speed},
            .lift = {0.1f, 0.4f},
            .drag = 3,
            .spin = {-200, 200}};
}

PuckScript& addPuck(Scene& scene) {
    Object& puck = scene.add("Puck").tagged(puckTag);
    // Must come before the PuckScript, whose constructor looks up the body and the collider on
    // this object.
    addDisc(puck, puckRadius, {.mass = 0.3f, .angularDrag = 0.5f});
    Object& look = puck.child("look");
    look.add<Model>(puckMesh()).castsShadow = true;
    Trail& trail =
        puck.child("trail").at(0, 0.004f, 0).add<Trail>(0.1f, 0.22f, ui::thistle.top.withAlpha(0.55f));

    // Starts from the single ring of ripple() and makes it a series of rings that live longer.
    ParticleStyle serve = ripple(ui::thistle.top, 2.4f * puckRadius);
    serve.rate = 3;
    serve.duration = 1;
    serve.life = 0.6f;
    return puck.add<PuckScript>(
        PuckScript::Look{look, trail, addEffect(puck, serve), addEffect(puck, stars(white, 6, 0.9f))});
}

/// The hood of a goal, whose lamp flashes when the puck comes in.
GoalScript& addGoal(Scene& scene, int player) {
    const Tint tint = ui::playerTint(player);
    const float end = endOf(player);
    // The goal's origin is at its back wall, so half of the trigger lies behind that wall. The
    // front half reaches 0.16 - 0.084 = 0.076 forward, to 1.204 from the centre. The puck touches
    // it with its middle at 1.144, which is 0.024 past the line at 1.12.
    Object& goal = scene.add("Goal" + std::to_string(player)).at(0, 0, end * (rinkHalf.y + goalDepth));
    // The puck counts once its middle is well over the line.
    goal.add<BoxCollider>(Vec3(2 * goalHalfWidth, colliderHeight, 2 * (goalDepth - 1.4f * puckRadius)))
        .asTrigger();
    Model& hood = goal.child("hood").turned({0, 90 - 90 * end, 0}).add<Model>(hoodMesh(tint));
    PointLight& lamp = goal.child("lamp").at(0, 0.3f, -end * 0.3f).add<PointLight>(tint.top, 1.f);
    lamp.intensity = 0;

    // The spray has the colour of the player who scored: 3 - player turns 1 into 2 and 2 into 1.
    ParticleStyle spray = stars(ui::playerTint(3 - player).top, 30, 2.6f);
    // The sign makes the stars fly from either goal back towards the table.
    spray.direction = -90 * end;
    spray.spread = 130;
    Particles& sparks = addEffect(goal, spray);

    auto& script = goal.add<GoalScript>();
    script.entered.add([&goal, &hood, &lamp, &sparks] {
        sparks.play();
        // One amount drives the hood's glow and the lamp, so the two stay in step.
        const auto shine = [&hood, &lamp](float amount) { hood.material->glow = lamp.intensity = amount; };
        tween::value(goal, 0, 1, 0.15f, shine).loops(6, Loop::Yoyo);
    });
    return script;
}

// Both drivers sit on the same mallet, so the match can give it to a person or to the computer
// without building it anew.
Table::Side addSide(Scene& scene, int player, PuckScript& puck) {
    const Tint tint = ui::playerTint(player);
    Object& mallet = scene.add("Mallet" + std::to_string(player)).tagged(malletTag);
    // Mass and drag set the pace of the computer's pushes, and so how hard it is to beat.
    addDisc(mallet, malletRadius, {.mass = 3, .drag = 13}).setKinematic(true);
    mallet.add<Model>(malletMesh(tint)).castsShadow = true;
    return {mallet.add<MalletPlayerScript>(player, addEffect(mallet, ripple(tint.top, 2 * malletRadius))),
            mallet.add<MalletCpuScript>(player, puck), addGoal(scene, player)};
}

} // namespace

Table buildTable(Scene& scene) {
    physics().bounceThreshold = 0.2f;
    Object& camera = scene.add("MainCamera");
    camera.add<Camera>(Camera::Perspective{61}).nearPlane = 0.1f;
    scene.add("Sun").add<Sun>(Vec3(0.45f, -1, 0.35f));
    scene.add("ground").add<GroundShadow>();
    Object& ice = scene.add("ice").turned(lyingFlat);
    ice.add<Drawing>(paintRink, -10);
    ice.add<Still>().order = -10;
    addRim(scene);

    PuckScript& puck = addPuck(scene);
    // Braces evaluate from left to right, so the side of player 1 is built first and lands at
    // index 0, as player - 1 expects.
    return {camera.add<TableCamera>(), puck, {addSide(scene, 1, puck), addSide(scene, 2, puck)}};
}

} // namespace thistlecap::air_hockey
