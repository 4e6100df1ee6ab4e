/*
 * Supplies the shared pieces of the games with a button in each corner: the catalogue entry, the
 * play frame, the places for clock and score, endless movements and the closing of a game. The
 * pause button, the clock and the seats are all placed by the same strip width, so a change to it
 * moves them together.
 */
#include "party/common/corner_game.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/scene/game_time.h"
#include "engine/store/store.h"
#include "ui/sound.h"

namespace thistlecap::party {
namespace {

/// The middle of the strip that the table leaves free at each side.
constexpr float sideStrip = 150;

} // namespace

int storedPlayers(const char* key) {
    const int players = store().getInt(key);
    return players >= 1 && players <= mostPlayers ? players : mostPlayers;
}

shell::Game cornerGame(std::string name, std::string tile, SceneEntry menu, SceneEntry play) {
    shell::Game game{.name = std::move(name), .tile = std::move(tile), .players = "1–4 players"};
    // Each route copies the play scene's name, so the routes have to be made before `play` is
    // moved into the scenes.
    for (const char* choice : {"1 player", "2 players", "3 players", "4 players"})
        game.routes.push_back({play.name, {choice}});
    game.scenes = {std::move(menu), std::move(play)};
    return game;
}

shell::PlayFrame addCornerFrame(Scene& scene, std::string menuScene, Action beforeLeaving) {
    shell::addSceneCanvas(scene);
    const shell::PlayFrame frame = shell::addPlayFrame(scene, {.menuScene = std::move(menuScene),
                                                               .pauseCorner = Anchor::left,
                                                               .beforeLeaving = std::move(beforeLeaving)});
    frame.pauseButton.object().get<Anchor>()->offset.x = sideStrip;
    return frame;
}

Object& clockPlace(Object& hud) {
    return ui::pinned(hud, Anchor::right, {-sideStrip, 0}).scaled(0.88f);
}

Button& seatButton(const ui::Seat& seat, int player) {
    Button& button = ui::playerButton(seat.corner, player, seat.place(sideStrip, sideStrip));
    Object& hand = ui::picture(button.object(), "common/hand", {16, -42}, 130).object();
    tween::scale(hand, 0.82f, 0.4f).ease(Ease::InOutSine).loops(Tween::forever, Loop::Yoyo);
    button.pressed.add([&hand] { hand.hide(); });
    return button;
}

Object& seatPlace(const ui::Seat& seat, std::string name) {
    return seat.corner.child(std::move(name)).at(seat.place(sideStrip, 376));
}

void keepSpinning(Object& object, float degreesPerSecond) {
    // The turn takes the sign of the speed, which keeps the duration positive: -90 gives a turn of
    // -360 in 4 s. The speed must not be zero, as it is the divisor.
    const Vec3 turn{0, 0, std::copysign(360.f, degreesPerSecond)};
    tween::spin(object, turn, turn.z / degreesPerSecond).ease(Ease::Linear).loops(Tween::forever);
}

void keepSwinging(Object& object, float middle, float reach, float period) {
    // The phase runs evenly from 0 to 360, as the sine itself slows the swing at its ends. With a
    // middle of 10 and a reach of 5, one period goes through 10, 15, 10, 5 and back to 10.
    const auto swing = [&object, middle, reach](float phase) {
        object.turned(middle + reach * direction(phase).y);
    };
    swing(0);
    tween::value(object, 0, 360, period, swing).ease(Ease::Linear).loops(Tween::forever);
}

void playVaried(const Clip& clip, float volume) {
    constexpr std::array pitches{0.88f, 1.f, 1.14f};
    ui::playEffect(clip, volume, decorRng().pick(pitches));
}

Routine showResult(ui::ResultPanel& panel, ui::Outcome outcome, float freezeAfter) {
    panel.show(outcome.silent());
    co_await seconds(freezeAfter);
    // The scale stays at 0 until other code raises it, as a clock whose kind `resumes` does when
    // it starts.
    gameTime().scale = 0;
}

} // namespace thistlecap::party
