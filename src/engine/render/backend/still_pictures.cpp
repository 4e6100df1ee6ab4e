#include "engine/render/backend/still_pictures.h"

#include <string>

namespace thistlecap {
namespace {

constexpr int largestSide = 4096;
constexpr long framesKeptUnseen = 120;
// A camera that glides to rest changes a still's size in steps of a pixel, often a few frames apart;
// painting at each step would cost a whole frame's drawing every time.
constexpr int framesToRest = 8;

} // namespace

void StillPictures::beginFrame(Vec2 stageSize) {
    ++frame_;
    if (std::exchange(stageSize_, stageSize) != stageSize)
        for (auto& [identity, entry] : entries_)
            entry.version = -1;
    std::erase_if(entries_, [this](const auto& entry) {
        const bool gone = frame_ - entry.second.lastUsed > framesKeptUnseen;
        if (gone && entry.second.key != 0)
            atlas_.forget(entry.second.key);
        return gone;
    });
}

bool StillPictures::needsPainting(const Still& still, Vec2 pixelsPerUnit) {
    Entry& entry = entries_[still.identity()];
    entry.lastUsed = frame_;
    if (!(pixelsPerUnit.x > 0 && pixelsPerUnit.y > 0))
        return false;
    if (entry.version != still.version())
        return true;
    if (entry.key == 0) // It holds nothing.
        return false;
    if (!atlas_.find(entry.key))
        return true;
    // While its size on the screen keeps changing, the last picture is stretched to it.
    // The slack keeps a rounding error from growing the picture by a pixel.
    const Vec2 wanted = glm::ceil(entry.area.size * pixelsPerUnit - 0.01f);
    entry.restingFrames = std::exchange(entry.lastWanted, wanted) == wanted ? entry.restingFrames + 1 : 0;
    return entry.restingFrames >= framesToRest &&
           gl::Size(glm::min(Vec2(largestSide), wanted)) != entry.pixels;
}

std::optional<StillPictures::Target> StillPictures::prepare(const Still& still, Vec2 pixelsPerUnit,
                                                            Rect area) {
    Entry& entry = entries_[still.identity()];
    if (entry.key != 0)
        atlas_.forget(std::exchange(entry.key, 0));
    entry.version = still.version();
    const Vec2 wanted = glm::ceil(area.size * pixelsPerUnit);
    entry.lastWanted = wanted;
    if (!(wanted.x >= 1 && wanted.y >= 1))
        return std::nullopt;
    // A larger picture than a texture takes is painted more coarsely.
    const gl::Size pixels(glm::min(Vec2(largestSide), wanted));
    const Vec2 scale =
        glm::any(glm::lessThan(Vec2(pixels), wanted)) ? Vec2(pixels) / area.size : pixelsPerUnit;
    entry.pixels = pixels;
    entry.area = {area.min() + Vec2(pixels) / scale / 2.f, Vec2(pixels) / scale};

    // The keys of pictures are hashes of their names, and these of a name of their own.
    entry.key = std::hash<std::string>()("still " + std::to_string(still.identity()) + " " +
                                         std::to_string(still.version()) + " " + std::to_string(pixels.x) +
                                         "x" + std::to_string(pixels.y));
    const Slot slot = atlas_.reserve(entry.key, pixels + 2);
    glBindFramebuffer(GL_FRAMEBUFFER, painting_);
    glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, slot.texture, 0,
                              static_cast<int>(slot.layer));
    const gl::Size layer = slot.layerSize();
    const gl::Region region{slot.pixelCorner(), pixels + 2};
    gl::Region{{0, 0}, layer}.setViewport();
    region.setScissor();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);

    // Units go to texels of the layer, past the border, and those to clip space.
    const Vec2 toClip = 2.f * scale / Vec2(layer);
    const Vec2 offset = 2.f * (Vec2(region.corner) + 1.f - area.min() * scale) / Vec2(layer) - 1.f;
    Mat4 matrix(1);
    matrix[0][0] = toClip.x;
    matrix[1][1] = toClip.y;
    matrix[2][2] = 0;
    matrix[3] = Vec4(offset, 0, 1);
    return Target{layer, region, matrix};
}

void StillPictures::endPainting() {
    glBindFramebuffer(GL_FRAMEBUFFER, painting_);
    glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, 0, 0, 0);
}

std::optional<StillPictures::Painted> StillPictures::find(std::uint64_t identity) {
    const auto found = entries_.find(identity);
    if (found == entries_.end() || found->second.key == 0)
        return std::nullopt;
    const Entry& entry = found->second;
    const std::optional<Slot> slot = atlas_.find(entry.key);
    if (!slot)
        return std::nullopt;
    return Painted{*slot, entry.pixels, entry.area};
}

} // namespace thistlecap
