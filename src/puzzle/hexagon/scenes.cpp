/*
 * Builds the menu and the playing scene of the hexagon game and hands both to the shell. The two
 * scenes talk through the store: the menu writes the number of players there, and the playing
 * scene reads it back to decide whether black is the computer and which way each side's things
 * face. The mute flag is kept there as well, so each scene can set the volume by itself.
 */
#include "engine/scene/scenes.h"
#include "engine/audio/listener.h"
#include "engine/store/store.h"
#include "puzzle/hexagon/art.h"
#include "puzzle/hexagon/help.h"
#include "puzzle/hexagon/keys.h"
#include "puzzle/hexagon/turns.h"
#include "shell/game_frame.h"

namespace thistlecap::hexagon {
namespace {

constexpr const char* title = "Hexagon Capture";
constexpr const char* tile = "hexagon/tile";
constexpr const char* menuScene = "MenuScene";
constexpr const char* playScene = "LocalPlayerVsPlayerScene";
constexpr int boardSize = 5;

bool isMuted() {
    return store().getInt(muteKey) != 0;
}

void applyMute() {
    listener().volume = isMuted() ? 0 : 1;
}

void addMuteButton(shell::GameMenu& menu) {
    Button& button = menu.button("Mute", {}, ui::plum);
    // The button shows what a tap will do, not the present state: while muted it carries the sound
    // icon and reads "Unmute".
    const auto refresh = [&face = ui::faceOf(button)] {
        applyMute();
        face.style.icon = isMuted() ? "icons/sound" : "icons/sound-off";
        face.setCaption(isMuted() ? "Unmute" : "Mute");
    };
    // Added ahead of refresh, which reads the flag back from the store and must find it already
    // flipped.
    button.clicked.add([] { store().set(muteKey, isMuted() ? 0 : 1); });
    button.clicked.add(refresh);
    refresh();
}

void buildMenu(Scene& scene) {
    shell::GameMenu menu(scene, title, tile,
                         "Copy or jump your pieces, and take over the ones that you land beside.");
    menu.playerCounts({1, 2}, [](int players) {
        // Stored before the load, since buildBoard() and the controller read the mode while the
        // scene is set up.
        store().set(modeKey, players);
        scenes().load(playScene);
    });
    menu.button(
        "How to play", [&help = addHelp(scene)] { help.open(); }, ui::thistle, "icons/help");
    addMuteButton(menu);
}

/// A side's piece, name and count. A second player's are upside down, as they sit at the top.
ui::ScoreChip& addBadge(Object& hud, Side side, bool againstComputer) {
    const bool violet = side == Side::Violet;
    Object& badge = hud.child("badge")
                        .at(Vec2(-700, -150) * (violet ? 1.f : -1.f))
                        .turned(facingOf(side, againstComputer));
    // HexagonController::showTurn() looks this Group up from the chip to dim the whole badge, so
    // the chip must stay beneath it.
    badge.add<Group>();
    ui::picture(badge, "hexagon/cell", {0, 130}, 290);
    ui::picture(badge, pieceOf(side), {0, 130}, 230);
    ui::label(badge, nameOf(side, againstComputer), {0, -44}, {.size = 56, .color = ui::cream.top});
    ui::ScoreChip& chip = ui::scoreChip(badge, violet ? ui::thistle : ui::stone, {0, -170});
    chip.object().scaled(1.4f);
    return chip;
}

void buildBoard(Scene& scene) {
    applyMute();
    const bool againstComputer = store().getInt(modeKey) == 1;
    const shell::PlayFrame frame = shell::addPlayFrame(scene, {.menuScene = menuScene});
    ui::seatPlayers(scene, {facingOf(Side::Violet, againstComputer), facingOf(Side::Black, againstComputer)});
    shell::addCountdown(scene);
    // A nonzero lock makes HexagonController::onTouched() drop taps. The controller's onStart()
    // clears it, so a game left while paused does not block the next one.
    frame.pauseButton.clicked.add([] { store().set(boardLockKey, 1); });
    frame.pause.resume->clicked.add([] { store().set(boardLockKey, 0); });
    ui::cornerButton(
        frame.hud, "help", Anchor::topLeft, [&help = addHelp(scene)] { help.open(); }, 1);
    ui::cornerButton(frame.hud, "home", Anchor::bottomRight, [] { scenes().load(menuScene); });

    Object& board = frame.hud.child("Hexagon Background").at(0, 7);
    // Violet's badge comes first, because the controller's tabOf() takes index 0 for violet and 1
    // for black.
    board.add<HexagonController>(
        board.add<HexagonContainerGenerator>(boardSize),
        std::array<Ref<ui::ScoreChip>, 2>{addBadge(frame.hud, Side::Violet, againstComputer),
                                          addBadge(frame.hud, Side::Black, againstComputer)},
        frame.result);
}

} // namespace

shell::Game game() {
    return {.name = title,
            .tile = tile,
            .players = "1–2 players",
            .scenes = {{menuScene, buildMenu}, {playScene, buildBoard}},
            .routes = {{playScene, {"1 player"}}}};
}

} // namespace thistlecap::hexagon
