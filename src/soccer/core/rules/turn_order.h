#pragma once

#include "engine/core/math.h"
#include "soccer/core/formations.h"

namespace thistlecap::soccer {

/// Who plays after `player`. Among three or four, those with no pieces left are skipped; if that is
/// everybody else, the turn stays where it is.
int playerAfter(int player, int players);

// The spots on the table.
inline constexpr Vec3 ballStartingPosition{0, -0.81f, FormationManager::fixedZ};
inline constexpr Vec3 penaltyKickBallPosition{5, -1, FormationManager::fixedZ};
inline constexpr Vec3 penaltyKickStartPosition{0, -1, FormationManager::fixedZ};
inline constexpr Vec3 penaltyKickGKPosition{13, -1, FormationManager::fixedZ};

/// Where a side stands for a penalty that `kicker` takes. Both kick at the right-hand goal.
constexpr Vec3 penaltyDestination(int side, int kicker) {
    return side == kicker ? penaltyKickStartPosition : penaltyKickGKPosition;
}

} // namespace thistlecap::soccer
