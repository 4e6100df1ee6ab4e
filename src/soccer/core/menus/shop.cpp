/*
 * Gives the shop's buttons their actions: opening a shelf, buying an item, taking a coin pack and
 * going back. Purchases and packs change the stored state first, then play their effects and ask
 * for a delayed reload of the screen.
 */
#include "soccer/core/menus/shop.h"

#include "engine/store/store.h"
#include "soccer/core/keys.h"
#include "soccer/core/scene_names.h"
#include "ui/effects.h"

namespace thistlecap::soccer {
namespace {

constexpr float buttonAnimationSpeed = 9;
constexpr float shelfDelay = 0.5f;
constexpr float backDelay = 1;
constexpr float reloadDelay = 1.5f;
constexpr float burstRadius = 260;

} // namespace

ShopManager::ShopManager() : TapScreen(buttonAnimationSpeed, sceneNames::menu) {}

void ShopManager::bindShelf(Button& button, const char* sceneName) {
    // The pointer is kept until the tap, and the text is not copied, so `sceneName` must be a
    // string that lasts, such as a scene name constant.
    bindWithFeedback(button, [this, sceneName] { leaveFor(sceneName, shelfDelay); });
}

void ShopManager::bindBack(Button& button) {
    bindWithFeedback(button, [this] { leaveFor(sceneNames::menu, backDelay); });
}

ShopController::ShopController() : TapScreen(buttonAnimationSpeed, sceneNames::shop) {}

void ShopController::bindItem(Button& button, ShopItemProperties item) {
    bind(button, [this, &button, item] {
        // Buying comes first because it can fail, and then the tap must do nothing: no sound, no
        // burst and no reload.
        if (!item.buy())
            return;
        animateButton(button.object());
        playSfx(coinsCheckout);
        ui::burst(button.object().position(), ui::yellow.top, burstRadius);
        // Must follow the purchase, since the cards' listeners ask their items whether they are
        // bought. It updates the shelf at once, ahead of the reload.
        changed();
        reloadAfter(reloadDelay);
    });
}

void ShopController::bindBack(Button& button) {
    bind(button, [this, &button] {
        animateButton(button.object());
        leaveFor(sceneNames::shop, backDelay);
    });
}

MoneyController::MoneyController() : TapScreen(buttonAnimationSpeed) {}

void MoneyController::bindPack(Button& button, int coins) {
    bind(button, [this, &button, coins] {
        // No `changed` is needed here, as the purse reads the balance on its own.
        store().add(keys::playerMoney, coins);
        animateButton(button.object());
        playSfx(coinsCheckout);
        ui::burst(button.object().position(), ui::yellow.top, burstRadius);
        reloadAfter(reloadDelay);
    });
}

void MoneyController::bindBack(Button& button) {
    bindWithFeedback(button, [this] { leaveFor(sceneNames::menu, backDelay); });
}

} // namespace thistlecap::soccer
