#pragma once

#include "engine/audio/clip.h"
#include "engine/render/sprite.h"
#include "soccer/core/look/disc_face.h"

namespace thistlecap::soccer {

/// A piece of Finger Knockout. Once it is off the ice it is counted, drifts for a while, and bursts.
class enemymant : public Component {
public:
    explicit enemymant(int players) : players_(players), face_(*object().getInChildren<DiscFace>()) {}

    bool olmekapa = false; ///< It can no longer be knocked out.
    bool obeysSfx = true;  ///< If false, it splashes and bursts even while sound effects are off.
    Ref<Sprite> tac;       ///< The crown of a lone player's piece, which turns into a skull.

    DiscFace& face() const { return face_; }

private:
    void onTriggerEnter(const Contact& contact) override;
    void onContactEnter(const Contact& contact) override;
    void play(const Clip& clip) const;
    void count();
    Routine silmes();

    int players_;
    DiscFace& face_;
};

} // namespace thistlecap::soccer
