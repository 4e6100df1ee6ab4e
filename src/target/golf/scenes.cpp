#include "engine/store/store.h"
#include "shell/game.h"
#include "shell/game_frame.h"
#include "target/common/table.h"
#include "target/golf/keys.h"
#include "target/golf/match.h"
#include "target/golf/roulette.h"
#include "target/golf/solo.h"
#include "ui/button.h"
#include "ui/readouts.h"

namespace thistlecap::golf {
namespace {

constexpr const char* title = "Mini Golf";
constexpr const char* tile = "golf/tile";
constexpr const char* menuScene = "MiniGolfMenu";
constexpr const char* matchScene = "HedefGame3";
constexpr const char* soloScene = "HedefGame3p1";

constexpr std::array courseCounts{5, 7, 3};

/// The menu's choice of how many courses are played. It starts at five.
class GAME3mENU : public Component {
public:
    explicit GAME3mENU(Label& sayikackere) : sayikackere_(sayikackere) {}

    /// Right arrow and left arrow.
    void sagok() { choose(kackerebas_ + 1); }
    void solok() { choose(kackerebas_ - 1); }

private:
    void onStart() override { choose(0); }
    void choose(int index) {
        kackerebas_ = wrap(index, courseCounts.size());
        store().set(coursesKey, courseCounts[kackerebas_]);
        sayikackere_.text = std::to_string(courseCounts[kackerebas_]);
    }

    Label& sayikackere_;
    int kackerebas_ = 0;
};

/// The stored number of courses, or five if it is none that the menu offers.
int chosenCourses() {
    const int courses = store().getInt(coursesKey);
    return courses == 3 || courses == 7 ? courses : 5;
}

void buildMenu(Scene& scene) {
    shell::GameMenu menu(scene, title, tile,
                         "Pull back and let go. Be first into the hole, in three shots at most!");
    menu.heading("Holes to play");
    Object& row = menu.row(110);
    auto& count = row.add<GAME3mENU>(ui::plate(row, {}, {0, 0}));
    ui::iconButton(
        row, "left", {-200, 0}, [&count] { count.solok(); }, ui::thistle);
    ui::iconButton(
        row, "right", {200, 0}, [&count] { count.sagok(); }, ui::thistle);
    menu.playerCounts({1, 2, 3, 4}, [&canvas = menu.canvas](int players) {
        store().set(playersKey, players);
        canvas.redirect(players == 1 ? soloScene : matchScene);
    });
}

void buildMatch(Scene& scene) {
    const shell::PlayFrame frame = shell::addPlayFrame(
        scene,
        {.menuScene = menuScene, .pauseCorner = Anchor::top, .beforeLeaving = kacpuanaltiGame3::ResetGame});
    const int stored = store().getInt(playersKey);
    const target::Scoreboard board(frame.hud, stored == 3 || stored == 4 ? stored : 2, shotsEach);
    Green& green = target::addTable(scene).add<Green>();
    std::vector<Golfer> golfers;
    for (int player = 1; player <= board.players(); ++player)
        golfers.push_back(addGolfer(scene, player, board, green));

    auto& referee = scene.add("Referee").add<kacpuanaltiGame3>(
        kacpuanaltiGame3::Setup{board, golfers, green, frame.result, chosenCourses()});
    addRoulette(scene, board.players()).chosen.add([&referee](int player) { referee.teeOff(player); });
}

void buildSolo(Scene& scene) {
    const shell::PlayFrame frame =
        shell::addPlayFrame(scene, {.menuScene = menuScene, .pauseCorner = Anchor::top});
    const target::Scoreboard board(frame.hud, 1, shotsEach);
    Green& green = target::addTable(scene).add<Green>();
    scene.add("Referee").add<MiniGolfRandomp1>(MiniGolfRandomp1::Setup{
        board, addGolfer(scene, 1, board, green), green, frame.result, chosenCourses()});
}

} // namespace

shell::Game game() {
    return {.name = title,
            .tile = tile,
            .players = "1–4 players",
            .scenes = {{menuScene, buildMenu}, {matchScene, buildMatch}, {soloScene, buildSolo}},
            .routes = {{soloScene, {"1 player"}}, {matchScene, {"4 players"}}}};
}

} // namespace thistlecap::golf
