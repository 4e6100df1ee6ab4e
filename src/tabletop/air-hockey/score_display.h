#pragma once

#include "engine/render/label.h"
#include "tabletop/air-hockey/rules.h"
#include "tabletop/common/point_lights.h"

namespace thistlecap::air_hockey {

/// The score in digits, between the two sides' point lights.
class UiScoreScript : public Component {
public:
    /// Only a match that was set up in the menu has point lights.
    UiScoreScript(std::optional<GameMode> mode, std::optional<int> points);

    /// Shows 0 to 0, with every light off.
    void ResetUIScore();
    /// Shows a player's new score with a pulse.
    void UpdateUIScore(int player, int score);
    /// A player's lights, or null.
    tabletop::PointLights* lightsOf(int player) const { return lights_[player - 1].get(); }

private:
    std::array<Ref<Label>, 2> digits_;
    std::array<Ref<tabletop::PointLights>, 2> lights_;
};

} // namespace thistlecap::air_hockey
