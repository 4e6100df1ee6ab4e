#pragma once

#include "engine/physics/body_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/line.h"

namespace thistlecap::push_bomb {

/// A spring launcher's ball: pushes the bomb, paints it and bursts; or bursts by itself after three seconds.
class asilkarakterYay : public Component {
public:
    /// A bot's ball is black, with a skull.
    asilkarakterYay(int player, bool botLook);

    /// Launches it, straight away from its player's home point.
    void addforcebutton(Vec2 homePoint);

private:
    void onContactEnter(const Contact& contact) override;
    void burst();

    int player_;
    Body2D& body_;
    Collider2D& collider_;
    Object& look_;
    Trail& trail_;
};

} // namespace thistlecap::push_bomb
