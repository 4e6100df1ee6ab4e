#pragma once

#include "engine/scene/object.h"
#include "ui/result_panel.h"

namespace thistlecap::reach_centre {

/// Which one won: ends the game when a piece reaches the centre or a lone player's time runs out.
class hangisikazandi : public Component {
public:
    /// `butonlar` holds the button of each player who takes part.
    hangisikazandi(std::vector<Ref<Object>> butonlar, ui::ResultPanel& result);

private:
    void onFrame() override;
    Routine celebrate(int winner);
    Routine concede();

    std::vector<Ref<Object>> butonlar_;
    ui::ResultPanel& result_;
};

} // namespace thistlecap::reach_centre
