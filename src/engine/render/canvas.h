#pragma once

#include "engine/scene/component.h"

namespace thistlecap {

/// Makes a root object, and all below it, lie on the screen in stage units.
class Canvas : public Component {
public:
    explicit Canvas(int order = 0) : order(order) {}

    /// Higher orders lie on top. Those below 0 lie behind what the cameras see.
    int order;
};

} // namespace thistlecap
