#pragma once

#include "engine/render/backend/atlas.h"
#include "engine/render/still.h"

#include <optional>
#include <unordered_map>

namespace thistlecap {

/// The pictures that stills are drawn from. They lie in the atlas, so that they share its draws.
class StillPictures {
public:
    /// A still's picture as it was last painted.
    struct Painted {
        Slot slot; ///< With a clear border of one texel, and its rows from the bottom.
        gl::Size pixels;
        Rect area; ///< What it covers, in the still's units.
    };
    /// Where a still is to be painted anew.
    struct Target {
        gl::Size layer;    ///< The size of the layer, which is the screen to paint on.
        gl::Region region; ///< The slot, with its border.
        Mat4 toClip;       ///< From the still's units.
    };

    explicit StillPictures(Atlas& atlas) : atlas_(atlas) {}

    /// Lets go of stills that have long been out of sight, and has all painted anew when the screen
    /// takes a new shape, which what they hold may follow.
    void beginFrame(Vec2 stageSize);
    /// Whether a still must be painted anew, at this many pixels to its units.
    bool needsPainting(const Still& still, Vec2 pixelsPerUnit);
    /// Binds a cleared slot for a still's picture of an area, and tells how to paint into it.
    std::optional<Target> prepare(const Still& still, Vec2 pixelsPerUnit, Rect area);
    /// Lets go of the target, once what was prepared is drawn.
    void endPainting();
    std::optional<Painted> find(std::uint64_t identity);

private:
    struct Entry {
        Atlas::Key key = 0;
        gl::Size pixels{0};
        Rect area;
        long version = -1;
        Vec2 lastWanted{0};
        int restingFrames = 0; ///< For which `lastWanted` has held.
        long lastUsed = 0;
    };

    Atlas& atlas_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    gl::Framebuffer painting_;
    Vec2 stageSize_{0};
    long frame_ = 0;
};

} // namespace thistlecap
