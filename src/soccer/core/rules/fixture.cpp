/*
 * Settles the match once from the scene's name, the set and the stored choices. Finger Knockout
 * returns early and ignores the stored mode, length and penalty choice; other scenes start from
 * those, and the ball challenge then overrides two of them.
 */
#include "soccer/core/rules/fixture.h"

#include "engine/store/store.h"
#include "soccer/core/keys.h"
#include "soccer/core/scene_names.h"

namespace thistlecap::soccer {
namespace {

constexpr float knockoutLength = 90;
constexpr float soloKnockoutLength = 32;

float chosenLength(const MatchLengths& lengths) {
    return lengths[storedId(keys::gameTime, static_cast<int>(lengths.size()))];
}

} // namespace

Fixture readFixture(const MatchSet& set, std::string_view sceneName) {
    if (set.flagship && sceneName == sceneNames::fingerMatch) {
        const int players = knockoutPlayerCount();
        return {.gameMode = 1,
                .gameTimer = players == 1 ? soloKnockoutLength : knockoutLength,
                .players = players,
                .knockout = true};
    }

    Fixture fixture{
        .gameMode = storedId(keys::gameMode, 2),
        .isPenaltyKick = store().getInt(keys::isPenalty) == 1 || sceneName == sceneNames::penalties,
        .gameTimer = chosenLength(set.lengths),
        .mainMatch = set.flagship && sceneName == sceneNames::match,
    };
    // Only the mode and the length change here; a set without lengths of its own for this scene
    // keeps the stored mode and the common lengths.
    if (set.ballChallengeLengths && sceneName == sceneNames::ballChallenge) {
        fixture.gameMode = 1;
        fixture.gameTimer = chosenLength(*set.ballChallengeLengths);
    }
    return fixture;
}

} // namespace thistlecap::soccer
