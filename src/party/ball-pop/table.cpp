/*
 * Lays out the table: the painted field, the border triggers outside it and a ring of up to twelve
 * cannons that swing as they fire. `buildTable` picks the solo ring or the shared one by the
 * number of chips on the board. Either way each cannon gets templates from `ballOf`, which its
 * launcher uses at every shot to assemble a ball tied to the board. A ball then flies straight
 * over the field and vanishes in a border unless it is popped first.
 */
#include "party/ball-pop/table.h"

#include "engine/animation/tween.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "party/ball-pop/ball.h"
#include "party/ball-pop/launcher.h"
#include "ui/paint.h"
#include "ui/screen.h"

namespace thistlecap::ball_pop {
namespace {

constexpr float viewHalfHeight = 9;
constexpr Rect field{{0, -0.55f}, {24.4f, 13.8f}};
constexpr Color felt = rgb(0x17606E);

/// A launcher's place, from the middle of the field, and its aim.
struct Site {
    Vec2 place;
    float aim;
};

/// Half of the ring of launchers; the other half is the same, turned half round.
constexpr std::array<Site, 6> halfRing{{{{-12.2f, 2.6f}, -8},
                                        {{-12.2f, -2.6f}, 8},
                                        {{-9, -6.9f}, 42},
                                        {{-3.6f, -6.9f}, 62},
                                        {{3.6f, -6.9f}, 118},
                                        {{9, -6.9f}, 138}}};
constexpr int siteCount = 2 * halfRing.size();

/// What stands round the ring for one player: Red launchers, Bomb launchers and gaps.
constexpr std::string_view soloRing = "RBR-RBRBR-RR";

/// Every shot has the same push, so the light ones are the fast ones.
struct Size {
    float radius;
    float mass;
};
// A push of 20 moves this one at 20 / 2.7, about 7.4 units a second, and the small one at 20 /
// 1.8, about 11.1.
constexpr Size big{2.1f, 2.7f};
constexpr Size small{1.6f, 1.8f};

void paintTable(Painter& painter) {
    ui::paintTable(painter, field, 0.55f, felt);
    constexpr int rays = 12;
    constexpr float ringRadius = 5.6f;
    const Color paint = mix(felt, white, 0.06f);
    for (int ray = 0; ray < rays; ++ray) {
        const float from = 360.f / rays * static_cast<float>(ray);
        painter.sector(field.centre, ringRadius, from, from + 180.f / rays, paint);
    }
    painter.ring(field.centre, ringRadius, 0.3f, mix(felt, white, 0.12f));
    painter.circle(field.centre, 1.9f, mix(felt, white, 0.12f));
    const Picture star = "icons/star";
    painter.picture(star, {field.centre, Vec2(2.9f)}, felt);
    for (const Vec2 place : {Vec2(-9, 3.6f), Vec2(-8.4f, 0), Vec2(-9, -3.6f)})
        for (const float side : {-1.f, 1.f})
            painter.picture(star, {field.centre + place * side, Vec2(1.5f)}, paint);
}

/// Lets a ball swell as it comes over the rim, and shrink as it leaves.
class ShrinksAtTheRim : public Component {
    void onLateFrame() override {
        // The distance to the nearest edge, below 0 outside the field: the ball has no size at
        // -0.9, is a little over half way through the change on the rim, and is full at 0.7.
        const Vec2 room = field.size / 2.f - glm::abs(Vec2(object().drawnPosition()) - field.centre);
        object().scaled(smoothStep(progressBetween(-0.9f, 0.7f, std::min(room.x, room.y))));
    }
};

Template ballOf(Scoreboard& board, int player, Size size, bool bomb = false) {
    // The launcher uses this long after `ballOf` has returned, so the settings are copied; the
    // board is held by reference and must outlive the launchers.
    return [&board, player, size, bomb](Object& ball) {
        ball.tagged(ballTag).add<Body>(
            BodySettings{.mass = size.mass, .gravity = false, .frozenRotation = allAxes});
        ball.add<SphereCollider>(1.1f * size.radius).asTrigger();
        ball.add<Particles>(
            ParticleStyle{.shape = ParticleShape::Star, .burst = 3, .life = 0.5f, .size = 0.8f, .speed = 6},
            false);

        const Picture art =
            bomb ? Picture("ball-pop/bomb") : Picture("common/smiling-ball", ui::playerTint(player));
        // The rim sets the holder's scale every frame, while wobbles and bursts tween the look's.
        // On one object they would overwrite each other.
        Object& holder = ball.child("holder").add<ShrinksAtTheRim>().object().scaled(0);
        Drawing& look = ui::drawing(holder, "look", [art, radius = size.radius, bomb](Painter& painter) {
            painter.circle(Vec2(0.12f, -0.3f) * radius, 0.9f * radius, ui::shade);
            painter.picture(art, {.size = Vec2((bomb ? 2.6f : 2.15f) * radius)});
        });
        look.order = 1;
        ball.add<TouchContBomb>(board, look.object(), player, bomb);
    };
}

Object& addCannon(Scene& scene, int index, Tint tint) {
    constexpr float sweep = 13;
    const Site& site = halfRing[index % halfRing.size()];
    // Index 6 is site 0 turned half round: place (-12.2, 2.6) becomes (12.2, -2.6), and aim -8
    // becomes 172.
    const float turn = index < std::ssize(halfRing) ? 0 : 180;
    // It starts 13 degrees short of its aim and swings 26, so the aim is the middle of the sweep.
    Object& cannon = scene.add("Launcher " + std::to_string(index + 1))
                         .at(field.centre + rotated(site.place, turn))
                         .turned(site.aim + turn - sweep);
    cannon.add<Sprite>(Picture("ball-pop/cannon", tint), 2.f).order = 2;
    const float period = 1.3f + 0.17f * static_cast<float>(index % halfRing.size());
    tween::spin(cannon, {0, 0, 2 * sweep}, period).ease(Ease::InOutSine).loops(Tween::forever, Loop::Yoyo);
    return cannon;
}

/// Each player has as many launchers as the others, and they fire in volleys of one ball each.
void addLaunchers(Scene& scene, Scoreboard& board) {
    constexpr float firstShot = 2.3f;
    constexpr float cycle = 2.3f;
    const int players = board.players();
    for (int i = 0; i < siteCount; ++i) {
        // Twelve sites share out evenly among 2, 3 or 4 players.
        const int player = i % players + 1;
        // Whole-number division gives a volley one delay: with 4 players, sites 4 to 7 all come
        // due at 2.3 + 2.3 * 4 / 12, about 3.07 s.
        const float delay = firstShot + cycle * static_cast<float>(i / players * players) / siteCount;
        addCannon(scene, i, ui::playerTint(player))
            .add<Launcher>(karakterdeydiBomba,
                           std::vector{ballOf(board, player, big), ballOf(board, player, small)}, delay);
    }
}

void addSoloLaunchers(Scene& scene, Scoreboard& board) {
    constexpr float firstShot = 1.2f;
    constexpr float cycle = 4;
    for (int i = 0; i < siteCount; ++i) {
        if (soloRing[i] == '-')
            continue;
        const bool bomb = soloRing[i] == 'B';
        // 5 and 12 share no factor, so each site has its own slot, and neighbours fire well apart:
        // site 1 at about 2.87 s, site 2 at 4.53.
        const float delay = firstShot + cycle * static_cast<float>(i * 5 % siteCount) / siteCount;
        addCannon(scene, i, bomb ? ui::plum : ui::red)
            .add<Launcher>(karakterdeydiBombap1, std::vector{ballOf(board, 1, big, bomb)}, delay);
    }
}

void addBorders(Scene& scene) {
    // A big ball's collider reaches 1.1 * 2.1 at half scale, about 1.16.
    constexpr float margin = 2.1f; // Clear of a ball in its launcher.
    constexpr float thickness = 40;
    // Each box is 40 square, wider than the field, so the boxes overlap past the corners and leave
    // no gap.
    for (const Vec2 side : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)})
        scene.add(borderName)
            .at(field.centre + side * (field.size / 2.f + margin + thickness / 2))
            .add<BoxCollider>(Vec3(thickness, thickness, 1))
            .asTrigger();
}

} // namespace

void buildTable(Scene& scene, Scoreboard& board) {
    ui::flatCamera(scene, viewHalfHeight);
    scene.add("table").add<Drawing>(paintTable, -10);
    addBorders(scene);
    if (board.players() == 1)
        addSoloLaunchers(scene, board);
    else
        addLaunchers(scene, board);
}

} // namespace thistlecap::ball_pop
