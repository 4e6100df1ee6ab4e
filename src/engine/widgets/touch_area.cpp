#include "engine/widgets/touch_area.h"

#include "engine/core/shared.h"

namespace thistlecap {
namespace {

struct ActiveAreas {
    std::vector<TouchArea*> list;
};

} // namespace

bool TouchShape::contains(Vec2 point, float growth) const {
    if (bounds.size.x <= 0 || bounds.size.y <= 0)
        return false; // An empty shape holds no point, not even its centre.
    if (round)
        return distance(point, bounds.centre) <= growth * bounds.size.x / 2;
    // By the short side, so that a long bar does not reach far past its ends.
    return bounds.grown((growth - 1) * std::min(bounds.size.x, bounds.size.y) / 2).contains(point);
}

const std::vector<TouchArea*>& TouchArea::all() {
    return shared<ActiveAreas>().list;
}

void TouchArea::onEnable() {
    shared<ActiveAreas>().list.push_back(this);
}

void TouchArea::onDisable() {
    std::erase(shared<ActiveAreas>().list, this);
}

} // namespace thistlecap
