/*
 * Lays out the dice picker and connects it to the main menu. It builds the tray, the camera rig
 * and a hidden panel with the legend and captions, then hands the parts that change to a
 * DiceSwipeControl. The opener shows tray and panel in place of the home screen and asks the
 * controller for a die; the close button reverses this. When the controller reports a pick, the
 * matching legend entry is celebrated.
 */
#include "engine/animation/tween.h"
#include "engine/physics/physics.h"
#include "shell/menu/main_menu.h"
#include "shell/pickers/dice.h"
#include "shell/pickers/dice_table.h"
#include "ui/effects.h"
#include "ui/paint.h"
#include "ui/screen.h"
#include "ui/sound.h"

namespace thistlecap::shell {
namespace {

// Shared by captions that take turns: the hint before the throw, the result after it, and the
// notice when the picker is opened again.
constexpr float captionY = -452;

/// Hangs a camera on a rig, looking down at the spot below the rig from behind the waiting die.
Camera& addCamera(Object& rig) {
    Object& eye = rig.child("MainCamera").at(0, 15.8f, 9);
    eye.lookAt({0, 0, 0});
    return eye.add<Camera>(Camera::Perspective{48});
}

/// Which face leads to which game: three on each side of the tray.
std::vector<Ref<Object>> addLegend(const MainMenu& menu, Object& panel) {
    std::vector<Ref<Object>> entries;
    for (const Choice& choice : DiceSwipeControl::choices) {
        // Entries are added in the order of `choices`, so a picked index also finds its legend
        // entry. Indices 0 to 2 go left and 3 to 5 right, with index % 3 as the row.
        const int index = static_cast<int>(entries.size());
        const float side = index < 3 ? -1 : 1;
        const auto paint = [index, side, art = menu.tileOf(choice.scene)](Painter& painter) {
            ui::paintSlab(painter, {.size = Vec2(184)}, 28, ui::cream, 9);
            painter.picture(art, {.size = Vec2(166)});
            // Puts the die face on the corner nearest the tray: the offset is +82 on the left side
            // and -82 on the right.
            painter.push({-side * 82, -66}, side * 8);
            paintDieFace(painter, index + 1, 80);
            painter.pop();
        };
        Object& entry = ui::drawing(panel, "legend", paint).object();
        entries.emplace_back(entry.at(side * 830, -ui::spread(index % 3, 3, 236)));
    }
    return entries;
}

Object& addSwipeHint(Object& panel) {
    Object& hint = panel.child("swipe hint");
    ui::label(hint, "Swipe to throw the die", {0, captionY}, ui::headingText);
    Object& hand = ui::picture(hint, "common/hand", {190, -250}, 150).object();
    tween::moveLocal(hand, {230, 20, 0}, 1.1f).ease(Ease::InOutCubic).loops(Tween::forever);
    return hint;
}

} // namespace

void addDice(const MainMenu& menu, Button& opener) {
    physics().gravity = {0, -24, 0}; // So large a die would seem to float under the usual pull.
    Object& tray = addDiceTray(menu.scene).hide();
    // The controller takes the rig's position as the camera's home. The die waits at an offset of
    // (0, -0.5, 3) from it, which is (0, 2, 3).
    Object& rig = menu.scene.add("camera rig").at(0, 2.5f, 0);

    Object& holder = menu.screen.child("dice");
    Object& panel = holder.child("dice panel").hide();
    ui::label(panel, "Lucky die", {0, 466}, {.size = 96, .color = ui::cream.top, .shadow = ui::ink});
    const std::vector<Ref<Object>> legend = addLegend(menu, panel);
    Object& used =
        ui::label(panel, "One throw for each visit to the menu", {0, captionY}, ui::headingText).object();
    const auto paintResult = [](Painter& painter) {
        ui::paintGlossySlab(painter, {.size = {1240, 120}}, 44, ui::yellow, 12);
    };
    Object& result = ui::drawing(panel, "result", paintResult).object().at(0, captionY + 10);

    // Sits on the holder, not on the panel that closing hides, since a countdown that has begun
    // must go on.
    auto& control = holder.add<DiceSwipeControl>(DiceSwipeControl::Parts{
        .orignalDice = buildDie,
        .dicePlayCam = rig.add<focus_camera>(),
        .camera = addCamera(rig),
        .gui = ui::label(result, {}, {0, 0}, {.size = 64, .color = ui::ink, .width = 1160}),
        .result = result,
        .random_button = addSwipeHint(panel),
        .fade = menu.canvas.fade,
    });
    // The handler keeps its own copy of the references, because it runs long after this function
    // has returned.
    control.picked.add([legend](int index) {
        tween::scale(*legend[index], 1.2f, 0.4f).loops(Tween::forever, Loop::Yoyo);
        ui::burst(legend[index]->position(), ui::yellow.top, 240);
        ui::playEffect("common/star");
    });

    const auto setOpen = [&tray, &panel, &home = menu.home](bool open) {
        tray.setShown(open);
        panel.setShown(open);
        home.setShown(!open);
    };
    opener.clicked.add([&control, &used, setOpen] {
        setOpen(true);
        // Checked at each opening, as the throw may have been used since the last. A die still
        // appears then, but swipes no longer throw it.
        used.setShown(!control.isDiceThrowable());
        control.start_dice_generate();
    });
    const auto close = [&control, setOpen] {
        setOpen(false);
        control.close_panel();
    };
    ui::button(panel, "Close", {0, 0}, close, {.size = {260, 110}, .icon = "icons/close", .textSize = 48})
        .object()
        .add<Anchor>(Anchor::bottomRight, Vec2(-164, 94));
}

} // namespace thistlecap::shell
