/*
 * Holds just the player's number and keeps the formation itself in the store, so `chosen` reads it
 * afresh on each call.
 */
#include "soccer/core/match/formation_choice.h"

#include "engine/store/store.h"
#include "soccer/core/formations.h"
#include "soccer/core/keys.h"

namespace thistlecap::soccer {

void IngameFormation::open(int player) {
    player_ = player;
    object().show();
    changed();
}

int IngameFormation::chosen() const {
    return storedId(keys::formationOf(player_), FormationManager::formations);
}

void IngameFormation::saveNewFormationSetting(int formation) {
    // Stored before the signal, so that listeners who call `chosen` get the new formation.
    store().set(keys::formationOf(player_), formation);
    changed();
}

} // namespace thistlecap::soccer
