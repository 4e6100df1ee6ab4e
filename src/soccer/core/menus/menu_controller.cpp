/*
 * Turns taps into stored match settings and a change of scene. The player buttons store who plays;
 * a mode button then stores the competition and leaves for its scene, so a mode with an empty
 * rival relies on what the store already holds. Bound buttons are kept in one list, through which
 * onFrame switches them off while taps are refused.
 */
#include "soccer/core/menus/menu_controller.h"

#include "engine/platform/services.h"
#include "engine/scene/scenes.h"
#include "engine/store/store.h"
#include "soccer/core/keys.h"

namespace thistlecap::soccer {
namespace {

constexpr float buttonAnimationSpeed = 9;
constexpr int frameRate = 60;

void storeChoice(std::optional<Rival> rival, Competition competition) {
    if (rival)
        store().set(keys::gameMode, static_cast<int>(*rival));
    // Both flags are written on each choice, so that a tournament picked earlier does not linger
    // when a plain match is chosen.
    store().set(keys::isTournament, competition == Competition::Tournament);
    store().set(keys::isPenalty, competition == Competition::Penalties);
}

} // namespace

MenuController::MenuController(const MenuVariant& variant)
    : TapScreen(buttonAnimationSpeed), variant_(variant) {}

void MenuController::playerSecme(int players) {
    const PlayerChoice& choice = variant_.players.at(players - 1);
    playTap();
    storeChoice(choice.rival, Competition::Match);
    if (choice.countKey)
        store().set(choice.countKey, players);
}

void MenuController::bindMode(Button& button, int mode) {
    buttons_.emplace_back(button);
    bindWithFeedback(button, [this, choice = variant_.modes.at(mode - 1)] {
        storeChoice(choice.rival, choice.competition);
        leaveFor(choice.scene, tapLock);
    });
}

void MenuController::bindLink(Button& button, const char* sceneName) {
    bindDelayed(button, [sceneName] { scenes().load(sceneName); });
}

void MenuController::bindQuit(Button& button) {
    bindDelayed(button, [] { services().quit(); });
}

void MenuController::bindPassive(Button& button) {
    // The empty action still comes with the lock, so the other buttons pause after this tap too.
    bindDelayed(button, [] {});
}

void MenuController::bindDelayed(Button& button, Action action) {
    buttons_.emplace_back(button);
    bindWithFeedback(button, [this, action = std::move(action)] { lockThen(tapLock, action); });
}

void MenuController::onCreate() {
    services().setFrameRate(frameRate);
}

void MenuController::onStart() {
    // There is nothing to run: the call is for the lock over the menu's first second.
    lockThen(tapLock, [] {});
}

void MenuController::onFrame() {
    // The lock is long enough to notice, so the buttons should not even give under a finger.
    for (const Ref<Button>& button : buttons_)
        if (button)
            button->interactable = canTap();
}

} // namespace thistlecap::soccer
