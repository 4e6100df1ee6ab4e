#pragma once

#include "shell/game.h"
#include "shell/panels/pop_up.h"
#include "shell/scene_canvas.h"
#include "ui/panel.h"

namespace thistlecap::shell {

/// Builds the main menu.
void buildMainMenu(Scene& scene, const std::vector<Game>& games);

/// What the builders of the main menu's parts share.
struct MainMenu {
    Scene& scene;
    const std::vector<Game>& games;
    game_canvas& canvas;
    Object& screen; ///< The canvas on which the list and the pickers take turns.
    Object& home;   ///< The logo, the list and the pickers' buttons.

    /// The picture of the game that has this entry scene; the mascot if there is none.
    Picture tileOf(std::string_view entryScene) const;
};

/// A panel on a canvas of its own, for `popOpen` and `popClose`.
struct PopUpCard {
    ui::Panel& panel;
    PopUp popUp;
    Vec2 size;

    PopUpCard(Scene& scene, const std::string& title, Vec2 size, Tint tint);
    /// Adds the round button named "close".
    void addCloseButton(Action onClose) const;
};

/// The row of tiles, the centred game's name, and the strip that leads straight to any of them.
void addGameList(const MainMenu& menu);

// Each picker is opened by the button that it is given.
void addReel(const MainMenu& menu, Button& opener);
void addWheel(const MainMenu& menu, Button& opener);
void addDice(const MainMenu& menu, Button& opener);
void addSuggestion(const MainMenu& menu, Button& opener);

/// The settings button on a canvas, its panel, the link panels and the rate-us prompt.
void addSettings(Scene& scene, Object& canvas);

} // namespace thistlecap::shell
