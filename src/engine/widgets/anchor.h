#pragma once

#include "engine/scene/object.h"

namespace thistlecap {

/// Pins its object to a place on the real screen, whatever shape that has: `add<Anchor>(Anchor::topLeft,
/// Vec2(90, -90))`. The parent should be a canvas, or lie at its centre. The object may still be moved or
/// tweened.
class Anchor : public Component {
public:
    static constexpr Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
    static constexpr Vec2 left{0, 0.5f}, centre{0.5f, 0.5f}, right{1, 0.5f};
    static constexpr Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};

    explicit Anchor(Vec2 fraction, Vec2 offset = Vec2(0));

    Vec2 fraction; ///< From (0, 0) at the bottom left of the screen to (1, 1) at the top right.
    Vec2 offset;   ///< In stage units.

private:
    void onEnable() override { follow(); }
    void onLateFrame() override { follow(); }
    void follow();

    Vec2 pinnedAt_;
};

} // namespace thistlecap
