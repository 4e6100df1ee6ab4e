/*
 * Turns a team id into its picture path, its name and a painted badge. Both lookups go through
 * `known`, so picture and name always fall back to the same team.
 */
#include "soccer/core/look/badges.h"

#include "soccer/core/teams.h"
#include "ui/paint.h"

#include <fmt/core.h>

namespace thistlecap::soccer {
namespace {

// The place in this list is the team id, which also numbers the badge pictures, so the two must
// keep the same order.
constexpr std::array<std::string_view, TeamsManager::teams> names{
    "Ember Foxes", "Old Anchors",  "Blue Whales",  "Night Owls",    "Thunderbolts",  "Moss Turtles",
    "Honey Bees",  "High Crowns",  "Red Rockets",  "Lucky Clovers", "Sunbeams",      "Jolly Frogs",
    "Snowflakes",  "Alley Cats",   "Wild Bulls",   "Stone Towers",  "Prickly Cacti", "Moon Rovers",
    "Reef Sharks", "Cherry Twins", "Ice Penguins", "Toadstools",    "Snowy Peaks",   "Merry Ghosts",
    "Bonfires",    "Tough Acorns", "Rock Crabs",   "Diamonds",      "Swift Comets",  "Lazy Pandas",
    "Inky Eights", "Thistles",
};

int known(int team) {
    return team >= 0 && team < TeamsManager::teams ? team : 0;
}

} // namespace

Picture badgeOf(int team) {
    // Two digits, padded with a zero: team 7 gives "soccer/badges/07".
    return fmt::format("soccer/badges/{:02}", known(team));
}

std::string_view teamName(int team) {
    return names[known(team)];
}

void paintBadge(Painter& painter, Picture badge, Vec2 centre, float radius) {
    // The coin goes first, since the badge is painted over it, and is slightly smaller so that its
    // face stays inside the badge's edge.
    ui::paintCoin(painter, centre, 0.98f * radius, ui::plum, 0.09f * radius);
    painter.picture(badge, {centre, Vec2(2 * radius)});
}

} // namespace thistlecap::soccer
