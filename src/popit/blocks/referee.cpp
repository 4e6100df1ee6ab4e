#include "popit/blocks/referee.h"

#include "engine/store/store.h"
#include "popit/blocks/keys.h"
#include "popit/common/stations.h"
#include "ui/sound.h"

namespace thistlecap::popit_blocks {

FinishGamePopitGame3::FinishGamePopitGame3(party::CountdownClock& clock, ui::ResultPanel& GameOverPanel)
    : clock_(clock), GameOverPanel_(GameOverPanel) {
    store().set(decidedKey, 0);
    clock.timedOut.add(*this, [this] {
        const SahneKontrol& area = *signs.front().area;
        finish(0, ui::Outcome::timeRanOut(area.bubblesPopped(), area.bubbleCount(), "bubbles popped"));
    });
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
    constexpr Vec2 newsPlace{0, -220}; // Below the cup, from the middle of the area.
    constexpr float newsMargin = 24;   // From the area's sides.
    for (int player = 1; player <= std::ssize(signs); ++player)
        signs[player - 1].cover->setShown(player != winner);
    // The news lies on the area that it is about, so that nobody takes it for another's.
    const Signs& about = signs[std::max(winner, 1) - 1];
    popit::addVerdict(*about.cup->parent(), GameOverPanel_, outcome.title, outcome.tint, newsPlace, 0,
                      about.area->camera.viewport->size.x - 2 * newsMargin);
    after(panelDelay, [this, outcome] {
        ui::playEffect(outcome.sound, ui::jingleVolume);
        GameOverPanel_.show(outcome.silent());
    });
}

} // namespace thistlecap::popit_blocks
