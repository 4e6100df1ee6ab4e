#pragma once

#include "engine/render/backend/bitmap.h"
#include "engine/render/backend/gl.h"

#include <array>
#include <optional>
#include <unordered_map>

namespace thistlecap {

/// Where a bitmap lies in a texture array.
struct Slot {
    GLuint texture;
    float layer;
    Vec2 corner; ///< The texture coordinates of its top left.
    Vec2 texel;  ///< Those of one texel's size.

    Vec3 at(Vec2 texels) const { return {corner + texels * texel, layer}; }
    /// The size of its layer, and where on it the slot starts, in texels.
    gl::Size layerSize() const { return gl::Size(glm::round(1.f / texel)); }
    gl::Size pixelCorner() const { return gl::Size(glm::round(corner / texel)); }
};

/// Keeps bitmaps on the layers of one texture, so that they are drawn in one batch. Its memory is
/// bounded: what has been unused for longest makes room, though never what this frame has used.
class Atlas {
public:
    using Key = std::uint64_t;
    static constexpr int pageSize = 1024;

    Atlas();

    void beginFrame() { ++frame_; }
    /// The slot stays valid until the frame ends.
    std::optional<Slot> find(Key key);
    Slot add(Key key, const Bitmap& bitmap);
    /// A slot whose texels are left for the caller to fill.
    Slot reserve(Key key, gl::Size size);
    /// Lets go of a slot that will not be asked for again. A texture of its own is freed at once.
    void forget(Key key);
    std::size_t bytes() const;
    /// While this count stays the same, so does what each slot shows.
    long evictions() const { return evictions_; }

private:
    static constexpr int pageCount = 8;
    static constexpr int noPage = -1;

    struct Shelf {
        int top;
        int height;
        int usedWidth;
    };
    struct Page {
        std::optional<gl::Size> place(gl::Size size);

        std::vector<Shelf> shelves;
        long lastUsed = 0;
    };
    struct Entry {
        Slot slot;
        int page;
        long lastUsed;
    };
    /// The texture of a bitmap that found no room on a page.
    struct Loose {
        Key key;
        gl::Texture texture;
        std::size_t bytes;
    };

    std::optional<Slot> addToPage(Key key, gl::Size size, int page);
    Slot addLoose(Key key, gl::Size size);
    /// Empties the page that has been idle for longest, and gives it; noPage if all are in use.
    int reclaimPage();
    void trimLoose(std::size_t allowedBytes);
    std::size_t looseBytes() const;

    gl::Texture texture_;
    std::array<Page, pageCount> pages_;
    std::vector<Loose> loose_;
    std::unordered_map<Key, Entry> entries_;
    long frame_ = 1;
    long evictions_ = 0;
};

} // namespace thistlecap
