#include "soccer/core/screens/pieces.h"

#include "engine/physics/collider.h"
#include "engine/render/line.h"
#include "engine/widgets/touch_area.h"
#include "soccer/core/formations.h"
#include "soccer/core/look/disc_face.h"
#include "soccer/core/pieces/ball.h"
#include "soccer/core/pieces/contact_effects.h"
#include "soccer/core/pieces/cpu_team.h"
#include "soccer/core/pieces/player_disc.h"
#include "soccer/core/pieces/table_friction.h"
#include "soccer/core/pulses.h"
#include "soccer/core/tags.h"
#include "ui/effects.h"
#include "ui/screen.h"

namespace thistlecap::soccer {
namespace {

/// How a piece slides. The hardest flick carries a disc over half the table and the ball across it and
/// back a little, and both are at rest before the turn passes.
struct Heft {
    float radius;
    float mass;
    float drag;
    float slowing;
};
constexpr Heft discHeft{.radius = discRadius, .mass = 1.15f, .drag = 1.2f, .slowing = 5};
constexpr Heft ballHeft{.radius = ballRadius, .mass = 0.6f, .drag = 0.5f, .slowing = 4.5f};

/// A person's disc also takes a finger that lands a little beside it, since it is smaller than a button:
/// this reach covers 115 px of the stage.
constexpr float fingerReach = 1.3f;
constexpr int ringOrder = -5;
constexpr int ballOrder = 1;

Object& addPiece(Scene& scene, const char* tag, Vec2 place, Heft heft) {
    Object& piece = scene.add(tag).tagged(tag).at(place, FormationManager::fixedZ);
    piece.add<SphereCollider>(heft.radius).madeOf({.bounce = 0.8f, .friction = 0});
    piece.add<Body>(BodySettings{.mass = heft.mass,
                                 .drag = heft.drag,
                                 .gravity = false,
                                 .frozenPosition = {.z = true},
                                 .frozenRotation = allAxes});
    piece.add<TableFriction>(heft.slowing);
    return piece;
}

/// The ring of a disc whose turn it is. It pales once the turn's flick has been made.
Object& addSelectionCircle(Object& disc, const TurnState& state) {
    Object& ring = disc.child("selectionCircle").hide();
    ring.add<Drawing>(
        [&state](Painter& painter) {
            const float strength = state.shootHappened ? 0.25f : 1;
            painter.circle({0, -0.06f}, 1.36f * discRadius, white.withAlpha(0.28f * strength));
            painter.ring({0, -0.06f}, 1.36f * discRadius, 0.1f, white.withAlpha(0.9f * strength));
        },
        ringOrder);
    ring.add<ScaleAnimator>(1.1f, 1.4f);
    return ring;
}

} // namespace

Object& addDisc(Scene& scene, GlobalGameManager& manager, const char* tag, Vec2 place) {
    Object& disc = addPiece(scene, tag, place, discHeft);
    auto& face = disc.child("face").add<DiscFace>(ui::playerTint(ownerOf(tag)), discRadius);
    auto& twirl = face.top().add<Twirl>();
    Object& ring = addSelectionCircle(disc, manager.state());
    disc.add<temaskodu>().donenalan = twirl;

    if (disc.tag == tags::cpu) {
        disc.add<OpponentUnitController>(manager, ring);
        return disc;
    }
    disc.add<playerColliderManager>().donenalan = twirl;
    // A penalty taker keeps goal as well, and its keeper follows the mouse that no touch area took.
    if (!manager.fixture.isPenaltyKick)
        disc.add<TouchArea>(fingerReach);
    if (manager.set.addShooter)
        manager.set.addShooter(disc);
    else
        disc.add<playerController>(manager, ring);
    return disc;
}

Object& addBall(Scene& scene, GlobalGameManager& manager, Vec2 place) {
    Object& ball = addPiece(scene, tags::ball, place, ballHeft);
    ball.add<Trail>(1.6f * ballRadius, 0.22f, white.withAlpha(0.5f));
    auto& face = ball.child("face").add<BallFace>(ballRadius);
    face.order = ballOrder;
    ball.add<BallTemas>();
    ball.add<BallManager>(manager, face).reappeared.add([&ball] { ui::burst(stagePosition(ball), white); });
    return ball;
}

} // namespace thistlecap::soccer
