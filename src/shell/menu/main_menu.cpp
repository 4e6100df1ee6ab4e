/*
 * Puts the main menu together from its parts. `buildMainMenu` makes the canvases and gathers them
 * in a `MainMenu`, which is passed to the builders of the list and the pickers. `PopUpCard`
 * prepares a closed panel that is opened through its `popUp`.
 */
#include "shell/menu/main_menu.h"

#include "shell/branding.h"
#include "shell/game_frame.h"
#include "shell/music_player.h"
#include "shell/sound/switches.h"
#include "ui/effects.h"

namespace thistlecap::shell {
namespace {

/// One of the four buttons below the list, with its picture standing out over its edge.
Button& addPickerButton(Object& bar, int slot, std::string caption, Picture art) {
    constexpr float pitch = 410;
    constexpr float artX = -112;
    Button& made = ui::button(bar, std::move(caption), {ui::spread(slot, 4, pitch), 0}, {},
                              {.size = {376, 116}, .textSize = 56});
    Object& face = ui::faceOf(made).object();
    Object& words = face.child("caption").at(54, 0);
    // Keeping its local pose, the label moves right by the 54 of its new parent, away from the
    // picture, whose unturned right edge is at -112 + 62 = -50.
    face.findChild("label")->setParent(&words, Keep::LocalPose);
    ui::picture(face, art, {artX, 10}, 124).object().turned(6);
    return made;
}

void addPickers(const MainMenu& menu) {
    Object& bar = ui::pinned(menu.home, {0.5f, 0.2f}, {0, -126}, "pickers");
    Button& reel = addPickerButton(bar, 0, "Reel", "shell/pick-reel");
    addWheel(menu, addPickerButton(bar, 1, "Wheel", "shell/pick-wheel"));
    addDice(menu, addPickerButton(bar, 2, "Dice", "shell/pick-dice"));
    Button& suggestion = addPickerButton(bar, 3, "For you", "shell/pick-gift");

    // Reel and suggestion need a game to offer, so without games they are disabled and get no
    // panel; wheel and dice are built regardless.
    reel.interactable = suggestion.interactable = !menu.games.empty();
    if (!menu.games.empty()) {
        addReel(menu, reel);
        addSuggestion(menu, suggestion);
    }
}

} // namespace

Picture MainMenu::tileOf(std::string_view entryScene) const {
    for (const Game& game : games)
        if (game.entryScene() == entryScene)
            return game.tile;
    return "shell/mascot";
}

// `panel` must stay declared before `popUp`, which is made from it. The panel starts with no width
// and its card at scale 0.
PopUpCard::PopUpCard(Scene& scene, const std::string& title, Vec2 size, Tint tint)
    : panel(ui::canvas(scene, title + " panel", ui::order::panels)
                .child("pop-up")
                .hide()
                .add<ui::Panel>(title, size, tint)),
      popUp{panel.object().scaled({0, 1, 1}), panel.card().scaled(0)}, size(size) {
    panel.card().get<ui::PopIn>()->remove();
}

void PopUpCard::addCloseButton(Action onClose) const {
    ui::iconButton(panel.card(), "close", size / 2.f - 14.f, std::move(onClose), ui::red);
}

void buildMainMenu(Scene& scene, const std::vector<Game>& games) {
    scene.add("music player").add<music_redirect>();
    ui::backdrop(scene);
    Object& screen = ui::canvas(scene);
    // This struct ends with the function, so handlers must keep the objects it refers to and not
    // the struct. `games` is held by reference too.
    const MainMenu menu{scene, games, addSceneCanvas(scene, mainMenuScene), screen,
                        screen.child("game container")};

    addLogo(ui::pinned(menu.home, {0.5f, 0.8f}, {0, 114}), {0, 0});
    addGameList(menu);
    addPickers(menu);

    // Hung on `screen` and not on `home`, so hiding `home` leaves the switches in place.
    addSoundSwitches(ui::pinned(screen, Anchor::topRight, {-144, -76}));
    addSettings(scene, screen);
}

} // namespace thistlecap::shell
