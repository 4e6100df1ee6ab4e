/*
 * Throws, moves and draws small short-lived shapes for one object. A burst or stream goes through
 * `emit`, `onFrame` ages and moves the particles, and `draw` paints each facing the viewer. With
 * `followsObject` particles are kept in the object's own space and carried to the world when
 * drawn; otherwise they are placed in the world at birth and no longer follow. `emit`, `advance`
 * and `draw` must agree on that choice, so changing it while particles live would misplace them.
 */
#include "engine/render/particles.h"

#include "engine/scene/game_time.h"

#include <array>

namespace thistlecap {
namespace {

constexpr std::size_t mostParticles = 1000;

// The shapes are one unit wide, and scaled by the painter.

/// A star is a picture: as a shape, with its soft edge, it would take 28 triangles, and bursts throw dozens.
void paintStar(Painter& painter, Color color) {
    constexpr float tipRadius = 0.55f;
    const Picture star("common/particle-star");
    painter.picture(star, {{0, 0}, Vec2(2 * tipRadius)}, color);
}

void paintShape(Painter& painter, ParticleShape shape, Color color) {
    switch (shape) {
    case ParticleShape::Circle:
        return painter.circle({0, 0}, 0.5f, color);
    case ParticleShape::Square:
        return painter.box({{0, 0}, {1, 1}}, 0.2f, color);
    case ParticleShape::Confetti:
        return painter.box({{0, 0}, {1, 0.55f}}, 0.14f, color);
    case ParticleShape::Spark:
        return painter.box({{0, 0}, {1, 0.24f}}, 0.12f, color);
    case ParticleShape::Star:
        return paintStar(painter, color);
    case ParticleShape::Ring:
        // The radius plus half the thickness is 0.5, so the ring too is one unit wide.
        return painter.ring({0, 0}, 0.46f, 0.08f, color);
    case ParticleShape::Glow:
        return painter.glow({0, 0}, Vec2(0.5f), color, transparent);
    }
}

/// What an object makes of a length, whichever way it is mirrored.
float lengthScale(const Object& object) {
    // Depth does not count: a scale of (-2, 1, 5) gives 1.5.
    const Vec3 scale = glm::abs(object.scale());
    return (scale.x + scale.y) / 2;
}

} // namespace

Particles::Particles(ParticleStyle style, bool playOnShow)
    : style(std::move(style)), playOnShow(playOnShow), random_(decorRng().next()) {}

// The burst waits for the next frame callback, by when a new object has been put in its place.
void Particles::onEnable() {
    starting_ = playOnShow;
}

void Particles::onDisable() {
    // Forgetting `hasThrown_` as well lets an object that is shown again start afresh, without
    // counting as done before its first burst.
    starting_ = streaming_ = hasThrown_ = false;
    clear();
}

void Particles::play() {
    starting_ = false;
    // Playing again restarts the stream's clock but leaves flying particles alone.
    streaming_ = style.rate > 0;
    streamedFor_ = owed_ = 0;
    emit(style.burst);
}

void Particles::emit(int count) {
    // The matrix and scale are applied here or in `draw`, never in both.
    const Mat4 toSpace = style.followsObject ? Mat4(1) : object().drawnMatrix();
    const float scale = style.followsObject ? 1 : lengthScale(object());
    const Vec3 liftWay = style.followsObject ? Vec3(0, 0, -1) : -object().forward() * scale;
    // At the limit the rest of the count is dropped, not saved for later.
    for (; count > 0 && particles_.size() < mostParticles; --count) {
        const Vec2 start = style.area * Vec2{pick({-0.5f, 0.5f}), pick({-0.5f, 0.5f})};
        const Vec2 way = direction(style.direction + style.spread * pick({-0.5f, 0.5f}));
        Particle particle{.position = toSpace * Vec4(start, 0, 1)};
        // The 0 as fourth component keeps the object's position out of a velocity.
        particle.velocity = toSpace * Vec4(way * pick(style.speed), 0, 0);
        particle.velocity += liftWay * pick(style.lift);
        particle.color = style.colors.empty() ? white : random_.pick(style.colors);
        particle.size = pick(style.size) * scale;
        particle.spin = pick(style.spin);
        // Particles that do not spin stay upright; the others start at a random turn.
        particle.angle = particle.spin == 0 ? 0 : pick({0, 360});
        particle.life = pick(style.life);
        particles_.push_back(particle);
        hasThrown_ = true;
    }
}

void Particles::onFrame() {
    if (starting_)
        play();
    const float delta = style.unscaledTime ? GameTime::frame : gameTime().delta;
    if (streaming_)
        stream(delta);
    if (!particles_.empty())
        advance(delta);
    // Without `hasThrown_`, an object that waits for its first burst would be destroyed at once.
    if (style.destroyWhenDone && hasThrown_ && !playing())
        object().destroy();
}

void Particles::stream(float delta) {
    // Fractions are carried over, so the rate holds at any frame rate: 50 a second at 60 frames
    // owes 0.83, which throws none, then 1.67, which throws one and keeps 0.67.
    owed_ += style.rate * delta;
    const int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    emit(due);
    streamedFor_ += delta;
    // A duration of 0 or less streams until the object is disabled or played anew.
    streaming_ = style.duration <= 0 || streamedFor_ < style.duration;
}

void Particles::advance(float delta) {
    // Gravity is given in world directions, so for particles in the object's space it is turned
    // back by the object's rotation, to pull the same way however the object is turned.
    const Vec3 gravity = style.followsObject ? inverted(object().rotation()) * style.gravity
                                             : style.gravity * lengthScale(object());
    // Drag 2 over 0.1 seconds keeps 0.8 of the speed. The limit stops a long frame from reversing
    // the motion.
    const float speedKept = std::max(1 - style.drag * delta, 0.f);
    for (Particle& particle : particles_) {
        particle.velocity = (particle.velocity + gravity * delta) * speedKept;
        particle.position += particle.velocity * delta;
        particle.angle += particle.spin * delta;
        particle.age += delta;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::draw(Painter& painter) const {
    const Mat4 toWorld = style.followsObject ? object().drawnMatrix() : Mat4(1);
    const float scale = style.followsObject ? lengthScale(object()) : 1;
    // Taken by value, since the change to world space is for this drawing alone.
    for (Particle particle : particles_) {
        particle.position = toWorld * Vec4(particle.position, 1);
        particle.velocity = toWorld * Vec4(particle.velocity, 0);
        particle.size *= scale;
        drawParticle(painter, particle);
    }
}

void Particles::drawParticle(Painter& painter, const Particle& particle) const {
    constexpr float flutterRate = 9; // Radians a second.
    const float progress = progressBetween(0, particle.life, particle.age);
    // `fade` is the last share of the life: at 0.25 a particle is opaque until three quarters, and
    // at 0.9 its opacity is 0.4.
    const float opacity = style.fade > 0 ? clamp01((1 - progress) / style.fade) : 1;
    const Color color = particle.color.withAlpha(particle.color.a * opacity);
    // Shrinking starts slowly, so that a particle is seen at its size; growing starts fast.
    const float change = style.endScale < 1 ? progress * progress : progress * (2 - progress);
    Vec2 size(particle.size * mix(1.f, style.endScale, change));
    // The height swings through 0 to negative and back, which looks like a tumbling piece of
    // paper. The life sets the phase, so pieces with different lives are out of step.
    if (style.shape == ParticleShape::Confetti)
        size.y *= std::cos((particle.age + particle.life * flutterRate) * flutterRate);
    const float angle =
        style.shape == ParticleShape::Spark ? painter.facingAngle(particle.velocity) : particle.angle;

    // The shapes are one unit wide, so `size` as the scale gives them their size in the world.
    painter.pushFacing(particle.position, angle, size);
    // Dividing by the width keeps a picture's proportions: 200 by 100 becomes 1 by 0.5.
    if (style.picture)
        painter.picture(style.picture, {{0, 0}, style.picture.size() / style.picture.size().x}, color);
    else
        paintShape(painter, style.shape, color);
    painter.pop();
}

} // namespace thistlecap
