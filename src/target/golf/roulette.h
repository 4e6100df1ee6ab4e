#pragma once

#include "ui/panel.h"

namespace thistlecap::golf {

/// Turn code: the panel on which a light runs over the players, and stops on the one who tees off first.
class sirakod : public Component {
public:
    sirakod(ui::Panel& panel, int players);

    Signal<int> chosen; ///< Fires with the player, as the panel closes.

private:
    void onStart() override;
    void paint(Painter& painter) const;
    Routine siratimes();
    /// Turn found: the light blinks.
    Routine sirabuldu();

    ui::Panel& panel_;
    int players_;
    int sira_ = 0; ///< Where the light is, from 0.
    bool lit_ = false;
};

sirakod& addRoulette(Scene& scene, int players);

} // namespace thistlecap::golf
