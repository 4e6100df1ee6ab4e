#pragma once

#include "engine/scene/object.h"

namespace thistlecap::soccer {

/// A trigger that stands in play during one side's turn, until a disc of that side enters it.
class TurnBarrier : public Component {
public:
    static constexpr float inPlay = -1.6f; ///< Its depth while it stands...
    static constexpr float outOfPlay = 10; ///< ...and while it waits behind the table.

    explicit TurnBarrier(int side) : side_(side) {}

    void onFrame() override;
    void onTriggerEnter(const Contact& contact) override;

private:
    int side_;
    bool entered_ = false;
};

/// The barrier of player 2's turns.
struct playertoog : TurnBarrier {
    playertoog() : TurnBarrier(2) {}
};

/// The barrier of player 1's turns.
struct playertoog2 : TurnBarrier {
    playertoog2() : TurnBarrier(1) {}
};

} // namespace thistlecap::soccer
