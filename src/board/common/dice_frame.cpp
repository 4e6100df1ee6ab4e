/*
 * Puts the shared controls round a dice game and works out how pieces crowd on one square. Leaving
 * and restarting both go through one fader, and the exit button only opens a panel whose "Yes"
 * leaves.
 */
#include "board/common/dice_frame.h"

#include "engine/scene/scenes.h"
#include "ui/button.h"
#include "ui/screen.h"

namespace thistlecap::board {

DiceFrame addDiceFrame(Scene& scene, const std::string& menuScene, Vec2 pauseCorner, Vec2 exitCorner) {
    shell::LevelChanger& fade = shell::addFader(scene);
    // Keeps a copy of menuScene, since the press comes after this call has returned, but a
    // reference to the fader, which must outlive the buttons.
    const Action leave = [&fade, menuScene] { fade.FadeToLevel(menuScene); };
    // The scene's name is looked up at the press, so this loads whichever scene is then current.
    const Action restart = [&fade] { fade.FadeToLevel(scenes().name()); };

    // Made first, so that a result which comes meanwhile lies over it.
    ui::Panel& confirm = ui::panel(scene, "Leave the game?", {860, 440});
    ui::label(confirm.card(), "This game will be lost.", {0, 50}, ui::cardText);
    Button& yes = ui::button(confirm.card(), "Yes", {-190, confirm.foot()}, leave, {.size = {340, 116}});
    Button& no = ui::button(confirm.card(), "No", {190, confirm.foot()}, [&confirm] { confirm.close(); },
                            {.size = {340, 116}, .tint = ui::green});

    const shell::PlayFrame frame =
        shell::addPlayFrame(scene, {.pauseCorner = pauseCorner, .restart = restart, .leave = leave});
    Button& exit = ui::cornerButton(
        frame.pauseButton.object().root(), "home", exitCorner, [&confirm] { confirm.open(); },
        exitCorner == pauseCorner ? 1 : 0);
    return {frame, exit, yes, no};
}

Huddle huddle(int index, int count) {
    // A lone piece stays centred at full size, and a count of 0 never reaches the division below.
    if (count < 2)
        return {};
    // Spreads the pieces evenly round the centre: two stand at 160 and 340 degrees, opposite each
    // other.
    const float angle = 160 + 360 * static_cast<float>(index) / static_cast<float>(count);
    return {0.25f * direction(angle), count == 2 ? 0.8f : 0.68f};
}

} // namespace thistlecap::board
