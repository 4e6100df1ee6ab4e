#pragma once

#include "soccer/core/menus/free_coins.h"
#include "soccer/core/menus/shop.h"
#include "soccer/core/menus/tournament_manager.h"
#include "soccer/modes/menus.h"

// The menu side of the other sets. They store the same keys as Table Soccer, and lead to its scenes.
namespace thistlecap::soccer {

inline constexpr MenuVariant PenaltiMenuGame2 = penaltiMenuGame1;
inline constexpr MenuVariant PenaltiMenuGame3 = penaltiMenuGame1;
inline constexpr MenuVariant MenuControllerS1Quorv1{.modes = MenuControllerS2.modes};

inline constexpr SetupVariant ConfigControllerGame2 = configControllerGame1;
inline constexpr SetupVariant ConfigControllerGame3 = configControllerGame1;
inline constexpr SetupVariant ConfigControllerS3Push{.matchScene = sceneNames::fingerMatch, .secondTeam = 0};
inline constexpr SetupVariant ConfigControllerS1Quorv1{.matchScene = sceneNames::ballChallenge,
                                                       .availableTimes = ConfigControllerS2.availableTimes,
                                                       .secondTeam = 0};

// These keep all their state in the store, so one class serves every set.
using ShopManagerGame2 = ShopManager;
using ShopManagerGame3 = ShopManager;
using ShopControllerGame2 = ShopController;
using ShopControllerGame3 = ShopController;
using ShopItemPropertiesGame2 = ShopItemProperties;
using ShopItemPropertiesGame3 = ShopItemProperties;
using MoneyControllerGame2 = MoneyController;
using MoneyControllerGame3 = MoneyController;
using FreeCoinControllerGame2 = FreeCoinController;
using FreeCoinControllerGame3 = FreeCoinController;
using TournamentManagerGame2 = TournamentManager;
using TournamentManagerGame3 = TournamentManager;

} // namespace thistlecap::soccer
