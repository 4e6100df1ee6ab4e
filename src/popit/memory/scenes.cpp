/*
 * Builds the menu and the table of the card game. The menu hands the number of players to the
 * table through the store. buildGame deals the cards, adds a clock for one player or score chips
 * for more, and gives them all to the manager, which reads the mode from the chips. Buttons and
 * the cloth are connected last, since both call the manager. The rays behind the result learn of a
 * win through the store, not from the manager.
 */
#include "engine/core/random.h"
#include "engine/store/store.h"
#include "popit/memory/keys.h"
#include "popit/memory/manager.h"
#include "shell/game_frame.h"
#include "ui/effects.h"
#include "ui/paint.h"

namespace thistlecap::memory_cards {
namespace {

constexpr const char* title = "Memory Cards";
constexpr const char* tile = "memory/tile";
constexpr const char* menuScene = "MemoryCardsMenu";
constexpr const char* playScene = "MemoryCards";

constexpr Rect field{{0, -50}, {1470, 864}};
constexpr Color felt = rgb(0x1D7A78);
constexpr float topRow = 480;

/// Lights its rays once a lone player's win is stored.
class Shine : public Component {
public:
    // Hidden at first; the spin runs on regardless, one turn in 40 seconds.
    Shine() : rays_(ui::drawing(object(), "shine", paintShine).object().hide()) {
        tween::spin(rays_, {0, 0, -360}, 40).ease(Ease::Linear).loops(Tween::forever);
    }

private:
    void onFrame() override { rays_.setShown(store().getInt(shineKey) == 1); }

    Object& rays_;
};

void buildMenu(Scene& scene) {
    shell::GameMenu menu(scene, title, tile,
                         "Turn over two cards. If they match, you score a point and go again!");
    menu.oneToFourPlayers(playersKey, playScene);
}

/// Each value twice, in random order.
std::vector<int> shuffledValues() {
    std::vector<int> values;
    for (int value = 1; value <= pairCount; ++value)
        values.insert(values.end(), 2, value);
    rng().shuffle(values);
    return values;
}

std::vector<Ref<Card>> initializeCards(Object& cloth) {
    // The rows must add up to twice pairCount, here 26. A longer layout would read past the
    // values, and a shorter one would leave cards undealt, so that the last pair could never be
    // found.
    constexpr std::array rowLengths{6, 7, 7, 6};
    const std::vector<int> values = shuffledValues();
    std::vector<Ref<Card>> cards;
    for (int row = 0; row < std::ssize(rowLengths); ++row)
        for (int column = 0; column < rowLengths[row]; ++column) {
            const Vec2 place{ui::spread(column, rowLengths[row], 204), 2 - ui::spread(row, 4, 208)};
            Object& card = cloth.child("card " + std::to_string(cards.size() + 1)).at(field.centre + place);
            // Grows with the distance from the middle: a card 600 away gets 0.2.
            card.add<ui::PopIn>(length(place) / 3000);
            // The size is read before the new card goes in, so the first card takes value 0 of the
            // list.
            cards.emplace_back(card.add<Card>(values[cards.size()]));
        }
    return cards;
}

void addReadouts(Object& hud, int players, Table& table) {
    constexpr TextStyle style{.size = 44, .color = ui::mist};
    table.stepText = ui::label(hud, {}, {-500, topRow}, style);
    table.matchText = ui::label(hud, {}, {480, topRow}, style);
    // The early return leaves the chips empty, and this is how the manager recognises a lone
    // player.
    if (players == 1) {
        table.clock = party::addClock(hud, party::timerControl7, {0, topRow - 6});
        return;
    }
    for (int player = 1; player <= players; ++player) {
        const ui::Seat seat = ui::seat(hud, player);
        // Added in player order, because the manager pairs chip and score by index.
        table.chips.emplace_back(ui::scoreChip(seat.corner, ui::playerTint(player), seat.place(98, 84)));
    }
}

/// The rim of the table, and a tab on it, take the colour of the player on turn, until the game is over.
void paintCloth(Painter& painter, const GameManagerS2S& manager) {
    if (manager.scores().size() == 1 || manager.finished())
        return ui::paintTable(painter, field, 24, felt, ui::wood);
    const int player = manager.playerOnTurn();
    const Tint tint = ui::playerTint(player);
    // The tab spans 385 to 515 in height, just above the field's edge at 382. It is painted before
    // the table, which covers its foot wherever they overlap.
    painter.box({{0, topRow - 30}, {340, 130}}, 36, tint.top);
    ui::paintTable(painter, field, 24, felt, tint);
    painter.text(std::string(ui::playerName(player)) + "'s turn", {0, topRow - 26},
                 {.size = 52, .color = ui::textOn(tint.top)});
}

void buildGame(Scene& scene) {
    // A stored 0 becomes 1 and a 7 becomes 4.
    const int players = std::clamp(store().getInt(playersKey), 1, 4);
    const shell::PlayFrame frame = shell::addPlayFrame(
        scene, {.menuScene = menuScene, .pauseCorner = players > 2 ? Anchor::left : Anchor::topLeft});
    ui::seatPlayers(scene, ui::seatFacings(players));
    // Starts without a painter: the cards need the cloth as their parent, the manager needs the
    // cards, and the painter needs the manager.
    Drawing& cloth = ui::drawing(frame.hud, "cloth", {});

    Table table;
    table.cards = initializeCards(cloth.object());
    addReadouts(frame.hud, players, table);
    // The table is passed without a move, because the loop below still needs its cards.
    auto& manager = scene.add("Manager").tagged("Manager").add<GameManagerS2S>(table, frame.result);
    // The touch area is 200 on a side, within the steps of 204 and 208 between cards. The lambda
    // keeps its own copy of the Ref, as the loop's table is local.
    for (const Ref<Card>& card : table.cards)
        card->object().add<Button>(cardSize + 14.f, [&manager, card] { manager.press(*card); });
    cloth.paint = [&manager](Painter& painter) { paintCloth(painter, manager); };
    if (players == 1)
        frame.result.behindCard().add<Shine>();
}

} // namespace

shell::Game game() {
    return {.name = title,
            .tile = tile,
            .players = "1–4 players",
            .scenes = {{menuScene, buildMenu}, {playScene, buildGame}},
            .routes = {{playScene, {"1 player"}}, {playScene, {"4 players"}}}};
}

} // namespace thistlecap::memory_cards
