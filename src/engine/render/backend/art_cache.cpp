/*
 * Finds a rasterised picture or letter in the atlas, or makes and adds it on a miss. A picture's
 * longer side picks one of the fixed steps, and its key plus the step names the entry. While sizes
 * change from frame to frame, a nearby step is borrowed until the wanted one has been asked for
 * long enough.
 */
#include "engine/render/backend/art_cache.h"

#include "engine/core/shared.h"
#include "engine/render/backend/glyph_field.h"
#include "engine/render/backend/picture_library.h"

namespace thistlecap {
namespace {

// Longer sides which, with their border, divide a page. No step is large enough to need mipmaps.
constexpr std::array sides{14, 20, 30, 44, 62, 91, 126, 168, 254, 339, 510, 722, 1022, 1444, 2046};
constexpr int sideCount = sides.size();
constexpr float unseenStretch = 1.06f;
constexpr int settlingFrames = 10;
constexpr int stepsBlurredInMotion = 2;

int stepFor(float longerSide) {
    // A side of 96 divides to 90.6 and gets 91, stretched slightly; 100 gives 94.3 and gets 126.
    // Leaving the last entry out of the search makes larger sides use 2046.
    const auto fitting = std::lower_bound(sides.begin(), sides.end() - 1, longerSide / unseenStretch);
    return static_cast<int>(fitting - sides.begin());
}

} // namespace

void ArtCache::beginFrame(bool inMotion) {
    // A wish not renewed in the frame just ended is dropped, so its wait starts over.
    std::erase_if(wishes_, [this](const auto& wish) { return wish.second.lastFrame < frame_; });
    ++frame_;
    inMotion_ = inMotion;
    atlas_.beginFrame();
}

bool ArtCache::hasSettled(Atlas::Key key) {
    Wish& wish = wishes_.try_emplace(key, Wish{frame_, frame_}).first->second;
    wish.lastFrame = frame_;
    return frame_ - wish.firstFrame >= settlingFrames;
}

std::optional<PlacedPicture> ArtCache::picture(Picture picture, Vec2 pixels) {
    if (!picture)
        return std::nullopt;
    const PictureSource& source = shared<PictureLibrary>().source(picture.id());
    if (source.svg.empty())
        return std::nullopt;
    const Vec2 shape = source.size / std::max(source.size.x, source.size.y);
    const auto placed = [shape](Slot slot, int step) {
        return PlacedPicture{slot, shape * static_cast<float>(sides[step])};
    };

    // A picture of shape (1, 0.5) covering 100 by 80 pixels needs a longer side of 160, the larger
    // of 100 and 160.
    const int wanted = stepFor(std::max(pixels.x / shape.x, pixels.y / shape.y));
    if (const std::optional<Slot> slot = atlas_.find(source.key + wanted))
        return placed(*slot, wanted);
    if (inMotion_ && !hasSettled(source.key + wanted)) {
        // Larger steps come first because they stay sharp; at most two smaller ones are tried.
        for (int step = wanted + 1; step < sideCount; ++step)
            if (const std::optional<Slot> slot = atlas_.find(source.key + step))
                return placed(*slot, step);
        for (int step = wanted - 1; step >= std::max(wanted - stepsBlurredInMotion, 0); --step)
            if (const std::optional<Slot> slot = atlas_.find(source.key + step))
                return placed(*slot, step);
    }
    return placed(atlas_.add(source.key + wanted, source.rasterise(sides[wanted])), wanted);
}

Slot ArtCache::glyph(Font& font, const Font::Glyph& glyph) {
    // The keys of pictures are hashes, which stay clear of such small numbers.
    const std::optional<Slot> slot = atlas_.find(glyph.index);
    return slot ? *slot : atlas_.add(glyph.index, glyph_field::make(font, glyph));
}

} // namespace thistlecap
