/*
 * Builds the shop's hub, its two shelves and the coin packs from one shared frame, `shopScreen`,
 * which supplies title, purse and back button and returns the screen's controller. The builders
 * draw the cards and hand each one to that controller, which decides what a tap does. On the
 * shelves, each card also listens to the controller's `changed` signal and asks its item again
 * whether it is bought or affordable, so one purchase refreshes every card.
 */
#include "soccer/core/formations.h"
#include "soccer/core/look/badges.h"
#include "soccer/core/menus/screens/parts.h"
#include "soccer/core/menus/screens/screens.h"
#include "soccer/core/menus/shop.h"
#include "ui/paint.h"

#include <fmt/core.h>

namespace thistlecap::soccer {
namespace {

constexpr float shelfY = -50;

/// The frame of every shop screen: its title, the purse and the way back. Returns its controller.
template <class Controller>
Controller& shopScreen(Scene& scene, std::string title) {
    // `Controller` has to be a component that can be built without arguments and that has a
    // `bindBack` taking a button.
    Object& canvas = titledScreen(scene, std::move(title));
    auto& controller = canvas.add<Controller>();
    controller.bindBack(backButton(canvas));
    purse(canvas);
    return controller;
}

void addHint(Object& canvas, std::string text) {
    ui::label(canvas, std::move(text), {0, -450}, {.size = 44, .color = ui::mist});
}

/// A plaque at the foot of a card.
void addPlaque(Object& front, std::string text, Rect area, Tint tint) {
    const auto paint = [area, tint](Painter& painter) { ui::paintGlossySlab(painter, area, 32, tint, 8); };
    ui::drawing(front, "plaque", paint);
    ui::label(front, std::move(text), area.centre, {.size = 60, .color = ui::textOn(tint.top)});
}

/// A price with a coin, which is faint while it is too dear and says "Owned" once it is paid.
void addPriceTag(ShopController& shop, Object& front, ShopItemProperties item, Rect area) {
    Object& tag = front.child("price").at(area.centre);
    const float height = area.size.y;
    // The pill is painted white so that its `color`, set by the listener below, decides how it
    // looks.
    auto& pill = tag.add<Drawing>(
        [size = area.size](Painter& painter) { painter.box({.size = size}, size.y / 2, white); });
    // The coin sits in the pill's rounded left end. For an area of 180 by 56 its centre is at (56
    // - 180) / 2 = -62, which is 28 from the edge, half the height.
    Sprite& icon = ui::picture(tag, "common/coin", {(height - area.size.x) / 2, 0}, 0.76f * height);
    Label& price = ui::label(tag, std::to_string(item.itemPrice), {0.36f * height, 0},
                             {.size = 0.68f * height, .color = ui::cream.top});
    // The colour is first set when `changed` fires. Each time, the item is asked afresh, so buying
    // one thing can turn the price of another faint when the coins no longer reach.
    shop.changed.add([&pill, &icon, &price, item] {
        if (item.bought()) {
            pill.color = ui::green.side;
            icon.picture = "icons/check";
            price.text = "Owned";
        } else {
            pill.color = item.affordable() ? ui::night : ui::stone.top;
        }
    });
}

/// The card of the item at `index` on a shelf. It turns green, and takes no more taps, once it is bought.
Object& addItemCard(ShopController& shop, ShopItemProperties item, int index, Rect area) {
    constexpr Tint bought{rgb(0xB4F2D2), ui::green.top};
    // The number in the name runs from 1 to 3 and then starts again, so the cards at index 0 and 3
    // are both "shopItem_1". A name alone does not single out a card on a longer shelf.
    Button& card =
        cardButton(shop.object(), fmt::format("shopItem_{}", index % 3 + 1), area.centre, area.size);
    shop.bindItem(card, item);
    shop.changed.add([&card, item, bought] {
        card.interactable = !item.bought();
        ui::faceOf(card).style.tint = item.bought() ? bought : ui::cream;
    });
    return frontOf(card);
}

void addTeamCard(ShopController& shop, ShopItemProperties item, int index, Vec2 place) {
    Object& front = addItemCard(shop, item, index, {place, {350, 250}});
    ui::label(front, std::string(teamName(item.id)), {0, 84}, ui::cardText);
    ui::drawing(front, "badge", [badge = badgeOf(item.id)](Painter& painter) {
        paintBadge(painter, badge, {-96, -24}, 66);
    });
    // The bars stand at y = 34, 4 and -26. They are filled once and need no listener, because a
    // card keeps its team.
    float y = 34;
    for (const Skill& skill : skills) {
        skillBar(front, skill, item.id, {{88, y}, {130, 16}});
        y -= 30;
    }
    addPriceTag(shop, front, item, {{68, -80}, {180, 56}});
}

void addFormationCard(ShopController& shop, ShopItemProperties item, int index, Vec2 place) {
    Object& front = addItemCard(shop, item, index, {place, {410, 640}});
    ui::label(front, std::string(FormationManager::getFormationString(item.id)), {0, 244},
              {.size = 68, .color = ui::ink});
    // The shelf shows each formation from side 1, whichever side it will be used on.
    ui::drawing(front, "board", [item](Painter& painter) { paintFormation(painter, item.id, 1, 350); })
        .object()
        .at(0, 10);
    addPriceTag(shop, front, item, {{0, -240}, {280, 88}});
}

void paintBadgeCluster(Painter& painter) {
    constexpr std::array teams{4, 7, 18, 29, 13, 24};
    // The first three teams form the upper row and the others the lower one. Badges 176 across at
    // a spacing of 196 leave 20 between neighbours.
    for (int i = 0; i < std::ssize(teams); ++i)
        paintBadge(painter, badgeOf(teams[i]), Vec2(ui::spread(i % 3, 3, 196), i < 3 ? 100 : -100), 88);
}

} // namespace

void buildShop(Scene& scene) {
    auto& hub = shopScreen<ShopManager>(scene, "Shop");
    // `paint` is `auto` because the two shelves pass different types, a lambda and a plain
    // function.
    const auto addShelf = [&hub](int number, const char* caption, const char* sceneName, auto paint) {
        Button& card = cardButton(hub.object(), fmt::format("shopItem_{}", number),
                                  {ui::spread(number - 1, 2, 760), shelfY + 30}, {680, 680});
        ui::drawing(frontOf(card), "picture", paint).object().at(0, 72);
        addPlaque(frontOf(card), caption, {{0, -236}, {480, 112}}, ui::thistle);
        hub.bindShelf(card, sceneName);
    };
    addShelf(1, "Formations", sceneNames::formationShop,
             [](Painter& painter) { paintFormation(painter, 1, 1, 420); });
    addShelf(2, "Teams", sceneNames::teamShop, paintBadgeCluster);
    addHint(hub.object(), "Beat the CPU and win tournaments to earn coins.");
}

void buildTeamShop(Scene& scene) {
    constexpr int columns = 5;
    constexpr Vec2 pitch{372, 290};
    auto& shop = shopScreen<ShopController>(scene, "Teams");
    const auto items = teamsForSale();
    const int count = static_cast<int>(items.size());
    // Rounds up, so a last row that is only partly filled still counts: 12 teams give (12 + 4) / 5
    // = 3 rows.
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        // Item 7 falls in column 2 of row 1, both counted from 0. The minus sign puts row 0 at the
        // top, as y grows upwards. A short last row fills from the left, since its cells are
        // spread over all five columns.
        const Vec2 cell{ui::spread(i % columns, columns, pitch.x), -ui::spread(i / columns, rows, pitch.y)};
        addTeamCard(shop, items[i], i, cell + Vec2(0, shelfY - 10));
    }
}

void buildFormationShop(Scene& scene) {
    auto& shop = shopScreen<ShopController>(scene, "Formations");
    const auto items = formationsForSale();
    const int count = static_cast<int>(items.size());
    // All formations stand in a single row, centred for any count. Cards 410 wide at a spacing of
    // 450 leave 40 between them.
    for (int i = 0; i < count; ++i)
        addFormationCard(shop, items[i], i, {ui::spread(i, count, 450), shelfY + 30});
    addHint(shop.object(), "Tap a formation to buy it.");
}

void buildCoinPacks(Scene& scene) {
    struct Pack {
        int coins;
        const char* art;
    };
    constexpr std::array packs{Pack{200, "soccer/coins-few"}, Pack{500, "soccer/coins-bag"},
                               Pack{2500, "soccer/coins-chest"}};

    auto& money = shopScreen<MoneyController>(scene, "Coins");
    // The plaque and the binding read the same `coins`, so a card pays what it says. The 3 given
    // to `spread` is the number of packs and must change with the array.
    for (int i = 0; i < std::ssize(packs); ++i) {
        Button& card = cardButton(money.object(), fmt::format("coinPack_{}", i + 1),
                                  {ui::spread(i, 3, 550), shelfY + 30}, {490, 640});
        ui::picture(frontOf(card), packs[i].art, {0, 74}, 420);
        addPlaque(frontOf(card), fmt::format("+{}", packs[i].coins), {{0, -216}, {360, 112}}, ui::yellow);
        money.bindPack(card, packs[i].coins);
    }
    addHint(money.object(), "Help yourself: every pack is free.");
}

} // namespace thistlecap::soccer
