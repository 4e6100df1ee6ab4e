/*
 * Builds the pop-up card that shows a suggested game, with its Play and close buttons. The opener
 * and the close button run the card's opening and closing, while the component on its face draws
 * the game when it starts, so reopening the card shows the same one.
 */
#include "shell/branding.h"
#include "shell/menu/main_menu.h"
#include "shell/pickers/suggestion.h"
#include "ui/paint.h"
#include "ui/screen.h"

namespace thistlecap::shell {

void addSuggestion(const MainMenu& menu, Button& opener) {
    constexpr Vec2 logoPlace{0, 110};
    constexpr float logoWidth = 370;
    const PopUpCard card(menu.scene, "Picked for you", {900, 880}, ui::thistle);
    Object& face = card.panel.card();
    addRays(face, logoPlace - Vec2(0, 30), 720, ui::yellow.top);
    ui::drawing(
        face, "frame",
        [](Painter& painter) { ui::paintSlab(painter, {.size = Vec2(logoWidth + 32)}, 52, ui::yellow, 14); })
        .object()
        .at(logoPlace);
    // Has no picture yet, and the label below no text: the suggestion fills in both when it
    // starts.
    auto& logo = face.child("logo").at(logoPlace).add<Sprite>(Picture(), Vec2(logoWidth));
    Label& name = ui::label(face, {}, {0, -182}, {.size = 76, .color = ui::ink, .width = 780});

    auto& suggestion = face.add<RandomOyunOneri>(menu.games, logo, name);
    ui::button(face, "Play", {0, card.panel.foot()}, [&suggestion] { suggestion.oyunagitbutton(); },
               {.size = {520, 128}, .tint = ui::green, .icon = "icons/play", .textSize = 64});

    // The opener is hidden with the list, so the routines run on something that stays.
    Component& runner = menu.canvas;
    // Copies popUp, since card is gone by the time of a click.
    opener.clicked.add([&runner, popUp = card.popUp] { runner.run(popOpen(popUp)); });
    card.addCloseButton([&runner, popUp = card.popUp] { runner.run(popClose(popUp)); });
}

} // namespace thistlecap::shell
