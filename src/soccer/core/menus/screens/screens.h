#pragma once

#include "soccer/core/menus/config_controller.h"
#include "soccer/core/menus/menu_controller.h"
#include "ui/game_menu.h"

// The builders of the screens that come before and between matches.
namespace thistlecap::soccer {

/// Table Soccer's menu.
void buildMenu(Scene& scene, const MenuVariant& variant = menuController);
/// Adds what every soccer menu has: the purse, the free coins, and a row with shop, coins and quit.
void addShopRow(ui::GameMenu& menu, MenuController& controller);

/// The setup screen. Returns its controller.
ConfigController& buildSetup(Scene& scene, const SetupVariant& variant = configController);
/// The tournament's bracket.
void buildTournament(Scene& scene);

/// The shop's hub.
void buildShop(Scene& scene);
/// The shelf of teams.
void buildTeamShop(Scene& scene);
/// The shelf of formations.
void buildFormationShop(Scene& scene);
/// The coin packs.
void buildCoinPacks(Scene& scene);

} // namespace thistlecap::soccer
