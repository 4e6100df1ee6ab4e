/*
 * Builds the menu and the duel of the math game. The menu's toggles write straight into the shared
 * settings, and starting a duel adds the opponent and its strength before fading over. The duel
 * scene then takes its own copy of those settings, lays out two desks, a blackboard and a clock,
 * and hands them to the GameManager that runs the game.
 */
#include "engine/core/log.h"
#include "puzzle/math/duel.h"
#include "shell/game_frame.h"
#include "ui/effects.h"
#include "ui/paint.h"
#include "ui/sound.h"

namespace thistlecap::math_game {
namespace {

constexpr const char* title = "Math Game";
constexpr const char* tile = "math/tile";
constexpr const char* duelScene = "MathGame";
constexpr Color slate = rgb(0x24594D);

/// Whether a duel can be played; if not, says why.
bool isReady() {
    // All four toggles can be switched off, and drawQuestion() needs at least one operator to pick
    // from.
    if (shared<Settings>().hasOperator())
        return true;
    log::debug("Select");
    ui::announce("Choose a kind of sum first", ui::red);
    ui::playEffect("common/denied", 0.5f);
    return false;
}

// Writes the opponent into the shared settings before the fade, because buildDuel() reads them
// when the scene is built. If no operator is chosen it changes nothing and stays on the menu.
void startDuel(shell::LevelChanger& fade, bool againstComputer, int strength) {
    if (!isReady())
        return;
    shared<Settings>().AI = againstComputer;
    shared<Settings>().ai_difficult = strength;
    fade.FadeToLevel(duelScene);
}

ui::Panel& addStrengthPanel(Scene& scene, shell::LevelChanger& fade) {
    ui::Panel& panel = ui::panel(scene, "Computer", {760, 640});
    const std::array<std::pair<const char*, Tint>, 3> strengths{
        {{"Easy", ui::green}, {"Medium", ui::yellow}, {"Hard", ui::red}}};
    // The index doubles as the strength that the rules look up, so the order must stay from
    // weakest to strongest. The handler captures it by value, as the loop variable is gone by the
    // time of a tap.
    for (int i = 0; i < std::ssize(strengths); ++i)
        ui::button(panel.card(), strengths[i].first, {0, -30 - ui::spread(i, 3, 158)},
                   [&fade, i] { startDuel(fade, true, i); },
                   {.size = {600, 126}, .tint = strengths[i].second, .textSize = 60});
    panel.addCloseButton();
    return panel;
}

void buildMenu(Scene& scene) {
    shell::GameMenu menu(scene, title, tile, "Be first to tap the right answer. A wrong one costs a point!");
    Settings& settings = shared<Settings>();
    // Each visit to the menu starts afresh with addition and subtraction. Fields not named here,
    // such as AI, fall back to their defaults.
    settings = {.operators = {true, true, false, false}, .difficult = 1};

    menu.heading("Kinds of sum");
    Object& row = menu.row(170);
    const std::array<std::pair<const char*, Operator>, 4> signs{{{"+", Operator::Addition},
                                                                 {"–", Operator::Subtraction},
                                                                 {"×", Operator::Multiplication},
                                                                 {"÷", Operator::Division}}};
    for (int i = 0; i < std::ssize(signs); ++i) {
        // Indexed by the operator and not by i, because the buttons are not in the enum's order:
        // the third button, "×", is operators[3]. The reference stays good for the handler below,
        // since the shared settings last for the run.
        bool& inUse = settings.operators[static_cast<std::size_t>(signs[i].second)];
        Toggle& toggle = ui::toggleButton(row, signs[i].first, {ui::spread(i, 4, 207), 0}, inUse,
                                          {.size = {180, 160}, .textSize = 150});
        toggle.changed.add([&inUse](bool on) { inUse = on; });
        toggle.object().findChild("label")->localPosition.y = 14; // Signs sit lower than capitals.
    }

    shell::LevelChanger& fade = menu.canvas.fade;
    // The strength panel is built once, when this handler is made, and a tap merely opens it. For
    // two players the strength of 0 goes unused, as AI is off. For one, the operators are checked
    // before the panel opens, and again in startDuel() once a strength is picked.
    menu.playerCounts({1, 2}, [&fade, &strengths = addStrengthPanel(scene, fade)](int players) {
        if (players == 2)
            startDuel(fade, false, 0);
        else if (isReady())
            strengths.open();
    });
}

/// The blackboard. Two players each read the question from their own side.
std::vector<Ref<Label>> addBlackboard(Object& hud, bool twoReaders) {
    Object& board =
        ui::drawing(
            hud, "blackboard",
            [twoReaders](Painter& painter) {
                ui::paintTable(painter, {.size = {1290, twoReaders ? 440 : 480}}, 26, slate, ui::wood);
                const Color chalk = mix(slate, white, 0.16f);
                if (twoReaders)
                    painter.line({-580, 0}, {580, 0}, 6, chalk);
                for (const auto& [sign, place] : {std::pair{"+", Vec2(-560, 150)},
                                                  {"÷", {560, 150}},
                                                  {"=", {560, -150}},
                                                  {"×", {-560, -150}}})
                    painter.text(sign, place, {.size = 130, .color = chalk});
            })
            .object()
            .at(0, twoReaders ? 6 : 36);

    // Two readers share the board's height, so each gets a smaller text on its own side of the
    // middle line.
    const TextStyle style{.size = twoReaders ? 170.f : 250.f, .color = ui::cream.top, .width = 980};
    // The labels start empty; GameManager::send_question() writes the same question into each of
    // them.
    std::vector<Ref<Label>> labels{ui::label(board, {}, {0, twoReaders ? -110 : 0}, style)};
    if (twoReaders)
        labels.emplace_back(ui::label(board, {}, {0, 110}, style))->object().turned(180);
    return labels;
}

Label& addClock(Object& hud) {
    Object& dial = ui::drawing(hud, "clock",
                               [](Painter& painter) {
                                   ui::paintCoin(painter, {0, 0}, 96, ui::cream, 10);
                                   painter.ring({0, 0}, 80, 9, ui::yellow.top);
                               })
                       .object()
                       .at(812, 0);
    // Must match the time that GameManager starts from, as this text stands until the countdown is
    // over and the clock first runs.
    return ui::label(dial, "60", {0, 0}, {.size = 92, .color = ui::ink});
}

void buildDuel(Scene& scene) {
    // A copy, so the duel keeps its rules while it runs. A restart builds the scene again from the
    // shared settings and so meets the same opponent.
    const Settings settings = shared<Settings>();
    shell::LevelChanger& fade = shell::addFader(scene);
    const shell::PlayFrame frame =
        shell::addPlayFrame(scene, {.pauseCorner = Anchor::left,
                                    .restart = [&fade] { fade.FadeToLevel(duelScene); },
                                    .leave = [&fade] { fade.FadeToLevel(shell::mainMenuScene); }});
    shell::addCountdown(scene);
    // A second player sits across the table.
    const float farFacing = settings.AI ? 0 : 180;
    ui::seatPlayers(scene, {0, farFacing});
    Object& near = frame.hud.child("desk").at(0, -392);
    // The computer's buttons are 140 high and a player's 200, so its desk sits 30 further out for
    // the same outer edge: 428 + 70 and 398 + 100 both make 498.
    Object& far = frame.hud.child("desk").at(0, settings.AI ? 428 : 398).turned(farFacing);
    // The order of the desks is the side number in GameManager: 0 is the near player, and 1 is the
    // far one or the computer.
    scene.add("GameManager")
        .add<GameManager>(
            settings, GameManager::Parts{.desks = {near.add<Desk>(1, false), far.add<Desk>(2, settings.AI)},
                                         .questiontxt = addBlackboard(frame.hud, !settings.AI),
                                         .timetxt = addClock(frame.hud),
                                         .game_over_panel = frame.result});
}

} // namespace

shell::Game game() {
    // The duel is registered under the same constant that startDuel() and the restart fade to, so
    // the names cannot drift apart.
    return {.name = title,
            .tile = tile,
            .players = "1–2 players",
            .scenes = {{"MathGameMain", buildMenu}, {duelScene, buildDuel}},
            .routes = {{duelScene, {"2 players"}}, {duelScene, {"1 player", "Hard"}}}};
}

} // namespace thistlecap::math_game
