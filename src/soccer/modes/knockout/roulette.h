#pragma once

#include "engine/render/sprite.h"
#include "soccer/core/match/game_manager.h"
#include "ui/panel.h"

namespace thistlecap::soccer {

/// Turn code: the roulette that draws who begins. It lies on a canvas, and holds the manager back until it
/// ends.
class sirakod1 : public Component {
public:
    explicit sirakod1(GlobalGameManager& manager);

private:
    void onStart() override;
    Routine spin();
    /// Lights the label of one player, counted from 0; or none.
    void light(std::optional<int> index);

    GlobalGameManager& manager_;
    ui::Panel& panel_;
    std::vector<Ref<Sprite>> playerlar_;
};

} // namespace thistlecap::soccer
