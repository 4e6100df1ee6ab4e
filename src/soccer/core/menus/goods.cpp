/*
 * Lists the teams and formations that start out locked, with their prices, and records purchases
 * in the store. An item holds no purchase state of its own: bought, affordable and buy look in the
 * store each time, so a list stays usable after something in it is bought.
 */
#include "soccer/core/menus/goods.h"

#include "engine/store/store.h"
#include "soccer/core/formations.h"
#include "soccer/core/keys.h"
#include "soccer/core/teams.h"

#include <algorithm>

namespace thistlecap::soccer {
namespace {

/// The formations take the item indices below this.
constexpr int firstTeamIndex = 100;

/// A team costs by what it brings, and power wins more matches than time or aim does.
int priceOf(TeamSettings team) {
    // Power 6, time 5 and aim 5 make 22 points, 7 above the free 15, so the price is 350. A team
    // needs more than 15 points to cost anything.
    constexpr int coinsPerPoint = 50;
    constexpr int freePoints = 15;
    const int points = static_cast<int>(2 * team.power + team.time + team.aim);
    return coinsPerPoint * (points - freePoints);
}

bool isSet(const std::string& key) {
    return store().getInt(key) == 1;
}

} // namespace

bool ShopItemProperties::bought() const {
    return isSet(keys::shopItem(itemIndex));
}

bool ShopItemProperties::affordable() const {
    return availableMoney() >= itemPrice;
}

bool ShopItemProperties::buy() const {
    if (bought() || !affordable())
        return false;
    store().add(keys::playerMoney, -itemPrice);
    store().set(keys::shopItem(itemIndex), 1);
    // The item key above answers bought, while this one answers ownsTeam or ownsFormation, so both
    // must be written for them to agree.
    store().set(kind == Kind::Team ? keys::shopTeam(id) : keys::shopFormation(id), 1);
    return true;
}

std::vector<ShopItemProperties> teamsForSale() {
    std::vector<ShopItemProperties> items;
    for (int id = 0; id < TeamsManager::teams; ++id)
        if (const TeamSettings team = TeamsManager::getTeamSettings(id); !team.unlocked)
            items.push_back({ShopItemProperties::Kind::Team, id, firstTeamIndex + id, priceOf(team)});
    // Stable, so teams of equal price stay in order of id.
    std::ranges::stable_sort(items, {}, &ShopItemProperties::itemPrice);
    return items;
}

// A formation's id doubles as its item index, so the ids must stay below firstTeamIndex, where
// team 0 begins.
std::vector<ShopItemProperties> formationsForSale() {
    std::vector<ShopItemProperties> items;
    for (int id = 0; id < FormationManager::formations; ++id)
        if (const FormationInfo formation = FormationManager::getFormationInfo(id); !formation.unlocked)
            items.push_back({ShopItemProperties::Kind::Formation, id, id, formation.price});
    return items;
}

bool ownsTeam(int team) {
    return TeamsManager::getTeamSettings(team).unlocked || isSet(keys::shopTeam(team));
}

bool ownsFormation(int formation) {
    return FormationManager::getFormationInfo(formation).unlocked || isSet(keys::shopFormation(formation));
}

int availableMoney() {
    return store().getInt(keys::playerMoney);
}

} // namespace thistlecap::soccer
