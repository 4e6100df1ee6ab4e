/*
 * Describes Mini Curling to the shell and builds its two scenes. The menu leads to the match by
 * scene name, so both use the same constant. The match is assembled in order of need: frame and
 * countdown, rink, scoreboard, stones, and last the referee, which receives all of these but the
 * countdown and starts the first turn.
 */
#include "engine/widgets/anchor.h"
#include "shell/countdown.h"
#include "shell/game.h"
#include "target/common/menu.h"
#include "target/common/table.h"
#include "target/curling/referee.h"
#include "ui/paint.h"
#include "ui/readouts.h"
#include "ui/screen.h"

namespace thistlecap::curling {
namespace {

constexpr const char* title = "Mini Curling";
constexpr const char* tile = "curling/tile";
constexpr const char* menuScene = "MiniCurlingMenu";
constexpr const char* playScene = "HedefGame2";

/// A lone player's way to the target, which lies half way along. Once there, it runs on to its end.
class ProgressBar : public ui::Bar {
public:
    explicit ProgressBar(const target::ScoreCard& card) : Bar({480, 44}, ui::yellow.top), card_(card) {}

private:
    void onFrame() override {
        const bool reached = card_.score() >= pointsToWinAlone;
        // Adds one on each frame once the target is reached. This lengthens only the bar; the card
        // keeps its score.
        ekstrapuan_ += reached;
        // The full length stands for twice the target: 120 points fill 120 / 300 = 0.4, and 150
        // fill half. From there the extra count needs 150 frames to fill the rest, and the clamp
        // holds it at the end.
        amount = clamp01(static_cast<float>(card_.score() + ekstrapuan_) / (2 * pointsToWinAlone));
        fill = reached ? ui::green.top : ui::yellow.top;
    }

    const target::ScoreCard& card_;
    int ekstrapuan_ = 0;
};

void addProgressBar(Object& hud, const target::ScoreCard& card) {
    Object& bar = ui::pinned(hud, Anchor::bottomRight, {-290, 60}, "progress");
    bar.add<ProgressBar>(card).track = ui::plum.top;
    ui::drawing(bar, "target", [](Painter& painter) { ui::paintCoin(painter, {0, 0}, 42, ui::cream, 6); });
    ui::label(bar, std::to_string(pointsToWinAlone), {0, 0}, ui::cardText);
}

void buildMenu(Scene& scene) {
    shell::GameMenu menu(scene, title, tile, "Three stones each: pull back, let go, and stop in the centre!");
    target::game2Menu(menu, playScene);
}

void buildMatch(Scene& scene) {
    const shell::PlayFrame frame =
        shell::addPlayFrame(scene, {.menuScene = menuScene, .pauseCorner = Anchor::top});
    // A piece pressed during the countdown is held, and shot if it is let go after "Go!".
    shell::addCountdown(scene).letTouchesThrough();
    Rink& rink = target::addTable(scene).add<Rink>();

    const target::Scoreboard board(frame.hud, target::game2Players(), stonesEach);
    ui::seatPlayers(scene, ui::seatFacings(board.players()));
    if (board.solo())
        addProgressBar(frame.hud, board.card(1));
    // The order matters: the referee finds a player's stone at index player - 1. Copying the list
    // into the setup is harmless to that, since a Stone only holds references to its objects.
    std::vector<Stone> stones;
    for (int player = 1; player <= board.players(); ++player)
        stones.push_back(addStone(scene, player));

    scene.add("Referee").add<kacpuanalti>(kacpuanalti::Setup{board, stones, rink, frame.result});
}

} // namespace

shell::Game game() {
    return {.name = title,
            .tile = tile,
            .players = "1–4 players",
            .scenes = {{menuScene, buildMenu}, {playScene, buildMatch}},
            .routes = {{playScene, {"1 player"}}, {playScene, {"4 players"}}}};
}

} // namespace thistlecap::curling
