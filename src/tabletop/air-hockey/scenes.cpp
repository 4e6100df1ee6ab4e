/*
 * Builds the game's two scenes, a menu and a match, and describes them to the shell. The menu
 * stores the number of players and redirects to the match scene. That scene makes its screens
 * first, then the table and the referee that works with both, and wires the buttons last. Most
 * clicks reach the referee as requests, while those that leave load the menu again. The parts hold
 * references to each other, so the order of building matters.
 */
#include "engine/scene/scenes.h"

#include "engine/store/store.h"
#include "shell/game_frame.h"
#include "shell/sound/switches.h"
#include "tabletop/air-hockey/keys.h"
#include "tabletop/air-hockey/options.h"
#include "tabletop/common/points_to_win.h"
#include "ui/effects.h"
#include "ui/paint.h"

namespace thistlecap::air_hockey {
namespace {

using Request = MainScript::Request;

constexpr const char* title = "Air Hockey";
constexpr const char* tile = "air-hockey/tile";
constexpr const char* menuScene = "AirHockeyMenu";
constexpr const char* playScene = "AirHockey";

void buildMenu(Scene& scene) {
    shell::GameMenu menu(scene, title, tile, "Drag your mallet and knock the puck into the other goal.");
    tabletop::addPointsToWin(menu);
    // Captures the canvas rather than the menu, which is a local and is gone by the time a player
    // clicks.
    menu.playerCounts({1, 2}, [&canvas = menu.canvas](int players) {
        store().set(modeKey, static_cast<float>(players));
        canvas.redirect(playScene);
    });
}

Action asking(MainScript& match, Request request) {
    // The match is held by reference, so it must outlive the button that gets this action.
    return [&match, request] { match.UiEventButton(request); };
}

void leave() {
    scenes().load(menuScene);
}

/// A match that was set up in the menu starts by itself; any other waits for a choice here.
void fillStartScreen(Object& screen, MainScript& match) {
    const auto paintBanner = [](Painter& painter) {
        ui::paintGlossySlab(painter, {.size = {620, 170}}, 56, ui::thistle, 14);
        painter.text("Get ready!", {0, 0}, {.size = 104, .color = ui::cream.top, .shadow = ui::thistle.side});
    };
    ui::drawing(screen, "banner", paintBanner).object().at(0, 200).add<ui::PopIn>();
    addOptionButtons(screen.child("options").at(0, -220), match);
    // The options above appear in either case, so a match from the menu still offers those that
    // the menu left open.
    if (chosenMode())
        return;
    ui::button(screen, "1 player", {-200, -20}, asking(match, Request::OnePlayer));
    ui::button(screen, "2 players", {200, -20}, asking(match, Request::TwoPlayers));
    ui::cornerButton(screen, "back", Anchor::topLeft, leave);
}

// The match pauses its pieces itself, so this scene cannot use the usual frame, which stops time.
void buildMatch(Scene& scene) {
    ui::backdrop(scene);
    shell::addSceneCanvas(scene);
    Object& hud = ui::canvas(scene, "UI");
    // Its action is empty because the match does not exist yet; the handler is added once it does.
    Button& pauseButton = ui::cornerButton(hud, "pause", Anchor::topLeft, {});
    const Screens screens{.uiStartScreen = hud.child("UI_StartScreen"),
                          .uiScore = ui::pinned(hud, Anchor::top, {0, -62}, "UI_Score")
                                         .add<UiScoreScript>(chosenMode(), tabletop::chosenPointsToWin()),
                          .uiInGame = hud.child("UI_InGame"),
                          .pauseButton = pauseButton.object(),
                          .uiPause = ui::pausePanel(scene),
                          .uiGameOver = ui::resultPanel(scene, leave)};
    auto& match = scene.add("Match").add<MainScript>(buildTable(scene), screens);

    // Needs the finished match, because an option button applies its stored value as soon as it is
    // made.
    fillStartScreen(screens.uiStartScreen, match);
    ui::cornerButton(screens.uiInGame, "camera", Anchor::topRight, asking(match, Request::NextView));
    pauseButton.clicked.add(asking(match, Request::TogglePause));
    screens.uiPause.resume->clicked.add(asking(match, Request::Resume));
    screens.uiPause.restart->clicked.add(asking(match, Request::Restart));
    screens.uiPause.menu->clicked.add(leave);
    shell::addSoundSwitches(*screens.uiPause.switches);
    // Asks for the same restart as the pause panel, so the referee has one path for both.
    screens.uiGameOver.again->clicked.add(asking(match, Request::Restart));
    addDebugWindow(hud, match);
}

} // namespace

shell::Game game() {
    // The texts in the routes are the same as the captions of the two buttons in
    // fillStartScreen().
    return {.name = title,
            .tile = tile,
            .players = "1–2 players",
            .scenes = {{menuScene, buildMenu}, {playScene, buildMatch}},
            .routes = {{playScene, {"1 player"}}, {playScene, {"2 players"}}}};
}

} // namespace thistlecap::air_hockey
