#pragma once

#include "engine/render/drawable.h"

namespace thistlecap::tabletop {

/// What a side is called on its lights and in the result: "P1", "P2", or "CPU" for the computer's.
inline std::string sideName(int player, bool computer) {
    return computer ? "CPU" : "P" + std::to_string(player);
}
/// Player 1's side and then the other: the computer's, or player 2's.
inline std::vector<std::string> sideNames(bool computer) {
    return {sideName(1, false), sideName(2, computer)};
}

/// A player's name and a row of lights, one for each point to win, on a block of their colour.
class PointLights : public Drawable {
public:
    PointLights(const std::string& name, Tint tint, int points, float width);

    /// Has the first `count` lights on and the rest off, with no fuss.
    void show(int count);
    /// Switches light `index` on, with a burst.
    void light(int index);
    /// Lets each light in turn burst and swell, for a winner.
    Routine celebrate();

    /// How many lights are on.
    int lit() const;
    void draw(Painter& painter) const override;

private:
    Tint tint_;
    Vec2 size_;
    std::vector<Ref<Object>> lights_;
};

} // namespace thistlecap::tabletop
