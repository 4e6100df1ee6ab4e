/*
 * Draws who begins while the manager is switched off. The light steps along the players' pictures,
 * blinks on the one where it stops, and that player is written to the manager's state before the
 * manager is switched on again.
 */
#include "soccer/modes/knockout/roulette.h"

#include "engine/core/random.h"
#include "ui/effects.h"
#include "ui/screen.h"
#include "ui/sound.h"

namespace thistlecap::soccer {
namespace {

constexpr Vec2 size{1000, 400};

} // namespace

sirakod1::sirakod1(GlobalGameManager& manager)
    : manager_(manager), panel_(object().add<ui::Panel>("Who starts?", size)) {
    const int players = manager.fixture.players;
    manager.setEnabled(false);
    for (int i = 0; i < players; ++i)
        playerlar_.emplace_back(ui::picture(panel_.card(),
                                            Picture("common/smiling-ball", ui::playerTint(i + 1)),
                                            {ui::spread(i, players, 220), 0}, 170));
}

void sirakod1::onStart() {
    panel_.repeatTitleToSeats(size);
    run(spin());
}

void sirakod1::light(std::optional<int> index) {
    for (int i = 0; i < std::ssize(playerlar_); ++i) {
        // An empty index equals no number, so every picture is then dimmed and shrunk.
        playerlar_[i]->color = i == index ? white : rgb(0x878787);
        playerlar_[i]->object().scaled(i == index ? 1.25f : 0.85f);
    }
}

Routine sirakod1::spin() {
    constexpr float volume = 0.3f;
    int sira = 0;
    light(sira);
    // The chance lies in the number of steps, as the light starts on player 1. With three players,
    // 10 steps end at index 10 % 3 = 1, which is player 2.
    for (int steps = rng().between(10, 17); steps > 0; --steps) {
        co_await seconds(0.1f);
        sira = (sira + 1) % manager_.fixture.players;
        light(sira);
        ui::playEffect("common/spin-tick", volume);
        co_await nextFrame();
    }
    ui::playEffect("common/star", volume);
    for (int blink = 0; blink < 5; ++blink) {
        // Even blinks light the picture and odd ones darken it, so the fifth leaves it lit.
        light(blink % 2 == 0 ? std::optional(sira) : std::nullopt);
        co_await seconds(blink < 4 ? 0.2f : 0.3f);
    }
    // The index counts from 0 and players from 1. The round is set before the manager is enabled,
    // so that it starts with the player drawn.
    manager_.state().round = sira + 1;
    manager_.setEnabled(true);
    ui::announceToAll(std::string(ui::playerName(sira + 1)) + " starts", ui::playerTint(sira + 1));
    object().hide();
}

} // namespace thistlecap::soccer
