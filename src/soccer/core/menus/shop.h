#pragma once

#include "soccer/core/menus/goods.h"
#include "soccer/core/menus/tap_screen.h"

// The three screens on which coins are spent and got.
namespace thistlecap::soccer {

/// The shop's hub, which leads to its two shelves.
class ShopManager : public TapScreen {
public:
    ShopManager();

    /// Makes a button lead to an item screen.
    void bindShelf(Button& button, const char* sceneName);
    /// Makes a button lead to the menu.
    void bindBack(Button& button);
};

/// An item screen, where teams or formations are bought.
class ShopController : public TapScreen {
public:
    ShopController();

    /// Fires when the screen opens, and after each purchase.
    Signal<> changed;

    /// Makes a button buy an item. A tap on one that is too dear is ignored.
    void bindItem(Button& button, ShopItemProperties item);
    /// Makes a button lead to the hub.
    void bindBack(Button& button);

private:
    void onCreate() override { changed(); }
};

/// The screen of coin packs, which cost nothing.
class MoneyController : public TapScreen {
public:
    MoneyController();

    /// Makes a button add coins.
    void bindPack(Button& button, int coins);
    /// Makes a button lead to the menu.
    void bindBack(Button& button);
};

using ShopManagerGame1 = ShopManager;
using ShopControllerGame1 = ShopController;
using MoneyControllerGame1 = MoneyController;

} // namespace thistlecap::soccer
