/*
 * Swaps the game list and the wheel by playing an opening and a closing animation at the same
 * time. `random_game` flips the flag and picks the states, `swapPanels` plays them, and
 * `close_container` hides the closed panel once its animation has run. The music follows the swap.
 */
#include "shell/menu/menu_controller.h"

#include "engine/scene/scenes.h"
#include "shell/music_player.h"
#include "ui/sound.h"

namespace thistlecap::shell {

void menu_controller::onStart() {
    parts_.game_container.setEnabled(false);
    parts_.random_panel.object().hide();
    parts_.spin_anim.show();
}

void menu_controller::random_game() {
    random_open_ = !random_open_;
    parts_.spin_anim.setShown(!random_open_);
    if (random_open_) {
        swapPanels(parts_.random_panel, "spinner_open", parts_.game_container, "container_close");
        if (music_redirect* player = music_redirect::redirect())
            player->stop_music();
    } else {
        swapPanels(parts_.game_container, "container_open", parts_.random_panel, "spinner_close");
        resumeMusic();
    }
}

void menu_controller::resumeMusic() {
    // The switch is asked here because `play_music` fades in regardless of it.
    if (music_redirect* player = music_redirect::redirect(); player && ui::musicOn())
        player->play_music();
}

void menu_controller::swapPanels(Animator& opening, std::string_view openState, Animator& closing,
                                 std::string_view closeState) {
    // Left running, the last swap would hide the panel that is opening now.
    pendingClose_.stop();
    // Either panel may be disabled from `onStart` or from an earlier close, so both are enabled
    // and shown before they play.
    for (Animator* panel : {&opening, &closing}) {
        panel->setEnabled(true);
        panel->object().show();
    }
    opening.play(openState);
    closing.play(closeState);
    pendingClose_ = run(close_container(closing.length(closeState), closing));
}

Routine menu_controller::close_container(float delay, Ref<Animator> panel) {
    // The wait is as long as the closing state; hiding the panel sooner would cut its animation
    // short.
    co_await seconds(delay);
    panel->object().hide();
    panel->setEnabled(false);
}

void menu_controller::redirect(const std::string& sceneName) {
    parts_.fade.FadeToLevel(sceneName);
    clicksound();
    scenes().load(sceneName);
}

void menu_controller::clicksound() {
    constexpr float volume = 0.7f;
    ui::playEffect("common/click", volume);
}

} // namespace thistlecap::shell
