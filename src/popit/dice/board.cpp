/*
 * Runs one player's turns as a cycle of phases. A roll starts only while the board waits, the
 * sheet opens once the die has landed, and pops use up the roll until a later frame closes the
 * sheet and offers the next one.
 */
#include "popit/dice/board.h"

#include "ui/sound.h"

#include <fmt/core.h>

namespace thistlecap::popit_dice {

PopitObje::PopitObje(Sheet& sheet, ZarKodu& die, Label& patlatmaText)
    : sheet(sheet), die_(die), patlatmaText_(patlatmaText) {
    die.RollTusu.pressed.add([this] { ZarAtti(); });
    sheet.popped.add([this] { ButonBastiPatlama(); });
    showCount();
}

void PopitObje::ZarAtti() {
    if (phase_ == Phase::Waiting)
        run(zarkacgeldi());
}

Routine PopitObje::zarkacgeldi() {
    phase_ = Phase::Rolling;
    co_await die_.ZarAtti();
    co_await seconds(0.12f);
    // stop() may have come during either wait. Without this check the sheet would open again after
    // the game has ended.
    if (phase_ == Phase::Stopped)
        co_return;
    phase_ = Phase::Popping;
    popsLeft_ = die_.pips();
    die_.prompt(popsLeft_);
    sheet.setOpen(true);
}

void PopitObje::ButonBastiPatlama() {
    ++PatlamaSayisi_;
    if (--popsLeft_ == 0)
        ui::playEffect("common/pop-low", 0.9f);
    else
        popit::playPop();
    die_.prompt(popsLeft_);
    showCount();
}

void PopitObje::onFrame() {
    // A cleared board stays in its popping phase here, so that no new roll is offered before
    // stop() comes.
    if (!zaratti() || popsLeft_ > 0 || cleared())
        return;
    phase_ = Phase::Waiting;
    sheet.setOpen(false);
    die_.offerRoll();
}

void PopitObje::stop() {
    phase_ = Phase::Stopped;
    sheet.setOpen(false);
    die_.putAway();
}

void PopitObje::showCount() {
    patlatmaText_.text = fmt::format("{} / {}", PatlamaSayisi_, bubblesPerBoard);
}

} // namespace thistlecap::popit_dice
