/*
 * Builds the menu and the play scene, and describes the game to the shell. The menu's choices
 * travel through the store: the player count is saved when its button is pressed, the category
 * just before the play scene loads, and buildGame() reads both back. There the manager is made
 * first, because the painters draw straight from its Match, and it gets the finished parts through
 * bind() at the end.
 */
#include "engine/scene/scenes.h"
#include "engine/store/store.h"
#include "puzzle/hangman/art.h"
#include "puzzle/hangman/manager.h"
#include "shell/game_frame.h"
#include "ui/paint.h"

namespace thistlecap::hangman {
namespace {

constexpr const char* title = "Hangman";
constexpr const char* tile = "hangman/tile";
constexpr const char* menuScene = "HangmanMenu";
constexpr const char* playScene = "JXT_Main";

/// The menu's second step: a button for each category, each of which starts the game.
ui::Panel& addCategoryPanel(Scene& scene) {
    struct Choice {
        const char* caption;
        int category;
        Tint tint;
    };
    // The order here is that of the buttons, three to a row, and differs from that of the indices
    // in words.h. The numbers must therefore follow that array: "Fruit" is 3 although it comes
    // first.
    constexpr std::array<Choice, 9> choices{{{"Fruit", 3, ui::red},
                                             {"Animals", 1, ui::wood},
                                             {"Colors", 2, ui::blue},
                                             {"Shapes", 8, ui::yellow},
                                             {"Sports", 6, ui::green},
                                             {"Jobs", 4, ui::red},
                                             {"Brands", 7, ui::blue},
                                             {"Food", 5, ui::yellow},
                                             {"All", allWords, ui::thistle}}};
    ui::Panel& panel = ui::panel(scene, "Which words?", {1300, 720});
    for (int i = 0; i < std::ssize(choices); ++i) {
        // The category is captured by value because the click comes long after this function has
        // returned. It must be stored before the load, since buildGame() reads it from the store.
        const auto play = [category = choices[i].category] {
            storeCategory(category);
            scenes().load(playScene);
        };
        ui::button(panel.card(), choices[i].caption,
                   {ui::spread(i % 3, 3, 400), -30 - ui::spread(i / 3, 3, 186)}, play,
                   {.size = {370, 150}, .tint = choices[i].tint, .textSize = 64});
    }
    panel.addCloseButton();
    return panel;
}

void buildMenu(Scene& scene) {
    constexpr float categoriesWait = 1.25f;
    shell::GameMenu menu(scene, title, tile,
                         "Guess ten words, letter by letter. Whoever finishes a word scores it.");
    ui::Panel& panel = addCategoryPanel(scene);
    // The group keeps the category buttons from answering until the wait is over. The wait counts
    // from the building of the menu, not from the opening of the panel, so a player who takes
    // longer than 1.25 seconds over the player count never notices it.
    auto& gate = panel.card().add<Group>();
    gate.interactable = false;
    menu.canvas.after(categoriesWait, [&gate] { gate.interactable = true; });
    menu.playerCounts({1, 2, 3, 4}, [&panel](int players) {
        store().set(playersKey, players);
        panel.open();
    });
}

/// The scores stand beside the keyboard, in the order of the turns.
std::vector<Ref<ui::ScoreChip>> addChips(Object& hud, int players) {
    std::vector<Ref<ui::ScoreChip>> chips;
    for (int i = 0; i < players; ++i) {
        // Even indices go to the left and odd ones to the right, so three players get two chips on
        // the left and one on the right. The row count is rounded up: (3 + 1) / 2 = 2. Chip i
        // belongs to player i + 1, the same order as in Match::scores().
        const Vec2 place{i % 2 == 0 ? -835 : 835, -310 - ui::spread(i / 2, (players + 1) / 2, 160)};
        chips.emplace_back(ui::scoreChip(hud, ui::playerTint(i + 1), place))->object().scaled(1.2f);
    }
    return chips;
}

void buildGame(Scene& scene) {
    constexpr float wordRoom = 1180;
    const shell::PlayFrame frame = shell::addPlayFrame(scene, {.menuScene = menuScene});
    // The clamp covers a missing or odd stored value. Match takes the turn modulo the player
    // count, so a count of 0 would divide by zero.
    const int players = std::clamp(store().getInt(playersKey), 1, 4);
    auto& manager = scene.add("GameManager").add<S_GameManager>(players, storedCategory());
    // The painters below capture this reference and read the match each time they paint, so they
    // hold no state of their own to update. They depend on the manager staying alive as long as
    // they do.
    const Match& match = manager.match();

    Object& card = ui::drawing(frame.hud, "card",
                               [](Painter& painter) {
                                   ui::paintSlab(painter, {.size = {1780, 490}}, 56, ui::cream, 16);
                               })
                       .object()
                       .at(0, 160);
    Object& page = card.child("page").at(232, 0);
    // The mask cuts off what leaves the page, so the solved word vanishes at its edge as it slides
    // away. It is 1180 + 70 = 1250 wide, which leaves 35 on either side of the widest word.
    page.add<Mask>(Rect{.size = {wordRoom + 70, 490}});
    ui::drawing(page, "misses", [&match](Painter& painter) { paintMisses(painter, match); })
        .object()
        .at(0, -172);

    Object& progress = ui::pinned(frame.hud, Anchor::top, {0, -68});
    progress.add<Drawing>([&match](Painter& painter) { paintProgress(painter, match); });
    Object& left = ui::pinned(frame.hud, Anchor::topRight, {-110, -68});
    ui::label(left, "Words left", {-80, 0}, {.size = 44, .color = ui::mist, .align = Align::Right});

    manager.bind({
        .keyboard = frame.hud.child("Keyboard").at(0, -316).add<S_KeyClicked>(),
        .textWord =
            ui::drawing(page, "TextWord", [&match](Painter& painter) { paintWord(painter, match, wordRoom); })
                .object(),
        .hangman =
            ui::drawing(card, "hangman", [&match](Painter& painter) { paintHangman(painter, match.fault()); })
                .object()
                .at(-645, 0),
        .textTip = ui::label(page, {}, {0, 170}, {.size = 68, .color = ui::thistle.side}),
        .wordsLeft = ui::plate(left, std::to_string(wordsInGame), {0, 0}, 130),
        .wordMarker = ui::drawing(progress, "marker",
                                  [](Painter& painter) {
                                      painter.ring({0, 0}, 36, 7, ui::cream.top);
                                  })
                          .object()
                          .at(progressX(0), 0),
        .chips = addChips(frame.hud, players),
        .gameoverpanel = frame.result,
    });
}

} // namespace

shell::Game game() {
    return {.name = title,
            .tile = tile,
            .players = "1–4 players",
            .scenes = {{menuScene, buildMenu}, {playScene, buildGame}},
            .routes = {{playScene, {"4 players", "All"}}}};
}

} // namespace thistlecap::hangman
