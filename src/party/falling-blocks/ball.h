#pragma once

#include "engine/render/line.h"
#include "party/falling-blocks/follower.h"

namespace thistlecap::falling_blocks {

class RandomFallTetragon;

/// A player's ball: it wins on the bottom support, and is out if it falls off the tower.
class PlayerGravity : public Component {
public:
    struct Parts {
        RandomFallTetragon& referee;
        CameraPlayerFolewFall& camerasyst;
        Object& VisibleImg;
        Trail& TrailEfekt;
        Object& AfterDeath; ///< The sign over its lane that it is out.
    };

    PlayerGravity(int player, Parts parts) : player(player), parts_(parts) {}

    const int player;

    /// Ends a game for one player whose time is up.
    void timeOut();

private:
    void onContactEnter(const Contact& contact) override;
    void onTriggerEnter(const Contact& contact) override;
    void bump(const Contact& contact);
    void land(Object& support);
    void goOut();
    void explode();
    void holdStill();

    /// The end of the game: `opening`, then the towers crumble, the ball flies off and time stops.
    void beginEnding(Routine opening);
    Routine WinTime(Routine opening);
    Routine celebrate();
    Routine knockOut();

    Parts parts_;
    bool out_ = false;
    bool ending_ = false;
    bool bumping_ = false;
};

} // namespace thistlecap::falling_blocks
