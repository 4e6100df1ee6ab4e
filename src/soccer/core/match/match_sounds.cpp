/*
 * Answers the manager's signals with sounds, and remembers only whether play has begun. It has to
 * be listening before the manager hands out its first turn, or a later turn is taken for the
 * kick-off.
 */
#include "soccer/core/match/match_sounds.h"

#include "engine/core/random.h"
#include "ui/sound.h"

namespace thistlecap::soccer {
namespace {

constexpr float whistleDelay = 1.5f;
constexpr float whistleVolume = 0.6f;
constexpr float quietVolume = 0.3f;
constexpr std::array goalHappenedSfx{"common/cheer", "common/applause"};
constexpr std::array crowdChants{"soccer/chant-claps", "soccer/chant-horn"};

} // namespace

MatchSounds::MatchSounds(GlobalGameManager& manager)
    : manager_(manager), source_(object().add<AudioSource>()) {
    manager.turnChanged.add(*this, [this] { onTurn(); });
    manager.goalScored.add(*this, [this](int) { onGoal(); });
    manager.playResumed.add(*this, [this] { blowStartWhistle(); });
    manager.closed.add(*this, [this](MatchResult result) { onClose(result); });
}

void MatchSounds::onTurn() {
    // `exchange` returns the old value, so the first turn passes on to the whistle and the chants,
    // and later ones end in this branch.
    if (std::exchange(underWay_, true)) {
        if (manager_->set.flagship)
            play("common/turn", quietVolume);
        return;
    }
    if (!manager_->fixture.knockout)
        after(whistleDelay, [this] { blowStartWhistle(); });
    if (manager_->set.crowdChants)
        run(playCrowdChants());
}

void MatchSounds::onGoal() {
    play("common/goal", 1);
    play(decorRng().pick(goalHappenedSfx), 1);
    if (manager_->set.regroupSound)
        play("common/whoosh", quietVolume);
}

void MatchSounds::onClose(MatchResult result) {
    // Only a main match tells a defeat or a draw by its own jingle. A win, and any ending of
    // another match, gets the final whistle.
    const bool byResult = manager_->fixture.mainMatch;
    if (byResult && result.outcome == Outcome::CpuWins)
        play("common/lose", ui::jingleVolume);
    else if (byResult && result.outcome == Outcome::Draw)
        play("common/draw", ui::jingleVolume);
    else
        play("common/whistle-end", whistleVolume);
}

void MatchSounds::blowStartWhistle() {
    play("common/whistle", whistleVolume);
}

Routine MatchSounds::playCrowdChants() {
    while (true) {
        play(decorRng().pick(crowdChants), 1);
        // The wait runs from the start of one chant to the start of the next, so it includes the
        // chant's own length.
        co_await seconds(static_cast<float>(decorRng().between(15, 34)));
    }
}

void MatchSounds::play(const Clip& clip, float volume) {
    // A set that does not obey the sound setting plays even while effects are off.
    if (ui::effectsOn() || !manager_->set.obeysSfx)
        source_->playOneShot(clip, volume);
}

} // namespace thistlecap::soccer
