#pragma once

#include "engine/scene/object.h"

namespace thistlecap::pong {

/// Effect time: shows the pickups in turn: shrink, fire, fire, grow.
class efektime : public Component {
public:
    efektime(Object& fire, Object& grow, Object& shrink) : order_{&shrink, &fire, &fire, &grow} {}

private:
    void onStart() override { run(cycle()); }
    Routine cycle();

    std::vector<Object*> order_;
};

} // namespace thistlecap::pong
