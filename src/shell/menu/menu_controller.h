#pragma once

#include "engine/animation/animator.h"
#include "shell/fader.h"

namespace thistlecap::shell {

/// Swaps the main menu's game list for the wheel and back, with the music off while the wheel shows.
class menu_controller : public Component {
public:
    /// What it works with.
    struct Parts {
        LevelChanger& fade;
        Animator& game_container; ///< With the states "container_open" and "container_close".
        Animator& random_panel;   ///< With the states "spinner_open" and "spinner_close".
        Object& spin_anim;        ///< A hint that shows while the wheel is closed.
    };

    explicit menu_controller(const Parts& parts) : parts_(parts) {}

    /// Opens the wheel, or closes it.
    void random_game();
    /// Fades the music back in, unless it is switched off. The wheel's game needs it as much as the list
    /// does.
    void resumeMusic();
    /// Clicks, and loads a scene at once.
    void redirect(const std::string& sceneName);
    /// Clicks, while effects are on.
    void clicksound();

private:
    void onStart() override;
    void swapPanels(Animator& opening, std::string_view openState, Animator& closing,
                    std::string_view closeState);
    Routine close_container(float delay, Ref<Animator> panel);

    Parts parts_;
    bool random_open_ = false;
    RoutineHandle pendingClose_;
};

} // namespace thistlecap::shell
