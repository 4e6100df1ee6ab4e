#include "engine/render/backend/damage.h"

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

gl::Region Damage::settle() {
    // What keeps its content and its order leaves the picture as it is. Missing a match only costs time.
    constexpr std::ptrdiff_t farthestMatch = 256;
    gl::Region damage;
    auto old = kept_.begin();
    const auto dropUpTo = [&](auto end) {
        for (; old != end; ++old)
            damage = damage.joined(old->area);
    };
    for (const Mark& mark : next_) {
        const auto limit = old + std::min(kept_.end() - old, farthestMatch);
        if (const auto match = std::find(old, limit, mark); match != limit) {
            dropUpTo(match);
            ++old;
        } else {
            damage = damage.joined(mark.area);
        }
    }
    dropUpTo(kept_.end());
    kept_.swap(next_);
    next_.clear();
    return damage;
}

} // namespace thistlecap
