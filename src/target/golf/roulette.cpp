/*
 * Chooses the first player by running a light over the pucks for a random number of steps. onStart
 * starts siratimes, which moves the light and lets sirabuldu announce the winner; then it fires
 * chosen and closes the panel. The paint callback reads sira_ and lit_, which the routines change
 * between waits.
 */
#include "target/golf/roulette.h"

#include "engine/core/random.h"
#include "ui/paint.h"
#include "ui/screen.h"
#include "ui/sound.h"

namespace thistlecap::golf {
namespace {

constexpr float pitch = 210;
constexpr Vec2 size{960, 440};
constexpr float volume = 0.3f;

} // namespace

sirakod::sirakod(ui::Panel& panel, int players) : panel_(panel), players_(players) {
    ui::drawing(panel.card(), "players", [this](Painter& painter) { paint(painter); });
}

void sirakod::onStart() {
    panel_.repeatTitleToSeats(size);
    run(siratimes());
}

void sirakod::paint(Painter& painter) const {
    for (int index = 0; index < players_; ++index) {
        const Vec2 place{ui::spread(index, players_, pitch), 0};
        const Tint tint = ui::playerTint(index + 1);
        const bool lit = lit_ && index == sira_;
        // Each name lies under its puck as seen from its player's seat, turned to them.
        const float facing = ui::seatFacing(index + 1);
        if (lit)
            painter.box({place + rotated({0, -36}, facing), {pitch - 14, 260}}, 44, tint.light());
        ui::paintPuck(painter, place, lit ? 76 : 62, tint);
        painter.push(place, facing);
        painter.text(ui::playerName(index + 1), {0, -124}, ui::cardText);
        painter.pop();
    }
}

Routine sirakod::siratimes() {
    // The stopping place follows from the count alone: the light starts at 0, so 11 steps among
    // two players end at 11 % 2 = 1, which is player 2.
    for (int steps = rng().between(10, 17); steps > 0; --steps) {
        co_await seconds(0.1f);
        sira_ = (sira_ + 1) % players_;
        lit_ = true;
        ui::playEffect("common/spin-tick", volume);
        co_await nextFrame();
    }
    co_await sirabuldu();
    chosen(sira_ + 1);
    panel_.close();
}

Routine sirakod::sirabuldu() {
    ui::playEffect("common/select", volume);
    panel_.setTitle(std::string(ui::playerName(sira_ + 1)) + " tees off", ui::playerTint(sira_ + 1));
    // Ends on true, so that the winner stays lit while the panel is still up.
    for (const bool lit : {false, true, false, true}) {
        co_await seconds(0.2f);
        lit_ = lit;
    }
    co_await seconds(0.3f);
}

// The caller can still hook onto chosen after this returns, as the light runs for a second at
// least.
sirakod& addRoulette(Scene& scene, int players) {
    ui::Panel& panel = ui::panel(scene, "Who tees off?", size);
    panel.open();
    return scene.add("Roulette").add<sirakod>(panel, players);
}

} // namespace thistlecap::golf
