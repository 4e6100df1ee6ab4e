/*
 * Runs one tray from contact to score. A first toy is laid in and may be taken out again; a second
 * with the same id starts the swallowing routine, and any other is thrown back. While first_ and
 * partner_ are both filled, the tray takes nothing. The routine sets lamps, lid and two flags,
 * which the frame update and the face turn into movement, until the last pair needed claims the
 * win.
 */
#include "popit/match-pairs/tray.h"

#include "engine/physics/contact.h"
#include "engine/render/camera.h"
#include "engine/store/store.h"
#include "popit/match-pairs/result.h"
#include "ui/effects.h"
#include "ui/sound.h"

namespace thistlecap::match_pairs {
namespace {

constexpr float volume = 0.7f;

} // namespace

P1MatchId::P1MatchId(int player, TrayFace& face, MatchScore& display)
    : player_(player), face_(face), display_(display) {
    display.enrol(*this);
}

void P1MatchId::onStart() {
    // Clears what an earlier game left, as a 1 here would make the trays ignore toys.
    store().set(finishKey, 0);
}

Vec3 P1MatchId::seat(int index) const {
    return object().position() + above(face_.seat(index), 0);
}

void P1MatchId::onTriggerStay(const Contact& contact) {
    auto* toy = contact.otherBody.get<TouchCont>();
    if (!toy || !toy->loose() || partner_ || store().getInt(finishKey) == 1)
        return;
    if (!first_)
        return takeFirst(*toy);
    if (toy->ObjeId != objectid())
        return refuse(*toy);
    partner_ = toy;
    run(MatchTamamKapakAc());
}

void P1MatchId::takeFirst(TouchCont& toy) {
    first_ = toy;
    toy.layAt(seat(0));
    face_.glows = true;
    ui::playEffect("common/place", volume);
    // Half a second passes before a touch can take the toy back out; a match in the meantime
    // cancels this.
    unlocking_ = after(0.5f, [this] { first_->onTouchInTray = [this] { giveBack(); }; });
}

void P1MatchId::giveBack() {
    first_->takeBack();
    first_ = {};
    face_.glows = false;
}

void P1MatchId::refuse(TouchCont& toy) {
    toy.reject(seat(1));
    first_->shudder();
    ui::playEffect("common/wrong", volume);
    face_.mismatch = 1;
    tween::field(face_, face_.mismatch, 0, 1).ease(Ease::InCubic);
}

void P1MatchId::onFrame() {
    if (!ortala_)
        return;
    constexpr float rate = 12;
    for (Object* toy : {&first_->object(), &partner_->object()}) {
        toy->at(approach(toy->position(), object().position(), rate)).turned({-45, -25, 25});
        if (kucult_)
            toy->scaled(approach(toy->localScale, Vec3(0), rate));
    }
}

Routine P1MatchId::MatchTamamKapakAc() {
    constexpr float beat = 0.11f;
    unlocking_.stop();
    first_->onTouchInTray = {};
    partner_->layAt(seat(1));
    face_.glows = false;
    ui::playEffect("common/correct", volume);

    co_await seconds(beat);
    // The counter is still the index of the new lamp: for the third pair it is 2, so that lamp
    // flashes on and off, then stays lit as the count rises to 3.
    face_.lamps[scoresayi_] = ortala_ = true;
    co_await seconds(beat);
    face_.lamps[scoresayi_] = false;
    kucult_ = true;
    tween::field(face_, face_.lidOpening, 1, beat);
    ui::playEffect("common/sink", volume);
    co_await seconds(beat);
    face_.lamps[scoresayi_++] = true;

    if (scoresayi_ == pairsToWin) {
        // A full tray keeps its last pair, and so takes nothing more.
        if (display_.claimWin(player_))
            run(SkorSonaGeldiEfekt2());
        co_return;
    }
    if (!blinking_.running())
        blinking_ = run(SkorSonaGeldiEfekt());
    co_await seconds(0.05f);
    ui::burst(stagePosition(object()), face_.tint.light(), 190);
    tween::field(face_, face_.lidOpening, 0, 0.4f).ease(Ease::InCubic);

    co_await seconds(1);
    // The flags fall first, since onFrame reaches through both references while ortala_ is set.
    // With them empty again, about 1.4 seconds after the match, the tray takes new toys.
    ortala_ = kucult_ = false;
    first_->object().destroy();
    partner_->object().destroy();
    first_ = partner_ = {};
}

void P1MatchId::lightLamps(bool lit) {
    for (int lamp = 0; lamp < scoresayi_; ++lamp)
        face_.lamps[lamp] = lit;
}

Routine P1MatchId::SkorSonaGeldiEfekt() {
    constexpr float beat = 0.15f;
    while (scoresayi_ < pairsToWin) {
        co_await seconds(2 * beat);
        lightLamps(false);
        co_await seconds(beat);
        lightLamps(true);
    }
}

Routine P1MatchId::SkorSonaGeldiEfekt2() {
    constexpr int passes = 4;
    // Shuts every tray through the shared store. The short wait then lets claims of the same frame
    // settle before the losers are greyed.
    store().set(finishKey, 1);
    co_await seconds(0.05f);
    display_.markLosers();
    ui::playEffect("common/power-up", 0.35f);
    tween::field(face_, face_.lidOpening, 0, 0.4f);
    // 4 passes over 6 lamps, with 3 steps of 0.025 each, take about 1.8 seconds, well within the
    // 3.5 before the result appears.
    for (int pass = 0; pass < passes; ++pass) {
        ui::burst(stagePosition(object()), face_.tint.light(), 280);
        for (int lamp = 0; lamp < pairsToWin; ++lamp)
            for (int step = 0; step < 3; ++step) {
                face_.lamps[lamp] = step != 1;
                co_await seconds(0.025f);
            }
    }
}

} // namespace thistlecap::match_pairs
