/*
 * Builds the menu and the table of the race, for which the stored number of players decides nearly
 * everything. One player gets a clock and four wheels with a single pop for each bubble; several
 * get one larger goal each, on a wheel at their own station with a name tag. The referee goes on
 * the table itself and receives the wheels together with the clock or null. Name tags listen to
 * their wheel's signals and need no word from the referee.
 */
#include "engine/store/store.h"
#include "popit/race/keys.h"
#include "popit/race/referee.h"
#include "shell/game_frame.h"
#include "ui/paint.h"

#include <fmt/core.h>

namespace thistlecap::popit_race {
namespace {

constexpr const char* title = "Pop-it Race";
constexpr const char* tile = "popit-race/tile";
constexpr const char* menuScene = "PopitRaceMenu";
constexpr const char* playScene = "PopitRace";

constexpr Color tarmac = rgb(0x27406B);
constexpr int popsPerBubbleInARace = 5;

void buildMenu(Scene& scene) {
    shell::GameMenu menu(scene, title, tile,
                         "Be the first to pop 50 bubbles. Playing alone? Clear four wheels in time!");
    menu.oneToFourPlayers(playersKey, playScene);
}

/// A chequered finish line across the table.
void paintFinishLine(Painter& painter) {
    constexpr int columns = 32;
    constexpr int rows = 4;
    constexpr float square = 58;
    // Starting at column % 2 and stepping by two makes the chequers: even columns fill rows 0 and
    // 2, odd ones 1 and 3.
    for (int column = 0; column < columns; ++column)
        for (int row = column % 2; row < rows; row += 2) {
            const Vec2 place{ui::spread(column, columns, square), 4 + ui::spread(row, rows, square)};
            painter.box({place, Vec2(square)}, 6, mix(tarmac, white, 0.07f));
        }
}

std::vector<Ref<Wheel>> addSoloWheels(Object& table) {
    constexpr int count = 4;
    std::vector<Ref<Wheel>> wheels;
    for (int index = 0; index < count; ++index) {
        // Even wheels lie low and odd ones high, in a zigzag.
        const Vec2 place{ui::spread(index, count, 424), index % 2 == 0 ? -200 : 140};
        Object& wheel = table.child(fmt::format("P1-{}", index)).at(place).scaled(1.08f);
        // The tints of players 1 to 4 only tell the wheels apart here; all four belong to one
        // player.
        wheels.emplace_back(wheel.add<Wheel>(ui::playerTint(index + 1), 1, "PatButton", 0.f));
    }
    return wheels;
}

/// A tag that invites the first pop, and then bears the player's name. It darkens with a wheel that lost.
void addNameTag(Object& table, const popit::Station& station, Vec2 place, Wheel& wheel) {
    const Tint tint = station.tint();
    Object& tag = table.child("name tag").at(place).turned(station.facing());
    Drawing& slab = tag.add<Drawing>([tint](Painter& painter) {
        ui::paintGlossySlab(painter, {.size = {196, 88}}, 30, tint, 8);
    });
    Label& text = ui::label(tag, "Pop!", {0, 0}, {.size = 52, .color = ui::textOn(tint.top)});
    Tween beckon = tween::scale(tag, 1.1f, 0.4f).loops(Tween::forever, Loop::Yoyo);
    // The callbacks outlive this function, so the player's number is copied out of the station,
    // which belongs to the caller's loop. The lambda is mutable because it stops its own copy of
    // the tween.
    auto showName = [&tag, &text, beckon, player = station.player]() mutable {
        beckon.stop();
        // The beckoning may stop anywhere up to 1.1, so the size is set back.
        tag.scaled(1);
        text.text = ui::playerName(player);
    };
    // Runs on each pop, though only the first one changes what the tag shows.
    wheel.popped.add(showName);
    wheel.lost.add([showName, &slab, &text]() mutable {
        // A player who never popped a bubble still has the invitation up.
        showName(); // Once the race is over, it calls nobody to pop.
        tween::color(slab, Wheel::gloom, 0.6f);
        tween::color(text, Wheel::gloom, 0.6f);
    });
}

std::vector<Ref<Wheel>> addRaceWheels(Object& table, int players) {
    std::vector<Ref<Wheel>> wheels;
    // The referee finds a wheel by player number less one, so this order must be that of the
    // players.
    for (const popit::Station& station : popit::stationsFor(players)) {
        const std::string name = ui::playerName(station.player);
        Object& holder = table.child(name + " wheel").at(station.area.centre + Vec2(0, 5));
        // Two players have room for wheels at 1.66; three or four get 0.93.
        auto& wheel =
            holder.scaled(players == 2 ? 1.66f : 0.93f)
                .add<Wheel>(station.tint(), popsPerBubbleInARace, "PatButton" + name, station.facing());
        addNameTag(table, station, station.place({334, players == 2 ? 424 : 0}), wheel);
        wheels.emplace_back(wheel);
    }
    return wheels;
}

void buildGame(Scene& scene) {
    const int players = popit::storedPlayerCount(playersKey);
    const shell::PlayFrame frame = shell::addPlayFrame(
        scene, {.menuScene = menuScene, .pauseCorner = players == 1 ? Anchor::topLeft : Anchor::top});
    shell::addCountdown(scene);
    Object& table = frame.hud;
    popit::addStationTable(table, players, tarmac, paintFinishLine);
    ui::seatPlayers(scene, ui::seatFacings(players));
    // Null for a race. The same pointer picks the wheels below and the referee's way of judging,
    // so the two cannot disagree.
    auto* clock = players == 1 ? &party::addClock(table, party::timerControl2, {212, 430}) : nullptr;
    table.add<PopitFinal>(clock ? addSoloWheels(table) : addRaceWheels(table, players), clock, frame.result);
}

} // namespace

shell::Game game() {
    return {.name = title,
            .tile = tile,
            .players = "1–4 players",
            .scenes = {{menuScene, buildMenu}, {playScene, buildGame}},
            .routes = {{playScene, {"1 player"}}, {playScene, {"4 players"}}}};
}

} // namespace thistlecap::popit_race
