#pragma once

#include "engine/scene/object.h"

namespace thistlecap::chess {

/// Plays the chess waltz in place of the theme, for as long as music is switched on.
class cheesmusic : public Component {
public:
    cheesmusic();

private:
    void onFrame() override;
    void onDestroy() override;

    Object& music_;
};

} // namespace thistlecap::chess
