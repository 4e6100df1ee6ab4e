/*
 * Builds the menus of two flick games and the setup screen that they share. Each menu first
 * records its setup variant in the shared `NextSetup`, then fills a framed column with player
 * choices, mode buttons and a shop row, all tied to one `MenuController`. Both menus lead to the
 * same setup scene, so `buildModeSetup` relies on that record to know which game it serves.
 */
#include "soccer/modes/menus.h"

#include "engine/store/store.h"
#include "shell/game_frame.h"
#include "soccer/core/menus/screens/parts.h"
#include "soccer/core/menus/screens/screens.h"
#include "ui/effects.h"

namespace thistlecap::soccer {
namespace {

constexpr float columnWidth = ui::GameMenu::columnWidth;

// Until a menu has been built, this stands for Finger Knockout's setup.
struct NextSetup {
    SetupVariant variant = ConfigControllerS1;
};

// `chosen` should be among `counts`: 4 in {2, 4} gives index 1, while a missing number would give
// the list's size, one past the last caption.
void addPlayerChoice(ui::GameMenu& menu, MenuController& controller, std::vector<int> counts, int chosen) {
    std::vector<std::string> captions;
    for (const int count : counts)
        captions.push_back(std::to_string(count));
    const auto index = static_cast<int>(std::ranges::find(counts, chosen) - counts.begin());
    // The list is copied into the callback, which outlives this call; the controller is held by
    // reference.
    const auto choose = [&controller, counts](int choice) { controller.playerSecme(counts[choice]); };
    for (const Ref<Toggle>& toggle : menu.options("Players", captions, index, choose))
        ui::faceOf(*toggle).style.sound = {};
}

void addModeButton(ui::GameMenu& menu, MenuController& controller, int mode, std::string caption,
                   ui::ButtonStyle style) {
    // The value follows the mode's number, not the row's place: mode 1 gets 0.1 and mode 4 gets
    // 0.4.
    Object& row = menu.row(style.size.y).add<ui::PopIn>(0.1f * static_cast<float>(mode)).object();
    controller.bindMode(
        textButton(row, "gameMode_" + std::to_string(mode), std::move(caption), {0, 0}, std::move(style)),
        mode);
}

void addPlayButton(ui::GameMenu& menu, MenuController& controller, int mode) {
    addModeButton(menu, controller, mode, "Play",
                  {.size = {columnWidth, 180}, .tint = ui::green, .icon = "icons/play", .textSize = 80});
}

} // namespace

void buildKnockoutMenu(Scene& scene) {
    shared<NextSetup>().variant = ConfigControllerS1;
    shell::GameMenu menu(scene, knockoutTitle, knockoutTile,
                         "Flick your pieces and knock the others off the ice.");
    auto& controller = menu.root().add<MenuController>(MenuControllerS1);
    addPlayerChoice(menu, controller, {1, 2, 3, 4}, knockoutPlayerCount());
    addPlayButton(menu, controller, 1);
    addModeButton(menu, controller, 4, "Soccer penalties",
                  {.size = {columnWidth, 124}, .tint = ui::cream, .icon = "icons/trophy"});
    addShopRow(menu, controller);
}

void buildChallengeMenu(Scene& scene) {
    shared<NextSetup>().variant = ConfigControllerS2;
    shell::GameMenu menu(scene, challengeTitle, challengeTile,
                         "Everyone at once: flick every ball out of your own zone!");
    auto& controller = menu.root().add<MenuController>(MenuControllerS2);
    // A stored 4 stays 4 and any other number, such as 3, becomes 2, so the choice is in the list
    // below.
    const int players = store().getInt(keys::ballChallengePlayers) == 4 ? 4 : 2;
    store().set(keys::ballChallengePlayers, players); // What shows as chosen is chosen.
    addPlayerChoice(menu, controller, {2, 4}, players);
    addPlayButton(menu, controller, 2);
    addShopRow(menu, controller);
}

void buildModeSetup(Scene& scene) {
    buildSetup(scene, shared<NextSetup>().variant);
}

} // namespace thistlecap::soccer
