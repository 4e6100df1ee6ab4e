#pragma once

#include "board/mancala/stone.h"
#include "engine/render/label.h"
#include "engine/scene/object.h"

namespace thistlecap::mancala {

/// A pit or a store, with its stones.
class Slot : public Component {
public:
    Slot(int number, Label& hudText);

    const int number;

    int stones() const { return static_cast<int>(stones_.size()); }

    /// Lets a stone fall into it.
    void PlaceStone(Stone& stone);

    /// Empties it. The stones are out of sight until they are placed again.
    std::vector<Ref<Stone>> takeStones();

    void ShakeStones();

    /// Shows or hides the outlines of its stones.
    void outline(bool show, bool canSelect = true);

    /// Switches the light on its rim.
    void light(bool on) { rim_.setShown(on); }

private:
    /// The lowest of a few random spots over the bowl at which a stone would touch no other.
    Vec3 freeSpot() const;
    void showCount();

    Label& hudText_;
    Object& rim_;
    std::vector<Ref<Stone>> stones_;
};

} // namespace thistlecap::mancala
