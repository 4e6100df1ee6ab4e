/*
 * Builds the menu and the play scene, and offers them through game(). buildPlay lays out the sky,
 * the deadly border and a random level, then adds a home, a button, a score area and a character
 * per player. A press goes straight to its character; the characters share one RandomYildiz, but
 * each has its own ScoreArea. The referee is added last, since it takes over the finished list of
 * characters.
 */
#include "engine/core/random.h"
#include "engine/store/store.h"
#include "party/common/corner_game.h"
#include "party/star-launch/referee.h"

namespace thistlecap::star_launch {
namespace {

constexpr const char* title = "Star Launch";
constexpr const char* tile = "star-launch/tile";
constexpr const char* menuScene = "StarLaunchMenu";
constexpr const char* playScene = "StarLaunch";

constexpr float homeSwing = 42;
constexpr float homeSwingPeriod = 3.4f;

void buildMenu(Scene& scene) {
    shell::GameMenu menu(scene, title, tile,
                         "Tap to leap from planet to planet. The first with five stars wins!");
    menu.oneToFourPlayers(playersKey, playScene);
}

void addBorder(Scene& scene) {
    constexpr float thickness = 4;
    for (Vec2 side : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
        const Vec2 across = glm::abs(side);
        // The border on the right is 4 by 2 * (5 + 4) = 18 and centred on x = 8.4, so its inner
        // face is at 6.4, the edge of the field. The extra length closes the corners.
        const Vec2 size = across * thickness + (1.f - across) * 2.f * (fieldHalf + thickness);
        Object& border = scene.add("border").at(side * (fieldHalf + thickness / 2)).tagged(borderTag);
        border.add<BoxCollider2D>(size).asTrigger();
    }
}

void addBoard(Scene& scene, const Board& plan) {
    Object& board = scene.add("board").at(plan.place).tagged(boardTag);
    board.add<CircleCollider2D>(plan.radius).asTrigger();
    addBoardLook(board, plan.radius);
    party::keepSpinning(board, plan.spin);
}

Object& addHome(Scene& scene, int player) {
    const Vec2 corner = glm::sign(homeOf(player));
    Object& home = scene.add("home").at(homeOf(player)).tagged("anabolgeP" + std::to_string(player));
    home.add<CircleCollider2D>(homeRadius).asTrigger();
    addHomeLook(home, player);
    // The swing is set around the diagonal that points inwards: 45 degrees for player 1 at the
    // lower left. The sign flips for players 3 and 4, so that their swing mirrors that of 1 and 2.
    party::keepSwinging(home, angleOf(-corner), homeSwing * corner.x * corner.y, homeSwingPeriod);
    return home;
}

asilkarakter& addPlayer(Scene& scene, Object& hud, int player, RandomYildiz& stars) {
    const ui::Seat seat = ui::seat(hud, player);
    Button& button = party::seatButton(seat, player);
    auto& area = party::seatPlace(seat, "score area").add<ScoreArea>(ui::playerTint(player));
    // The home is made before the character, whose constructor places itself on it.
    auto& character = scene.add("character").add<asilkarakter>(player, addHome(scene, player), stars, area);
    button.pressed.add([&character] { character.addforcebutton(); });
    return character;
}

void buildPlay(Scene& scene) {
    const shell::PlayFrame frame = party::addCornerFrame(scene, menuScene);
    shell::addCountdown(scene).letTouchesThrough();
    // Half the height of the view: 0.4 more than the field's 5, above and below.
    ui::flatCamera(scene, 5.4f);
    addSky(scene);
    addBorder(scene);

    const Level chosen = level(rng().below(levelCount));
    for (const Board& board : chosen.boards)
        addBoard(scene, board);
    auto& stars = scene.add("stars").add<RandomYildiz>(chosen);

    const int players = party::storedPlayers(playersKey);
    ui::seatPlayers(scene, ui::seatFacings(players));
    std::vector<Ref<asilkarakter>> characters;
    for (int player = 1; player <= players; ++player)
        characters.push_back(addPlayer(scene, frame.hud, player, stars));
    auto& clock = party::addClock(party::clockPlace(frame.hud), party::timerControl9);
    scene.add("referee").add<Game1ScoreTime>(std::move(characters), clock, frame.result);
}

} // namespace

shell::Game game() {
    return party::cornerGame(title, tile, {menuScene, buildMenu}, {playScene, buildPlay});
}

} // namespace thistlecap::star_launch
