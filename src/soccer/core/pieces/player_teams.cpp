/*
 * Builds and dresses the squads of player 1 and player 2, then starts the glides that take them to
 * their places. The opening and every regroup go through lineUp(), and differ only in speed.
 */
#include "soccer/core/pieces/player_teams.h"

#include "engine/core/random.h"
#include "soccer/core/formations.h"
#include "soccer/core/keys.h"
#include "soccer/core/tags.h"
#include "soccer/core/teams.h"

namespace thistlecap::soccer {

void PlayerAI::onStart() {
    playerTeam = Squad(tags::player1, "PlayerUnit-");
    playerTeam.wear(wornTeam(1, false));
    player2Team = Squad(tags::player2, "Player2Unit-");
    player2Team.wear(wornTeam(2, false));
    lineUp(Squad::openingSpeed);
}

void PlayerAI::lineUp(float speed) {
    if (manager_->fixture.isPenaltyKick) {
        // Both squads get the same round, and each works out its own place from its side. An empty
        // squad moves nothing.
        run(playerTeam.goToPosition(manager_->state().round));
        run(player2Team.goToPosition(manager_->state().round));
    } else {
        run(playerTeam.changeFormation(formationOf(1), speed));
        run(player2Team.changeFormation(formationOf(2), speed));
    }
}

int PlayerAI::formationOf(int player) const {
    // The main match draws a formation at each call, so a team may line up differently after every
    // goal.
    return manager_->fixture.mainMatch ? rng().below(FormationManager::formations)
                                       : storedId(keys::formationOf(player), FormationManager::formations);
}

} // namespace thistlecap::soccer
