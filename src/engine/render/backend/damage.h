#pragma once

#include "engine/render/backend/fingerprint.h"
#include "engine/render/backend/gl.h"

#include <limits>
#include <vector>

namespace thistlecap {

/// Finds the pixels that a shape may touch, from the corners that enclose it.
class Footprint {
public:
    /// Takes a corner in clip space.
    void add(Vec4 corner) {
        reachesBehindEye_ = reachesBehindEye_ || !(corner.w > 0);
        const Vec2 point = Vec2(corner) / corner.w;
        low_ = glm::min(low_, point);
        high_ = glm::max(high_, point);
    }
    gl::Region on(gl::Size screen) const;

private:
    Vec2 low_{std::numeric_limits<float>::max()};
    Vec2 high_{std::numeric_limits<float>::lowest()};
    bool reachesBehindEye_ = false;
};

/// Finds the part of a kept picture that must be drawn again, by comparing what went into it with
/// what goes into the next.
class Damage {
public:
    /// Tells of the next thing in the new picture, in drawing order, and of the pixels that it bears on.
    void note(Fingerprint content, gl::Region area) { next_.push_back({content, area}); }
    /// A few regions apart that hold all differences: two small changes far from each other are cheaper
    /// to draw again in two regions than in the one that holds both. The new picture becomes the kept one.
    std::vector<gl::Region> settle();
    /// For when the kept picture is painted over.
    void forget() { kept_.clear(); }

private:
    struct Mark {
        bool operator==(const Mark&) const = default;

        Fingerprint content;
        gl::Region area;
    };

    std::vector<Mark> kept_;
    std::vector<Mark> next_;
};

} // namespace thistlecap
