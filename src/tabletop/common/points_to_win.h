#pragma once

#include "engine/widgets/toggle.h"
#include "ui/game_menu.h"

#include <optional>

namespace thistlecap::tabletop {

/// Top score: the stored points to win, which Air Hockey and Pong share.
inline constexpr const char* pointsToWinKey = "ustskor";

/// The stored points to win, if they are among those that the menus offer.
std::optional<int> chosenPointsToWin();

/// The points toggles of a menu: keeps the value of the first one that is on stored.
class togglecontrolpingoing : public Component {
public:
    /// The toggles for 3, 5 and 7 points.
    explicit togglecontrolpingoing(std::vector<Ref<Toggle>> toggles) : toggles_(std::move(toggles)) {}

private:
    void onFrame() override;

    std::vector<Ref<Toggle>> toggles_;
};

/// Adds the choice of points to a menu, set to what was chosen last.
void addPointsToWin(ui::GameMenu& menu);

/// Why a match ended, as "First to 5 points".
std::string firstTo(int pointsToWin);

} // namespace thistlecap::tabletop
