#pragma once

#include "engine/scene/scene.h"

namespace thistlecap::push_bomb {

// A unit of the world is a hundred of the stage, and the round arena lies about the origin.
inline constexpr float arenaRadius = 4.6f;
inline constexpr float zoneRadius = 2.3f;
inline constexpr float bombRadius = 0.62f;
inline constexpr float ballRadius = 0.24f;

inline constexpr const char* borderTag = "Border";
inline constexpr const char* bombTag = "tops";

/// Where on the rim a player's launcher stands. They are evenly spaced, so that none has an edge.
float bearingOf(int player, int launchers);

/// Adds the table, the wall round the arena, and the lamps in that wall.
void addArena(Scene& scene, int launchers);

/// Contact pad: a lamp that pulses when a ball touches it.
class karakterdeydi : public Component {
public:
    explicit karakterdeydi(Object& gorunus) : gorunus_(gorunus) {}

private:
    void onTriggerEnter(const Contact& contact) override;

    Object& gorunus_;
};

} // namespace thistlecap::push_bomb
