#pragma once

#include "engine/core/math.h"

#include <string_view>

namespace thistlecap::soccer {

/// How a formation is come by.
struct FormationInfo {
    int price;
    bool unlocked; ///< Free to choose; if not, it must be bought.

    bool operator==(const FormationInfo&) const = default;
};

/// The table of formations, which every soccer set shares.
struct FormationManager {
    static constexpr int formations = 5;
    static constexpr int slots = 5;         ///< Discs in a team; slot 0 keeps goal.
    static constexpr float fixedZ = -0.5f;  ///< The depth at which everything plays.
    static constexpr float yFixer = -0.75f; ///< The line on which the formations are centred.

    static FormationInfo getFormationInfo(int formation);
    /// Where a disc of the left-hand team stands; the origin for an unknown formation or slot.
    static Vec3 getPositionInFormation(int formation, int slot);
    /// Its name, such as "1-2-2".
    static std::string_view getFormationString(int formation);
};

using FormationManagerGame1 = FormationManager;
using FormationManagerGame2 = FormationManager;
using FormationManagerGame3 = FormationManager;

} // namespace thistlecap::soccer
