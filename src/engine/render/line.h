#pragma once

#include "engine/render/drawable.h"

#include <optional>
#include <vector>

namespace thistlecap {

/// A stroke with round ends through points of the world (under a canvas, of the stage), facing the viewer.
class Line : public Drawable {
public:
    explicit Line(float width, Color tint = white) : width(width) { color = tint; }

    std::vector<Vec3> points;
    float width;
    std::optional<float> endWidth; ///< If set, it tapers to this.
    float endAlpha = 1;            ///< It fades to this.
    float dotSpacing = 0;          ///< If above 0, it is a row of dots this far apart.
    bool closed = false;
    bool local = false; ///< If true, the points are in its object's space and move with it.

    void draw(Painter& painter) const override;
};

/// A tail that tapers and fades behind its moving object. Its order starts at -1, so that it lies below
/// that object: give the table a lower order still. Switching it off, or hiding it, clears it.
class Trail : public Drawable {
public:
    Trail(float width, float duration, Color tint = white);

    float width;    ///< At its head, in world units.
    float duration; ///< How long a point of it lasts, in game time.
    bool emitting = true;

    /// Forgets the way so far; call it after a jump.
    void clear() { marks_.clear(); }

    void onLateFrame() override;
    void onDisable() override { clear(); }
    void draw(Painter& painter) const override;

private:
    struct Mark {
        Vec3 position;
        float age;
    };
    std::vector<Mark> marks_; // Oldest first.
};

} // namespace thistlecap
