/*
 * Draws one index into the games at the start and keeps it, so that the picture, the name and the
 * scene that the button loads belong to the same game.
 */
#include "shell/pickers/suggestion.h"

#include "engine/core/random.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scenes.h"

namespace thistlecap::shell {

void RandomOyunOneri::onStart() {
    randomhafiza_ = rng().below(static_cast<int>(games_.size()));
    oyununasilLogosu_.picture = games_[randomhafiza_].tile;
    oyununasilismi_.text = games_[randomhafiza_].name;
}

void RandomOyunOneri::oyunagitbutton() {
    gameTime().scale = 1;
    scenes().load(games_[randomhafiza_].entryScene());
}

} // namespace thistlecap::shell
