/*
 * Builds the menu and the play scene, which are linked by the stored player count and length. The
 * play scene reads both back and replaces values it cannot use. Its clock and scoreboard come
 * first, because the table asks the board for its players and the referee holds on to both.
 */
#include "engine/store/store.h"
#include "party/ball-pop/keys.h"
#include "party/ball-pop/referee.h"
#include "party/ball-pop/rules.h"
#include "party/ball-pop/table.h"
#include "shell/arrow_choice.h"
#include "shell/game_frame.h"

namespace thistlecap::ball_pop {
namespace {

constexpr const char* title = "Ball Pop";
constexpr const char* tile = "ball-pop/tile";
constexpr const char* menuScene = "BallPopMenu";
constexpr const char* playScene = "BallPop";

void GAME4mENU(Scene& scene) {
    shell::GameMenu menu(scene, title, tile,
                         "Pop the balls of your own colour. Playing alone? Beware of bombs!");
    // `chosenLength` must accept each length listed here: a 60 added to this list alone would play
    // as 30.
    shell::addArrowChoice(menu, "Seconds to play", lengthKey, {30, 45, 15});
    menu.oneToFourPlayers(playersKey, playScene);
}

/// The stored length, or 30 if it is none that the menu offers.
int chosenLength() {
    const int seconds = store().getInt(lengthKey);
    return seconds == 15 || seconds == 45 ? seconds : 30;
}

Scoreboard& addScoreboard(Scene& scene, Object& hud) {
    // Held to 1 to 4, as there are four score keys and player numbers index them: a stored 0 plays
    // as 1, a 7 as 4.
    const int players = std::clamp(store().getInt(playersKey), 1, 4);
    std::vector<Ref<ui::ScoreChip>> chips;
    if (players == 1) {
        Object& place = ui::pinned(hud, Anchor::top, {390, -60}, "score");
        chips.emplace_back(place.add<ui::ScoreChip>(ui::red, "icons/star", Vec2(290, 96)));
        // 15 s asks for 10 points, 30 s for 25 and 45 s for 50.
        return scene.add("Scoreboard").add<Scoreboard>(chips, targetFor(chosenLength()));
    }
    for (int player = 1; player <= players; ++player) {
        const ui::Seat seat = ui::seat(hud, player);
        chips.emplace_back(ui::scoreChip(seat.corner, ui::playerTint(player), seat.place(96, 76)));
    }
    // A target of 0 makes the chips show the bare score.
    return scene.add("Scoreboard").add<Scoreboard>(chips, 0);
}

void buildGame(Scene& scene) {
    const shell::PlayFrame frame =
        shell::addPlayFrame(scene, {.menuScene = menuScene, .pauseCorner = Anchor::left});
    shell::addCountdown(scene);
    party::ClockKind kind = party::TimerPush;
    // So 30 s chosen sets the clock to 32, while a solo target still goes by 30.
    kind.length = static_cast<float>(chosenLength() + 2); // The countdown is a part of it.
    party::CountdownClock& clock = party::addClock(ui::pinned(frame.hud, Anchor::top, {0, -60}), kind);

    Scoreboard& board = addScoreboard(scene, frame.hud);
    ui::seatPlayers(scene, ui::seatFacings(board.players()));
    buildTable(scene, board);
    scene.add("Referee").add<KazanmaTime>(board, clock, frame.result).setUpdateOrder(1);
}

} // namespace

shell::Game game() {
    return {.name = title,
            .tile = tile,
            .players = "1–4 players",
            .scenes = {{menuScene, GAME4mENU}, {playScene, buildGame}},
            .routes = {{playScene, {"1 player"}}, {playScene, {"4 players"}}}};
}

} // namespace thistlecap::ball_pop
