/*
 * Builds the menu and the play scene and hands both to the shell as one game. The menu's choice
 * travels through the store: it is written before the play scene loads, and the builders and the
 * referee read it there. The play scene seats only the humans, but a lone player gets a full
 * table, whose other launchers are bots.
 */
#include "engine/scene/scenes.h"
#include "engine/store/store.h"
#include "party/common/corner_game.h"
#include "party/push-bomb/arena.h"
#include "party/push-bomb/keys.h"
#include "party/push-bomb/referee.h"

namespace thistlecap::push_bomb {
namespace {

constexpr const char* title = "Push Bomb";
constexpr const char* tile = "push-bomb/tile";
constexpr const char* menuScene = "PushBombMenu";
constexpr const char* playScene = "pushbomb";

void startGame(int players) {
    const int solo = players == 1 ? 1 : 0;
    // The values must be stored before the load, since building the play scene reads them.
    store().set(playersLeftKey, players);
    store().set(playersKey, players);
    store().set(soloKey, solo);
    store().set(botLookKey, solo);
    scenes().load(playScene);
}

void buildMenu(Scene& scene) {
    shell::GameMenu menu(scene, title, tile,
                         "Tap to shoot the bomb away. If it stays in your zone, you are out!");
    menu.playerCounts({1, 2, 3, 4}, startGame);
}

Launcher& addLauncher(Scene& scene, Object& hud, int player, int launchers, bool bot) {
    const float bearing = bearingOf(player, launchers);
    // The extra half turn makes it face inwards: a launcher at bearing 90 is turned to 270.
    Object& stand = scene.add("launcher").at(direction(bearing) * arenaRadius).turned(bearing + 180);
    auto& launcher = stand.add<Launcher>(player, bot && store().getInt(botLookKey) == 1);

    const ui::Seat seat = ui::seat(hud, player);
    if (bot) {
        launcher.control = addBotBadge(seat.corner, seat.place(150, 150), player);
    } else {
        Button& button = party::seatButton(seat, player);
        // The launcher is captured by reference, so the button must not be pressed after the
        // launcher is gone.
        button.pressed.add([&launcher] { launcher.addforcebutton(); });
        launcher.control = button.object();
    }
    return launcher;
}

void buildPlay(Scene& scene) {
    const shell::PlayFrame frame = party::addCornerFrame(scene, menuScene, KimKazandi::ResetGame);
    const int players = KimKazandi::players();
    const bool solo = players == 1;
    const int count = solo ? party::mostPlayers : players;
    ui::seatPlayers(scene, ui::seatFacings(players));
    ui::flatCamera(scene, 5.4f);
    addArena(scene, count);

    std::vector<Ref<Launcher>> launchers;
    // Player order matters, because the referee finds a launcher at index player - 1. With one
    // human, launchers 2 to 4 are bots; with two or more humans, none is.
    for (int player = 1; player <= count; ++player)
        launchers.push_back(addLauncher(scene, frame.hud, player, count, player > players));
    // The label exists in every game because the referee holds a reference to it, but it shows
    // only in a solo one.
    Object& name = party::seatPlace(ui::seat(frame.hud, 1), "name").setShown(solo);
    Label& you = ui::label(name, "You", {0, -40}, ui::headingText);
    scene.add("referee").add<KimKazandi>(std::move(launchers), you, frame.result);
}

} // namespace

shell::Game game() {
    return party::cornerGame(title, tile, {menuScene, buildMenu}, {playScene, buildPlay});
}

} // namespace thistlecap::push_bomb
