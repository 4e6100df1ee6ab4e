/*
 * Buys teams, formations and coins through the shop's screens and its item lists, and checks the
 * balance against what is then owned. Ownership shows in the shop as a label and in the setup
 * screen as a missing lock.
 */
#include "menus_fixture.h"
#include "soccer/core/formations.h"
#include "soccer/core/menus/goods.h"
#include "soccer/core/teams.h"

namespace thistlecap::soccer {
namespace {

using SoccerShop = MenusTest;

TEST_F(SoccerShop, APurchaseIsPaidOnceAndOpensTheLock) {
    store().set("PlayerMoney", 250);
    game.load("ShopFormation-kx");
    // The second tap must not pay again: 250 goes down to 150, not to 50.
    tap("1-3-1", 2);
    EXPECT_EQ(stored("PlayerMoney"), 150);
    game.wait(2);
    EXPECT_TRUE(game.shows("Owned") && game.shows("150"));
    EXPECT_FALSE(game.canPress("1-3-1"));

    game.load("Config-kx");
    tap("p1-FBR");
    EXPECT_FALSE(game.sees("p1FormationLock"));
    // The next formation was not bought, which shows that the purchase opened one lock and not the
    // others.
    tap("p1-FBR");
    EXPECT_TRUE(game.sees("p1FormationLock"));
}

TEST_F(SoccerShop, TheExactPriceIsEnoughAndOneCoinLessIsNot) {
    game.load("ShopFormation-kx");
    // Set after the load, so the purchase has to go by the balance at the time of the tap.
    store().set("PlayerMoney", 199);
    tap("1-4-0");
    EXPECT_FALSE(ownsFormation(3));
    EXPECT_TRUE(game.sounds().empty());

    store().set("PlayerMoney", 200);
    tap("1-4-0");
    EXPECT_TRUE(ownsFormation(3));
    EXPECT_EQ(stored("PlayerMoney"), 0);
}

TEST_F(SoccerShop, EverythingThatIsLockedCanBeBought) {
    store().set("PlayerMoney", 100'000);
    for (const auto& shelf : {teamsForSale(), formationsForSale()}) {
        for (const ShopItemProperties& item : shelf) {
            EXPECT_GT(item.itemPrice, 0);
            // Buying fails for goods already owned, so an index listed twice shows up here.
            EXPECT_TRUE(item.buy()) << "index " << item.itemIndex << " is used twice";
        }
    }
    // Covers every index, including those that are not for sale and must be owned from the start.
    for (int team = 0; team < TeamsManager::teams; ++team)
        EXPECT_TRUE(ownsTeam(team)) << team;
    for (int formation = 0; formation < FormationManager::formations; ++formation)
        EXPECT_TRUE(ownsFormation(formation)) << formation;
}

TEST_F(SoccerShop, PacksAddUpAndTheReloadDoesNotSwallowTheWayBack) {
    game.load("BuyCoinPack-kx");
    // Back is tapped 0.35 seconds after the last pack, close enough to meet the reload that a
    // purchase brings.
    for (const char* button : {"coinPack_1", "coinPack_2", "coinPack_3", "Btn-Back"})
        tap(button);
    EXPECT_TRUE(game.shows("3200"));
    EXPECT_TRUE(game.waitForScene("Menu-kx", 1));
}

} // namespace
} // namespace thistlecap::soccer
