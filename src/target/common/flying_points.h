#pragma once

#include "engine/scene/object.h"
#include "ui/theme.h"

namespace thistlecap::target {

/// Points animation: carries its object to a place on the stage in 2 s, and then destroys it.
class puanani : public Component {
public:
    explicit puanani(Vec2 des) : start_(object().position()), des_(des) {}

private:
    void onFrame() override;

    Vec2 start_;
    Vec2 des_;
    float fraction_ = 0;
};

/// Sends a medal that shows some points from a piece on the table to a score text.
void flyPoints(int points, Tint tint, const Object& from, Object& scoreText);

} // namespace thistlecap::target
