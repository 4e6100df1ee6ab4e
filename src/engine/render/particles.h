#pragma once

#include "engine/core/random.h"
#include "engine/render/drawable.h"

#include <vector>

namespace thistlecap {

enum class ParticleShape {
    Circle,
    Square,
    Confetti, ///< A slip of paper that flutters.
    Spark,    ///< A streak along its way.
    Star,
    Ring,
    Glow,
};

/// What an emitter throws, and how. Lengths are in its object's local units.
struct ParticleStyle {
    /// Each particle draws its own value between these two.
    struct Range {
        Range(float both) : low(both), high(both) {}
        Range(float low, float high) : low(low), high(high) {}
        float low, high;
    };

    ParticleShape shape = ParticleShape::Circle;
    Picture picture;                  ///< If set, it is drawn in place of the shape.
    std::vector<Color> colors{white}; ///< Each particle takes one.
    int burst = 0;                    ///< Thrown at once when it starts to play.
    float rate = 0;                   ///< Thrown each second while it plays...
    float duration = 0;               ///< ...which is this long; 0 is until it is stopped.
    Range life{0.4f, 0.8f};
    Range size{0.1f, 0.2f}; ///< From side to side.
    float endScale = 0;     ///< The share of its size that a particle has at the end of its life.
    float fade = 0.3f;      ///< The last share of its life, over which it fades out.
    Range speed{1, 3};
    float direction = 90;         ///< In the object's x-y plane, anticlockwise from +x.
    float spread = 360;           ///< The width of the fan about `direction`.
    Range lift = 0;               ///< Speed out of that plane, along the object's -z.
    Vec2 area{0};                 ///< Particles start anywhere in a rectangle of this size.
    Vec3 gravity{0};              ///< Along the world's axes.
    float drag = 0;               ///< The share of its speed that a particle loses, per second.
    Range spin = 0;               ///< Degrees per second. Spinning particles start at any angle.
    bool unscaledTime = false;    ///< Goes on while the game is paused.
    bool followsObject = false;   ///< Thrown particles move with the object.
    bool destroyWhenDone = false; ///< Destroys the object once it has played and the last particle is gone.
};

/// Throws particles, which face the viewer. It plays each time that it is shown, and is cleared when hidden.
class Particles : public Drawable {
public:
    explicit Particles(ParticleStyle style, bool playOnShow = true);

    ParticleStyle style;
    bool playOnShow;

    /// Throws the burst and starts the stream.
    void play();
    /// Ends the stream; what is in the air flies on.
    void stop() { streaming_ = false; }
    void emit(int count);
    void clear() { particles_.clear(); }
    int count() const { return static_cast<int>(particles_.size()); }
    /// True while it throws, or a particle is left.
    bool playing() const { return starting_ || streaming_ || !particles_.empty(); }

    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    void draw(Painter& painter) const override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size;
        float angle;
        float spin;
        float life;
        float age;
    };

    float pick(ParticleStyle::Range range) { return random_.between(range.low, range.high); }
    void stream(float delta);
    void advance(float delta);
    void drawParticle(Painter& painter, const Particle& particle) const;

    std::vector<Particle> particles_;
    Random random_;
    float streamedFor_ = 0;
    float owed_ = 0; // The part of a particle that the stream has not thrown yet.
    bool starting_ = false;
    bool streaming_ = false;
    bool hasThrown_ = false;
};

} // namespace thistlecap
