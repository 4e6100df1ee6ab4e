#pragma once

#include <vector>

// What the shop sells, and what the player has of it.
namespace thistlecap::soccer {

/// A locked team or formation that is for sale.
struct ShopItemProperties {
    enum class Kind { Team, Formation };

    Kind kind;
    int id;        ///< Of the team or the formation.
    int itemIndex; ///< Names the stored purchase, so no two items share one.
    int itemPrice;

    bool bought() const;
    /// Whether the player's coins cover it.
    bool affordable() const;
    /// Pays for it and unlocks it. False, and nothing changes, if it is too dear or already bought.
    bool buy() const;
};

using ShopItemPropertiesGame1 = ShopItemProperties;

/// Every locked team, the cheapest first.
std::vector<ShopItemProperties> teamsForSale();
/// Every locked formation.
std::vector<ShopItemProperties> formationsForSale();

/// Whether a team is free or has been bought.
bool ownsTeam(int team);
/// Whether a formation is free or has been bought.
bool ownsFormation(int formation);

/// The player's coins.
int availableMoney();

} // namespace thistlecap::soccer
