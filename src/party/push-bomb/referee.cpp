/*
 * Runs a round as a chain of bombs: a bomb reports whom it blew up, the tallies in the store are
 * updated, and then either the next bomb is spawned or the ending plays. A solo game is decided by
 * player 1's flag and the count of bots left, a shared one by the count of players left. The
 * tallies must be reset before the first bomb comes, because every decision reads them from the
 * store.
 */
#include "party/push-bomb/referee.h"

#include "engine/animation/tween.h"
#include "engine/store/store.h"
#include "party/common/corner_game.h"
#include "party/push-bomb/arena.h"
#include "party/push-bomb/bomb.h"
#include "party/push-bomb/keys.h"
#include "ui/effects.h"
#include "ui/sound.h"

namespace thistlecap::push_bomb {
namespace {

constexpr int botCount = party::mostPlayers - 1;
constexpr float bannerDelay = 1;
constexpr float panelDelay = 1.25f;
constexpr float freezeDelay = 3;
constexpr float blinkStep = 0.4f;
// One blink is two colour steps, so three blinks take 2 * 3 * 0.4 = 2.4 seconds.
constexpr int blinks = 3;

bool blownUp(int player) {
    return store().getInt(blownUpKey(player)) == 1;
}

} // namespace

KimKazandi::KimKazandi(std::vector<Ref<Launcher>> launchers, Drawable& p1YouYazi, ui::ResultPanel& result)
    : launchers_(std::move(launchers)), p1YouYazi_(p1YouYazi), result_(result),
      solo_(store().getInt(soloKey) == 1) {}

int KimKazandi::players() {
    return party::storedPlayers(playersKey);
}

void KimKazandi::ResetGame() {
    store().set(playersLeftKey, players());
}

void KimKazandi::onStart() {
    ResetGame(); // The tally starts from the count the arena is laid out for, however the scene was entered.
    for (int player = 1; player <= party::mostPlayers; ++player)
        store().set(blownUpKey(player), 0);
    if (solo_) {
        store().set(botsLeftKey, botCount);
        // Index 0 is player 1, the human, so the bots begin at index 1.
        for (std::size_t bot = 1; bot < launchers_.size(); ++bot)
            launchers_[bot]->startBot();
    }
    bringBomb();
}

/// The middle, or between the last two: from there, neighbours could only push the bomb away from them both.
Vec2 KimKazandi::hollow() const {
    const int count = static_cast<int>(launchers_.size());
    std::vector<Vec2> survivors;
    for (int player = 1; player <= count; ++player)
        if (!blownUp(player))
            survivors.push_back(direction(bearingOf(player, count)) * arenaRadius);
    // The average of two points on the rim is halfway between them; for launchers that face each
    // other it is the middle again.
    return survivors.size() == 2 ? (survivors[0] + survivors[1]) / 2.f : Vec2(0);
}

void KimKazandi::bringBomb() {
    scene().spawn("bomb", [this](Object& bomb) {
        bomb.add<ColorChange>(hollow()).exploded.add([this](int player) { blowUp(player); });
    });
}

// The tallies and the flag must change before decided() and hollow() are asked, as both read them.
void KimKazandi::blowUp(int player) {
    if (solo_ && player != 1)
        store().add(botsLeftKey, -1);
    store().add(playersLeftKey, -1);
    store().set(blownUpKey(player), 1);
    launcher(player).blowUp();
    if (decided())
        run(showEnd());
    else
        bringBomb();
}

bool KimKazandi::decided() const {
    // A solo game ends as soon as player 1 is out, even with bots left.
    return solo_ ? blownUp(1) || store().getInt(botsLeftKey) == 0 : store().getInt(playersLeftKey) <= 1;
}

ui::Outcome KimKazandi::outcome() const {
    if (solo_) {
        const int beaten = botCount - store().getInt(botsLeftKey);
        const std::string tally = std::to_string(beaten) + " of 3 bots blown up";
        return blownUp(1) ? ui::Outcome::solo(false, "Your launcher was blown up.\n" + tally)
                          : ui::Outcome::solo(true, tally);
    }
    // The game was decided with one flag still at 0, which ends the search: with players 1 and 2
    // of three blown up, it stops at 3.
    int survivor = 1;
    while (blownUp(survivor))
        ++survivor;
    ui::Outcome win = ui::Outcome::win(survivor);
    win.detail = "The last one standing";
    return win;
}

Routine KimKazandi::showEnd() {
    co_await seconds(bannerDelay);
    for (const Ref<Launcher>& each : launchers_)
        each->standStill();
    const ui::Outcome end = outcome();
    const bool blinking = solo_ && end.celebrate;
    // The banner lasts until 0.2 seconds before the panel: 1.25 - 0.2 = 1.05 seconds, or 3.45 with
    // the blinking.
    ui::announceToAll(end.title, end.tint, panelDelay - 0.2f + (blinking ? 2 * blinks * blinkStep : 0));
    ui::playEffect(end.sound, ui::jingleVolume);
    if (blinking)
        co_await blink();
    co_await seconds(panelDelay);
    run(party::showResult(result_, end, freezeDelay));
}

Routine KimKazandi::blink() {
    for (int step = 0; step < 2 * blinks; ++step) {
        // Even steps go to grey and odd ones back to white, so the label ends up white.
        tween::color(p1YouYazi_, step % 2 == 0 ? rgb(0x4B4B4B) : white, blinkStep);
        co_await seconds(blinkStep);
    }
}

} // namespace thistlecap::push_bomb
