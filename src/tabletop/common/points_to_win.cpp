/*
 * Keeps the choice of points to win in the store, between the menu's toggles and the matches that
 * read it. The list of offered values ties it together: captions, toggles and stored values all
 * follow its order.
 */
#include "tabletop/common/points_to_win.h"

#include "engine/store/store.h"
#include "ui/outcome.h"

namespace thistlecap::tabletop {
namespace {

constexpr std::array offered{3, 5, 7};
constexpr int usualPoints = 5;

// Gives the number of offered values when `points` is not among them: 5 gives 1, but 4 gives 3.
int indexOf(int points) {
    return static_cast<int>(std::find(offered.begin(), offered.end(), points) - offered.begin());
}

} // namespace

std::optional<int> chosenPointsToWin() {
    const int points = store().getInt(pointsToWinKey);
    return indexOf(points) < std::ssize(offered) ? std::optional(points) : std::nullopt;
}

void togglecontrolpingoing::onFrame() {
    for (std::size_t i = 0; i < offered.size(); ++i) {
        // With no toggle on, the stored value stays as it was.
        if (toggles_[i]->isOn()) {
            store().set(pointsToWinKey, offered[i]);
            return;
        }
    }
}

std::string firstTo(int pointsToWin) {
    return ui::Outcome::Count{"point", "points"}.firstTo(pointsToWin);
}

void addPointsToWin(ui::GameMenu& menu) {
    std::vector<std::string> captions;
    for (const int points : offered)
        captions.push_back(std::to_string(points));
    const int chosen = indexOf(chosenPointsToWin().value_or(usualPoints));
    // The menu's callback is empty because the component reads the toggles on each frame.
    menu.root().add<togglecontrolpingoing>(menu.options("Points to win", captions, chosen, [](int) {}));
}

} // namespace thistlecap::tabletop
