/*
 * Stores the chosen player count in shared state before starting the fade, since the board scene
 * reads it while being built, and switches the listener's volume between 0 and 1.
 */
#include "board/snakes/menu.h"

#include "engine/audio/listener.h"
#include "engine/core/shared.h"
#include "engine/input/input.h"
#include "engine/platform/services.h"

namespace thistlecap::snakes {

void MainMenuScript::play(int players) {
    shared<Choice>().howManyPlayers = players;
    fade_.FadeToLevel(playScene);
}

void MainMenuScript::Sound_UI() {
    listener().volume = listener().volume > 0 ? 0 : 1;
}

void MainMenuScript::QuitMethod() {
    services().quit();
}

void MainMenuScript::onFrame() {
    if (input().keyPressed(Key::Escape))
        QuitMethod();
}

} // namespace thistlecap::snakes
