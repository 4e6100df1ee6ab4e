/*
 * Builds the things that a ball can strike or be caught by, as children of the course object, so
 * that they vanish with it. Rails serve both as walls and as propeller blades. Colliders, pictures
 * and motion are separate components: Motor turns blades with the physics, Carriage moves saws by
 * the clock, and Glow lies dark on rails and bumpers until something lights it. Tags tell others
 * what was hit.
 */
#include "target/golf/obstacles.h"

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/render/drawing.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_time.h"
#include "soccer/core/pulses.h"
#include "target/common/table.h"
#include "ui/paint.h"
#include "ui/sound.h"
#include "ui/theme.h"

namespace thistlecap::golf {
namespace {

namespace order = target::order;

constexpr Color ember = rgb(0xFF4000);
constexpr float railWidth = 0.7f;
constexpr Vec2 sideOffset{0, -0.2f}; // From a top face to the side below it.

/// Turns its object with the physics steps, so that its collider strikes what it meets.
class Motor : public Component {
public:
    explicit Motor(float speed) : speed_(speed) {}

private:
    void onStep() override { object().rotate({0, 0, speed_ * GameTime::step}); }

    float speed_;
};

/// Propeller sound: whispers each time that a blade sweeps past.
class pervaneses : public Component {
    // Other things may cross the trigger too, so the tag is checked before the sound plays.
    void onTriggerEnter(const Contact& contact) override {
        if (contact.other.tag == propellerTag)
            ui::playEffect("common/whoosh", 0.025f);
    }
};

/// Runs a saw along its slot.
class Carriage : public Component {
public:
    explicit Carriage(Layout::Saw run) : run_(run) {}

private:
    void onFrame() override {
        // Goes smoothly from 0 to 1 and back, slowing at the ends. With a period of 4 the saw is
        // at its start at 0 s, in the middle at 1 s, at the far end at 2 s and back at 4 s. Saws
        // of one period keep in step, as they share the clock.
        const float along = (1 - std::cos(2 * pi * gameTime().sinceLoad / run_.period)) / 2;
        object().at(mix(run_.from, run_.to, along));
    }

    Layout::Saw run_;
};

// The length is measured between the centres of the round ends, so the capsule is longer by one
// rail width: a rail of 4 is 4.7 from tip to tip.
Object& addRail(Object& course, const char* tag, Vec2 centre, float length) {
    Object& rail = course.child("rail").tagged(tag).at(centre);
    rail.add<CapsuleCollider>(railWidth / 2, length + railWidth, Axis::X).madeOf(target::cushion);
    rail.add<Glow>(Vec2(length + railWidth, railWidth), ember);
    return rail;
}

void addWalls(Object& course, const std::vector<Layout::Wall>& walls) {
    for (const auto& [from, to] : walls)
        addRail(course, wallTag, (from + to) / 2.f, distance(from, to)).turned(angleOf(to - from));

    // Layer by layer, so that rails which meet look like one piece.
    course.add<Drawing>(
        [walls](Painter& painter) {
            // Strokes every wall once in one colour. The drawing keeps its own copy of the walls,
            // as it is painted long after addWalls has returned.
            const auto stroke = [&](Vec2 offset, float width, Color color) {
                for (const auto& [from, to] : walls)
                    painter.line(from + offset, to + offset, width, color);
            };
            stroke(2.f * sideOffset + Vec2(0.08f, 0), railWidth, ui::shade);
            stroke(sideOffset, railWidth, ui::wood.side);
            stroke({0, 0}, railWidth, ui::wood.top);
            stroke({-0.06f, 0.1f}, 0.13f, ui::wood.light());
        },
        order::obstacles);
}

void addBumper(Object& course, Layout::Bumper plan) {
    struct Look {
        const char* tagEnd;
        Tint tint;
        Color flash;
    };
    // In the order of BumperColor, whose value is the index: Red is 1 and gives the tag
    // "CornerYuvarlakkirmizi". A new colour needs its row at the same place.
    constexpr std::array<Look, 4> looks{{{"sari", ui::yellow, ember},
                                         {"kirmizi", ui::red, rgb(0xFF0000)},
                                         {"turuncu", {rgb(0xFF9440), rgb(0xCC6418)}, rgb(0xFF6A00)},
                                         {"mavi", ui::blue, rgb(0x007EFF)}}};
    constexpr float radius = 1.1f;
    // A bounce above 1 sends the ball off faster than it came, and Maximum keeps a duller ball
    // from damping it.
    constexpr Surface springy{.bounce = 1.1f, .friction = 0, .bounceCombine = Combine::Maximum};

    const Look& look = looks[static_cast<int>(plan.color)];
    Object& bumper = course.child("bumper").tagged(std::string(bumperTag) + look.tagEnd).at(plan.place);
    bumper.add<SphereCollider>(radius).madeOf(springy);
    bumper.add<Glow>(Vec2(2 * radius), look.flash);
    bumper.add<Sprite>(Picture("golf/bumper", look.tint), 2.5f * radius).order = order::obstacles;
}

void addPropeller(Object& course, Layout::Propeller plan) {
    constexpr float hubRadius = 0.7f;
    // The reach includes the round tip. A reach of 3.2 gives an arm of 2.85 and a rail of 5.7,
    // which addRail lengthens to 6.4, or 3.2 to either side.
    const float arm = plan.reach - railWidth / 2;
    Object& blades = addRail(course, propellerTag, plan.place, 2 * arm);
    blades.add<SphereCollider>(hubRadius).madeOf(target::cushion);
    blades.add<Motor>(plan.speed);

    // The base stands still beside the turning blades, so the shade below them keeps pointing down
    // and the vane stays in place.
    Object& base = course.child("propeller").at(plan.place);
    base.add<Drawing>(
        [reach = plan.reach](Painter& painter) {
            painter.circle({0, 0}, reach + 0.15f, ui::ink.withAlpha(0.12f));
            painter.ring({0, 0}, reach + 0.15f, 0.08f, white.withAlpha(0.4f));
        },
        order::markings);
    base.add<Drawing>(
        [&blades, arm](Painter& painter) {
            // Read from the blades at each painting, so that the picture follows the collider.
            // Both objects belong to the course, so the captured reference lasts as long as the
            // drawing.
            const Vec2 tip = Vec2(blades.right()) * arm;
            painter.line(sideOffset - tip, sideOffset + tip, railWidth, ui::thistle.side);
            painter.line(-tip, tip, railWidth, ui::thistle.top);
            for (const float stud : {-1.f, -0.65f, 0.65f, 1.f})
                painter.circle(tip * stud, 0.17f, ui::cream.top);
            ui::paintPuck(painter, {0, 0}, hubRadius, ui::cream);
        },
        order::obstacles);

    // Sits on the circle of the blade's end, which passes twice a turn: at 70 degrees a second,
    // about every 2.6 seconds.
    Object& vane = base.child("vane").at(0, arm);
    vane.add<SphereCollider>(0.1f).asTrigger();
    vane.add<pervaneses>();
}

void addSaw(Object& course, Layout::Saw plan) {
    constexpr float radius = 1.2f;
    constexpr float bite = 0.8f; // A ball may brush the tips of the teeth.
    course.add<Drawing>(
        [plan](Painter& painter) {
            painter.line(plan.from, plan.to, 0.62f, ui::stone.top);
            painter.line(plan.from, plan.to, 0.32f, ui::ink);
        },
        order::markings);

    Object& saw = course.child("saw").tagged(sawTag).at(plan.from);
    saw.add<SphereCollider>(bite).asTrigger();
    saw.add<Carriage>(plan);
    // Belongs to the carriage and not to the spinning blade, or the shadow would circle round it.
    saw.add<Drawing>([](Painter& painter) { painter.circle(sideOffset, 0.92f * radius, ui::shade); },
                     order::markings);
    Object& blade = saw.child("blade");
    blade.add<Sprite>("golf/saw", 2 * radius).order = order::obstacles;
    blade.add<soccer::Rotator>(400);
}

} // namespace

// The name before the colons is looked up as a namespace, so the member called order does not hide
// it.
Glow::Glow(Vec2 size, Color flash) : size_(size) {
    color = flash;
    order = order::selection;
}

void Glow::draw(Painter& painter) const {
    constexpr float spread = 0.4f;
    if (lit)
        painter.softBox(Rect{.size = size_}.grown(spread), size_.y / 2 + spread, spread, white);
}

void addObstacles(Object& course, const Layout& layout) {
    addWalls(course, layout.walls);
    for (const Layout::Bumper& bumper : layout.bumpers)
        addBumper(course, bumper);
    for (const Layout::Propeller& propeller : layout.propellers)
        addPropeller(course, propeller);
    for (const Layout::Saw& saw : layout.saws)
        addSaw(course, saw);
}

} // namespace thistlecap::golf
