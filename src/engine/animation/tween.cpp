/*
 * Turns each kind of motion into a pair of functions: one that reads the start values at the first
 * step, and the writer it returns, which sets the target for an eased progress. Most kinds go
 * through make, which hands the pair to the shared runner; punches and shakes go to the runner
 * directly, because they must first finish an earlier wobble of the same property. Start values
 * are read late so that a delayed tween sets out from where its target is by then.
 */
#include "engine/animation/tween.h"

#include "engine/animation/tween_runner.h"
#include "engine/core/random.h"
#include "engine/core/shared.h"
#include "engine/render/drawable.h"

namespace thistlecap::tween {
namespace {

/// Puts points of a Catmull-Rom curve between the given ones.
std::vector<Vec3> smoothed(const std::vector<Vec3>& points) {
    constexpr int pieces = 8;
    const int last = static_cast<int>(points.size()) - 1;
    // Clamping the index lets an end point stand in for the neighbour it lacks.
    const auto at = [&](int index) { return points[std::clamp(index, 0, last)]; };
    std::vector<Vec3> curve;
    for (int i = 0; i < last; ++i) {
        const Vec3 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        for (int piece = 0; piece < pieces; ++piece) {
            // Piece 0 gives b itself, so the curve passes through every given point; 3 points make
            // 2 × 8 + 1 = 17.
            const float t = static_cast<float>(piece) / pieces;
            curve.push_back(
                b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    curve.push_back(points.back());
    return curve;
}

Vec3 along(const std::vector<Vec3>& points, float progress) {
    // Measures by length, not by point count, to keep the pace even. With legs of 3 and 1 and
    // progress 0.875, left is 3.5: the first leg uses up 3, and the other 0.5 is half of the
    // second. The clamp makes an overshooting ease wait at the path's ends.
    float left = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        left += distance(points[i - 1], points[i]) * clamp01(progress);
    for (std::size_t i = 1; i < points.size() && progress < 1; ++i) {
        const float leg = distance(points[i - 1], points[i]);
        // A leg of no length fails this test, so it is passed over without dividing by zero.
        if (left < leg)
            return mix(points[i - 1], points[i], left / leg);
        left -= leg;
    }
    return points.back();
}

Vec3 displaced(Vec3 rest, Vec3 offset) {
    return rest + offset;
}
// Applies the angles as a turn in the rested object's own frame, where the vector form simply
// adds.
Quat displaced(Quat rest, Vec3 angles) {
    return rest * euler(angles);
}

enum class Wobble { Punch, Shake };

/// The turning points of a punch or a shake, from rest to rest.
std::vector<Vec3> turningPoints(Wobble kind, Vec3 strength, int turns) {
    const auto jitter = [] { return decorRng().between(0.5f, 1.f) * (decorRng().chance(0.5f) ? 1.f : -1.f); };
    std::vector<Vec3> points{Vec3(0)};
    for (int turn = 0; turn < turns; ++turn) {
        // With 4 turns the swings reach 1, 0.75, 0.5 and 0.25 of the strength.
        const float left = 1 - static_cast<float>(turn) / static_cast<float>(turns);
        const float side = turn % 2 == 0 ? 1 : -1;
        // A punch swings all axes together from side to side; a shake alternates on x and picks
        // random sizes and signs for y and z.
        const Vec3 way = kind == Wobble::Punch ? Vec3(side) : Vec3{side, jitter(), jitter()};
        points.push_back(strength * way * left);
    }
    points.emplace_back(0);
    return points;
}

template <class T>
Tween wobble(Object& target, T& property, Wobble kind, Vec3 strength, float duration, int vibrato) {
    TweenRunner& runner = shared<TweenRunner>();
    // An earlier wobble of this property is brought to its end first, so that rest is read from
    // the settled value; read in mid-swing, it would leave the property displaced for good.
    // Punches and shakes are matched by the property's address, so they replace each other, while
    // a wobble of another property plays on.
    for (RunningTween* earlier : runner.of(target))
        if (earlier->wobbled == &property)
            earlier->finish();

    // A vibrato of 10 gives 2 turns in 0.25 s, and still 1 in 0.05 s, where the product rounds
    // down to 0.
    const int turns = std::max(1, static_cast<int>(static_cast<float>(vibrato) * duration));
    RunningTween& tween = runner.add(target, duration, [&property, kind, strength, turns] {
        return [&property, rest = property, points = turningPoints(kind, strength, turns)](float t) {
            // Two turns make 4 points and 3 legs, so t = 0.5 gives place 1.5, half way along leg
            // 1.
            const float place = clamp01(t) * static_cast<float>(points.size() - 1);
            // At t = 1 place is the last index, and the limit keeps points[leg + 1] inside the
            // list.
            const auto leg = std::min(static_cast<std::size_t>(place), points.size() - 2);
            property = displaced(
                rest, mix(points[leg], points[leg + 1], smoothStep(place - static_cast<float>(leg))));
        };
    });
    tween.wobbled = &property;
    // Each leg is already smoothed, and the default OutQuad would crowd the swings towards the
    // start.
    return Tween(tween).ease(Ease::Linear);
}

/// Tweens a number or vector that is a part of the target itself.
template <class T>
Tween property(Object& target, T& value, T to, float duration) {
    // The writer holds a reference to value, which must therefore be part of the target and last
    // as long as it does.
    return make(target, duration,
                [&value, to] { return [&value, from = value, to](float t) { value = mix(from, to, t); }; });
}

} // namespace

Tween make(Object& target, float duration, std::function<Writer()> begin) {
    return Tween(shared<TweenRunner>().add(target, duration, std::move(begin)));
}

Tween value(Object& target, float from, float to, float duration, Writer write) {
    // Both lambdas copy what they capture, so the caller's writer need not outlive this call.
    return make(target, duration, [=] { return [=](float t) { write(mix(from, to, t)); }; });
}

Tween move(Object& target, Vec3 to, float duration) {
    // A jump without lift is a straight move, so both share one writer for world positions.
    return jump(target, to, Vec3(0), duration);
}

Tween moveLocal(Object& target, Vec3 to, float duration) {
    return property(target, target.localPosition, to, duration);
}

Tween moveAxis(Object& target, int axis, float to, float duration) {
    return make(target, duration, [&target, axis, to] {
        return [&target, axis, from = target.position()[axis], to](float t) {
            // Reads the position afresh at each step, so that something else can move the other
            // two axes meanwhile.
            Vec3 place = target.position();
            place[axis] = mix(from, to, t);
            target.setPosition(place);
        };
    });
}

Tween jump(Object& target, Vec3 to, Vec3 lift, float duration) {
    return make(target, duration, [&target, to, lift] {
        return [&target, from = target.position(), to, lift](float t) {
            // The factor is 0 at both ends and 1 half way: a lift of 36 adds 27 at t = 0.25 and 36
            // at 0.5.
            target.setPosition(mix(from, to, t) + lift * (4 * t * (1 - t)));
        };
    });
}

Tween path(Object& target, std::vector<Vec3> points, float duration, bool curved) {
    return make(target, duration, [&target, points, curved]() mutable {
        // The path sets out from where the target is at the first step, so callers list only the
        // points to come. This also means there is a point to stand on when the list is empty.
        points.insert(points.begin(), target.position());
        return [&target, way = curved ? smoothed(points) : points](float t) {
            target.setPosition(along(way, t));
        };
    });
}

Tween rotate(Object& target, Vec3 angles, float duration) {
    // Only the final orientation survives the conversion, so a full turn would not move the
    // target; spin is for that.
    return make(target, duration, [&target, to = euler(angles)] {
        return [&target, from = target.rotation(), to](float t) { target.setRotation(blend(from, to, t)); };
    });
}

Tween rotateLocal(Object& target, Vec3 angles, float duration) {
    return make(target, duration, [&target, to = euler(angles)] {
        return [&target, from = target.localRotation, to](float t) {
            target.localRotation = blend(from, to, t);
        };
    });
}

Tween spin(Object& target, Vec3 angles, float duration) {
    return make(target, duration, [&target, angles] {
        return [&target, from = target.localRotation, angles](float t) {
            // Scales the angles before converting them, so two whole turns are really played;
            // blending between start and end orientations would show none.
            target.localRotation = from * euler(angles * t);
        };
    });
}

Tween scale(Object& target, Vec3 to, float duration) {
    return property(target, target.localScale, to, duration);
}

Tween scaleAxis(Object& target, int axis, float to, float duration) {
    // Tweens a single number inside the vector, leaving the other axes to other tweens.
    return property(target, target.localScale[axis], to, duration);
}

Tween color(Drawable& target, Color to, float duration) {
    // A Drawable is a component, so field also ends the tween with it, where property would rely
    // on the object alone.
    return field(target, target.color, to, duration);
}

Tween fade(Drawable& target, float alpha, float duration) {
    // Writes alpha only, so the other channels can change at the same time.
    return field(target, target.color.a, alpha, duration);
}

Tween punchPosition(Object& target, Vec3 offset, float duration, int vibrato) {
    return wobble(target, target.localPosition, Wobble::Punch, offset, duration, vibrato);
}

Tween punchRotation(Object& target, Vec3 angles, float duration, int vibrato) {
    return wobble(target, target.localRotation, Wobble::Punch, angles, duration, vibrato);
}

Tween punchScale(Object& target, Vec3 amount, float duration, int vibrato) {
    return wobble(target, target.localScale, Wobble::Punch, amount, duration, vibrato);
}

Tween shakePosition(Object& target, Vec3 strength, float duration, int vibrato) {
    return wobble(target, target.localPosition, Wobble::Shake, strength, duration, vibrato);
}

Tween shakeRotation(Object& target, Vec3 strength, float duration, int vibrato) {
    return wobble(target, target.localRotation, Wobble::Shake, strength, duration, vibrato);
}

Tween shakeScale(Object& target, Vec3 strength, float duration, int vibrato) {
    return wobble(target, target.localScale, Wobble::Shake, strength, duration, vibrato);
}

// A punch or shake stopped here keeps the offset it has at that moment; finishAll brings it back
// to rest.
void stopAll(const Object& target) {
    for (RunningTween* tween : shared<TweenRunner>().of(target))
        tween->stop();
}

void finishAll(const Object& target) {
    // Finishing through the handle calls each tween's completion, so callbacks may run before this
    // returns.
    for (RunningTween* tween : shared<TweenRunner>().of(target))
        Tween(*tween).finish();
}

} // namespace thistlecap::tween
