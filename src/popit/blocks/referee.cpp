#include "popit/blocks/referee.h"

#include "engine/store/store.h"
#include "popit/blocks/keys.h"
#include "ui/effects.h"
#include "ui/sound.h"

namespace thistlecap::popit_blocks {

FinishGamePopitGame3::FinishGamePopitGame3(party::CountdownClock& clock, ui::ResultPanel& GameOverPanel)
    : clock_(clock), GameOverPanel_(GameOverPanel) {
    store().set(decidedKey, 0);
    clock.timedOut.add(*this, [this] { finish(0, ui::Outcome::solo(false, "Time ran out")); });
}

void FinishGamePopitGame3::declare(int player) {
    if (clock_.finished())
        return;
    clock_.finish();
    store().set(decidedKey, 1);
    ui::playEffect("common/cheer", 0.5f);
    signs[player - 1].cup->show();
    // The other boards may still hold blocks: the win is being first to clear one's own.
    const bool solo = signs.size() == 1;
    ui::Outcome outcome = solo ? ui::Outcome::solo(true) : ui::Outcome::win(player);
    outcome.detail =
        solo ? "Every block is popped" : std::string(ui::playerName(player)) + " cleared every block first";
    finish(player, outcome);
}

void FinishGamePopitGame3::finish(int winner, const ui::Outcome& outcome) {
    constexpr float panelDelay = 3.5f;
    for (int player = 1; player <= std::ssize(signs); ++player)
        signs[player - 1].cover->setShown(player != winner);
    ui::announce(outcome.title, outcome.tint, panelDelay - 0.3f, {0, -260});
    after(panelDelay, [this, outcome] {
        ui::playEffect(outcome.sound, ui::jingleVolume);
        GameOverPanel_.show(outcome.silent());
    });
}

} // namespace thistlecap::popit_blocks
