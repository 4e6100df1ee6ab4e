/*
 * Builds the first screen: rows for the player choice, the match button, two mode cards and the
 * shop links, with a purse and a free coins button on the root. Helpers make the buttons, and the
 * MenuController then binds them to an action, feedback and the shared lock, so it is created
 * before the rows. The player toggles go another way and call playerSecme directly.
 */
#include "shell/game_frame.h"
#include "soccer/core/keys.h"
#include "soccer/core/menus/free_coins.h"
#include "soccer/core/menus/screens/parts.h"
#include "soccer/core/menus/screens/screens.h"
#include "ui/effects.h"

#include <fmt/core.h>

namespace thistlecap::soccer {
namespace {

constexpr float columnWidth = ui::GameMenu::columnWidth;
constexpr float gap = 28;

/// The rows spring up one by one, to fill the first second, in which they take no taps.
Object& springingRow(ui::GameMenu& menu, float height, float delay) {
    return menu.row(height).add<ui::PopIn>(delay).object();
}

void addPlayerChoice(ui::GameMenu& menu, MenuController& controller) {
    // The stored mode doubles as the toggle's index: Rival::Cpu is 0, for one player, and
    // Rival::People is 1, for two.
    const int chosen = storedId(keys::gameMode, 2);
    const auto choose = [&controller](int index) { controller.playerSecme(index + 1); };
    // playerSecme plays the tap itself, so the toggles' own sound is cleared to avoid hearing two.
    for (const Ref<Toggle>& toggle :
         ui::choiceRow(menu.row(110), {"1 player", "2 players"}, {0, 0}, columnWidth, chosen, choose))
        ui::faceOf(*toggle).style.sound = {};
}

Button& matchButton(Object& row) {
    Button& button =
        textButton(row, "gameMode_1", {}, {0, 0}, {.size = {columnWidth, 190}, .tint = ui::green});
    ui::picture(frontOf(button), "soccer/mode-match", {-250, 4}, 200);
    ui::label(frontOf(button), "Play a match", {90, 0}, {.size = 76, .color = ui::ink});
    return button;
}

Button& modeCard(Object& row, int mode, float x, std::string caption, Picture art) {
    Button& card = cardButton(row, fmt::format("gameMode_{}", mode), {x, 0}, {(columnWidth - gap) / 2, 260});
    ui::picture(frontOf(card), art, {0, 34}, 176);
    ui::label(frontOf(card), std::move(caption), {0, -84}, {.size = 52, .color = ui::ink});
    return card;
}

/// The game's picture starts a match too.
Button& pictureButton(ui::GameMenu& menu) {
    // The picture already belongs to the menu, so it is renamed and made tappable in place. A
    // child of this name has to exist by now.
    Object& picture = *menu.root().findChild("game picture");
    picture.name = "gameMode_2";
    return picture.add<Button>(Vec2(520));
}

Button& freeCoinsButton(Object& canvas) {
    Button& button = textButton(canvas, "FreeCoinsButton", FreeCoinController::caption(), {-450, -236},
                                {.size = {640, 110}, .tint = ui::red, .textSize = 42});
    ui::picture(frontOf(button), "soccer/coins-few", {-306, 20}, 190);
    button.object().add<FreeCoinController>(button);
    button.object().add<ui::PopIn>(0.7f);
    return button;
}

} // namespace

void addShopRow(ui::GameMenu& menu, MenuController& controller) {
    // Three pitches less one gap make up the column: at a width of 1022, the pitch would be 350
    // and each button 322 wide.
    constexpr float pitch = (columnWidth + gap) / 3;
    Object& row = springingRow(menu, 110, 0.55f);
    const auto add = [&row](int index, const char* caption, Picture icon, Tint tint) -> Button& {
        return textButton(row, fmt::format("Btn-0{}", index + 1), caption, {ui::spread(index, 3, pitch), 0},
                          {.size = {pitch - gap, 110}, .tint = tint, .icon = icon, .textSize = 46});
    };
    controller.bindLink(add(0, "Shop", "icons/cart", ui::thistle), sceneNames::shop);
    controller.bindLink(add(1, "Coins", "icons/plus", ui::thistle), sceneNames::coinPacks);
    controller.bindQuit(add(2, "Quit", "icons/close", ui::plum));

    Object& coins = purse(menu.root());
    coins.name = "Status_2";
    Anchor& place = *coins.get<Anchor>(); // The right-hand corner is the sound switches'.
    place.fraction = Anchor::topLeft;
    place.offset.x = 165 + purseSize.x / 2;
    controller.bindLink(coins.add<Button>(purseSize + 20.f), sceneNames::coinPacks);
    // FreeCoinController handles the claim on its own click handler, so the button needs only the
    // feedback and the lock from here.
    controller.bindPassive(freeCoinsButton(menu.root()));
}

void buildMenu(Scene& scene, const MenuVariant& variant) {
    shell::GameMenu menu(
        scene, "Table Soccer", "soccer/tile",
        "Pull a disc back and let go to flick it. Take turns, and knock the ball into the goal.");
    auto& controller = menu.root().add<MenuController>(variant);

    addPlayerChoice(menu, controller);
    // In menuController, modes 1 and 2 hold the same choice, so this button and the picture do the
    // same. In menuController1 they differ by rival.
    controller.bindMode(matchButton(springingRow(menu, 190, 0.15f)), 1);
    controller.bindMode(pictureButton(menu), 2);

    // At a column width of 1000, the cards would be 486 wide with centres at -257 and 257, which
    // leaves just the gap of 28 between them.
    constexpr float cardX = (columnWidth + gap) / 4;
    Object& cards = springingRow(menu, 260, 0.35f);
    controller.bindMode(modeCard(cards, 3, -cardX, "Tournament", "soccer/cup"), 3);
    controller.bindMode(modeCard(cards, 4, cardX, "Penalties", "soccer/mode-penalty"), 4);
    addShopRow(menu, controller);
}

} // namespace thistlecap::soccer
