#include "engine/render/backend/damage.h"

#include <algorithm>

namespace thistlecap {

gl::Region Footprint::on(gl::Size screen) const {
    constexpr float margin = 1; // In pixels, for the driver's rounding.
    if (reachesBehindEye_)
        return {{0, 0}, screen};
    const Vec2 size(screen);
    const gl::Size low(glm::clamp((low_ + 1.f) / 2.f * size - margin, Vec2(0), size));
    const gl::Size high(glm::clamp((high_ + 1.f) / 2.f * size + margin + 1.f, Vec2(0), size));
    return {low, high - low};
}

namespace {

constexpr std::size_t mostRegions = 4;
// What a region of its own costs in calls, as pixels of the world drawn again. Regions closer than the
// gap are joined, since drawing one may touch the pixels next to it.
constexpr long pixelsForARegion = 100'000;
constexpr int leastGap = 4;

long pixelsIn(gl::Region region) {
    return static_cast<long>(region.size.x) * region.size.y;
}

/// Each area joins the region that it grows least, unless one of its own is cheaper and allowed.
std::vector<gl::Region> gather(const std::vector<gl::Region>& areas) {
    std::vector<gl::Region> regions;
    for (const gl::Region area : areas) {
        const auto growth = [area](gl::Region region) {
            return pixelsIn(region.joined(area)) - pixelsIn(region);
        };
        const auto best = std::min_element(regions.begin(), regions.end(),
                                           [&](gl::Region a, gl::Region b) { return growth(a) < growth(b); });
        if (best != regions.end() &&
            (regions.size() == mostRegions || growth(*best) <= pixelsIn(area) + pixelsForARegion))
            *best = best->joined(area);
        else
            regions.push_back(area);
    }
    // The order of the areas may have kept apart what is cheaper together, or brought them close.
    const auto belongTogether = [](gl::Region a, gl::Region b) {
        return a.grown(leastGap).overlaps(b) ||
               pixelsIn(a.joined(b)) <= pixelsIn(a) + pixelsIn(b) + pixelsForARegion;
    };
    for (std::size_t i = 0; i < regions.size(); ++i)
        for (std::size_t j = i + 1; j < regions.size(); ++j)
            if (belongTogether(regions[i], regions[j])) {
                regions[i] = regions[i].joined(regions[j]);
                regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(j));
                j = i;
            }
    return regions;
}

} // namespace

std::vector<gl::Region> Damage::settle() {
    // What keeps its content and its order leaves the picture as it is. Missing a match only costs time.
    constexpr std::ptrdiff_t farthestMatch = 256;
    std::vector<gl::Region> changed;
    const auto change = [&](gl::Region area) {
        if (!area.empty())
            changed.push_back(area);
    };
    auto old = kept_.begin();
    const auto dropUpTo = [&](auto end) {
        for (; old != end; ++old)
            change(old->area);
    };
    for (const Mark& mark : next_) {
        const auto limit = old + std::min(kept_.end() - old, farthestMatch);
        if (const auto match = std::find(old, limit, mark); match != limit) {
            dropUpTo(match);
            ++old;
        } else {
            change(mark.area);
        }
    }
    dropUpTo(kept_.end());
    kept_.swap(next_);
    next_.clear();
    return gather(changed);
}

} // namespace thistlecap
