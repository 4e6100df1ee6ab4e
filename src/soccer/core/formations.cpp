/*
 * Looks up formations by number in one constant table. Each lookup checks the number first and has
 * its own fallback, so a bad one never indexes outside the table.
 */
#include "soccer/core/formations.h"

#include <array>

namespace thistlecap::soccer {
namespace {

struct Formation {
    std::string_view name;
    FormationInfo info;
    std::array<Vec2, FormationManager::slots> places;
};

// A row's position is its formation number, so reordering rows changes what a given number means.
constexpr std::array<Formation, FormationManager::formations> table{{
    {"1-2-2", {100, true}, {{{-15, 0}, {-10, 5}, {-10, -5}, {-4.5f, 2}, {-4.5f, -2}}}},
    {"1-3-1", {100, false}, {{{-14, 0}, {-9.5f, 0}, {-7, 3.5f}, {-7, -3.5f}, {-3, 0}}}},
    {"1-2-1-1", {100, false}, {{{-15, 0}, {-11, 3.5f}, {-11, -3.5f}, {-6, 0}, {-3, 0}}}},
    {"1-4-0", {200, false}, {{{-14, 0}, {-11, 5.5f}, {-11, 2}, {-11, -2}, {-11, -5.5f}}}},
    {"1-1-1-1-1", {300, false}, {{{-15, 0}, {-12.5f, 2.5f}, {-9, 4.5f}, {-5, 5.5f}, {-1.5f, 5.5f}}}},
}};
constexpr FormationInfo unknownFormation{300, false};

bool known(int formation) {
    return formation >= 0 && formation < FormationManager::formations;
}

} // namespace

FormationInfo FormationManager::getFormationInfo(int formation) {
    return known(formation) ? table[formation].info : unknownFormation;
}

Vec3 FormationManager::getPositionInFormation(int formation, int slot) {
    // The slot is checked as well, since it indexes the places directly.
    if (!known(formation) || slot < 0 || slot >= slots)
        return Vec3(0);
    const Vec2 place = table[formation].places[slot];
    // Slot 1 of formation 0 is {-10, 5} in the table and comes out as (-10, 4.25, -0.5).
    return {place.x, yFixer + place.y, fixedZ};
}

std::string_view FormationManager::getFormationString(int formation) {
    // An unknown number borrows the name of row 0, though its info is that of a locked formation.
    return table[known(formation) ? formation : 0].name;
}

} // namespace thistlecap::soccer
