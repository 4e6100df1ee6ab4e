/*
 * Holds no score itself: each is read from the store, worked out by the rules and written back
 * together with its chip.
 */
#include "party/ball-pop/scoreboard.h"

#include "engine/store/store.h"
#include "party/ball-pop/keys.h"
#include "party/ball-pop/rules.h"

#include <fmt/core.h>

namespace thistlecap::ball_pop {

std::vector<int> Scoreboard::scores() const {
    std::vector<int> all;
    for (int player = 1; player <= players(); ++player)
        all.push_back(store().getInt(scoreKeys[player - 1]));
    return all;
}

int Scoreboard::countPop(int player, bool bomb) {
    const int before = store().getInt(scoreKeys[player - 1]);
    const int now = scoreAfterPop(before, bomb);
    set(player, now);
    // With 2 points a bomb leaves 0 and returns -2, but the text turns red only when the full 3
    // were there to lose.
    if (bomb && before >= bombCost) {
        Color& text = chip(player).label().style.color;
        text = ui::red.top;
        after(0.75f, [&text] { text = ui::cream.top; });
    }
    return now - before;
}

void Scoreboard::reset() {
    // All four keys are cleared, so seats not in play keep no old score.
    for (const char* key : scoreKeys)
        store().set(key, 0);
    for (int player = 1; player <= players(); ++player)
        set(player, 0);
}

void Scoreboard::set(int player, int score) {
    store().set(scoreKeys[player - 1], score);
    chip(player).set(target_ > 0 ? fmt::format("{}/{}", score, target_) : std::to_string(score));
}

} // namespace thistlecap::ball_pop
