#pragma once

#include "shell/countdown.h"
#include "shell/game.h"
#include "shell/scene_canvas.h"
#include "ui/game_menu.h"
#include "ui/pause_panel.h"
#include "ui/result_panel.h"

// What every game has round it. See also addCountdown, addSceneCanvas and addFader.
namespace thistlecap::shell {

inline constexpr const char* mainMenuScene = "sahne";

/// A game's entry screen: a ui::GameMenu with the scene canvas, the sound switches and a way back to the main
/// menu.
///
///     shell::GameMenu menu(scene, "Star Launch", "star-launch/tile", "Tap to jump. Collect five stars!");
///     menu.playerCounts({1, 2, 3, 4}, [&choice](int players) { choice.play(players); });
///
/// It is only a builder: handlers may keep its `canvas`, but not the menu itself.
class GameMenu : public ui::GameMenu {
public:
    GameMenu(Scene& scene, const std::string& title, Picture art, std::string howToPlay);

    /// Buttons for one to four players, each of which stores its count under `key` and loads `playScene`.
    void oneToFourPlayers(std::string key, std::string playScene);

    game_canvas& canvas;
};

/// Where a play scene's buttons lie and lead.
struct PlayFrameOptions {
    std::string menuScene = mainMenuScene; ///< Where "Menu" leads.
    Vec2 pauseCorner = Anchor::topLeft;    ///< Anchor::top, for a game whose players own the corners.
    Action beforeLeaving;                  ///< Runs first on "Restart", "Play again" and "Menu".
    Action restart;                        ///< If set, it is done in place of reloading the scene.
    Action leave;                          ///< If set, it is done in place of loading `menuScene`.
};

/// The frame of a play scene.
struct PlayFrame {
    Object& hud; ///< A canvas for the game's own readouts and buttons.
    Button& pauseButton;
    ui::PausePanel& pause;
    ui::ResultPanel& result; ///< Closed until the game shows an outcome on it.
};

/// Gives a play scene the backdrop, a pause button with its panel, and the result panel. Pausing sets
/// the time scale to 0, and every way on or out sets it to 1.
PlayFrame addPlayFrame(Scene& scene, PlayFrameOptions options = {});

} // namespace thistlecap::shell
