#pragma once

#include "engine/render/backend/art_cache.h"
#include "engine/render/backend/flat_batch.h"

namespace thistlecap {

/// How a camera, or the canvases, map their world to the screen.
struct View {
    Mat4 toClip{1}; ///< To the clip space of the whole screen, whatever the viewport.
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec2 screenPixels{1};
};

/// A drawing plane, by its axes and origin in clip space.
struct Plane {
    Vec4 x, y, origin;

    Vec4 at(Vec2 point) const { return origin + x * point.x + y * point.y; }
    bool inPerspective() const { return x.w != 0 || y.w != 0; }
    /// The plane that is moved, turned and scaled within this one.
    Plane nested(Vec2 offset, float angle, Vec2 scale) const;
};

/// Where and in what colour a drawable is painting: turns its points into the vertices of a batch.
class Pen {
public:
    /// How far beyond a shape its triangles reach, in pixels, to hold its smooth edge.
    static constexpr float edgeMargin = 1;
    /// An edge fades over a little more than one pixel.
    static constexpr float edgeSharpness = 0.7f;

    Pen(FlatBatch& batch, ArtCache& art) : batch_(batch), art_(art) {}

    void setView(const View& view) { view_ = view; }
    const View& view() const { return view_; }
    /// Starts on a drawable, in the x-y plane of `toWorld`.
    void begin(const Mat4& toWorld, Color tint, gl::Region scissor);

    const Plane& plane() const { return planes_.back(); }
    void push(const Plane& plane) { planes_.push_back(plane); }
    void pop();
    /// The plane through a point of the world that faces the viewer.
    Plane facing(Vec3 worldPoint) const;

    /// Pixels per local unit about a point: along a unit vector, and across it. Zero if the plane is
    /// seen edge on.
    Vec2 pixelScale(Vec2 point, Vec2 axis = {1, 0}) const;
    /// Moves a point to the nearest pixel corner, if the plane lies upright on the screen.
    Vec2 snapped(Vec2 point) const;
    /// False if a rectangle surely lies outside the scissor.
    bool maySee(Rect rect) const;

    /// A colour as the batch takes it, multiplied by the drawable's.
    Bitmap::Pixel ink(Color color) const;
    FlatVertex vertex(Vec2 point, Bitmap::Pixel ink) const { return {plane().at(point), ink}; }
    /// The corners go round the quad.
    void quad(const std::array<FlatVertex, 4>& corners, GLuint texture, float pixels);
    FlatBatch& batch() { return batch_; }
    ArtCache& art() { return art_; }

private:
    FlatBatch& batch_;
    ArtCache& art_;
    View view_;
    std::vector<Plane> planes_;
    Color tint_;
    Vec2 visibleLow_{-1};
    Vec2 visibleHigh_{1};
};

/// The corners of a rectangle, anticlockwise from the bottom left.
inline std::array<Vec2, 4> cornersOf(Rect rect) {
    const Vec2 low = rect.min();
    const Vec2 high = rect.max();
    return {low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)};
}

} // namespace thistlecap
