#pragma once

#include "engine/scene/object.h"

namespace thistlecap::soccer {

/// The discs of one side, and the glides that take them to their places.
/// A gliding disc has its collider off, so that it neither strikes anything nor can be pressed.
class Squad {
public:
    static constexpr float openingSpeed = 1;    ///< Glides in a second, when a match opens...
    static constexpr float regroupSpeed = 0.6f; ///< ...and after a goal.

    Squad() = default;
    /// Gathers the discs with a tag, and numbers and names them from 1.
    Squad(std::string_view tag, std::string_view namePrefix);

    const std::vector<Ref<Object>>& discs() const { return discs_; }
    /// Puts a team's badge on every disc.
    void wear(int team) const;

    /// Glides into a formation; side 2 stands in its mirror image.
    Routine changeFormation(int formation, float speed) const;
    /// Glides the first disc to where its side stands for a penalty that `kicker` takes.
    Routine goToPosition(int kicker) const;

private:
    std::vector<Ref<Object>> discs_;
    int side_ = 1;
};

} // namespace thistlecap::soccer
