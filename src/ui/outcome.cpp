#include "ui/outcome.h"

#include <numeric>

namespace thistlecap::ui {
namespace {

/// Empty where the players go by their colours.
std::string nameOf(int player, const Outcome::Names& names) {
    return player <= std::ssize(names) ? names[player - 1] : std::string();
}

/// The winner's row first, if there is one, and then the others from high to low.
std::vector<Outcome::Row> ranking(const std::vector<int>& scores, const Outcome::Names& names,
                                  int winner = 0) {
    std::vector<int> players(scores.size());
    std::iota(players.begin(), players.end(), 1);
    const auto rank = [&](int player) { return std::pair(player == winner, scores[player - 1]); };
    std::stable_sort(players.begin(), players.end(), [&](int a, int b) { return rank(a) > rank(b); });

    std::vector<Outcome::Row> rows;
    for (int player : players) {
        const int score = scores[player - 1];
        const int best = std::max(*std::max_element(scores.begin(), scores.end()), 1);
        rows.push_back({playerTint(player), std::to_string(score),
                        static_cast<float>(score) / static_cast<float>(best), nameOf(player, names)});
    }
    return rows;
}

} // namespace

Outcome Outcome::win(int player, const std::vector<int>& scores, const Names& names) {
    const std::string name = nameOf(player, names);
    return {.title = (name.empty() ? playerName(player) : name) + " wins!",
            .tint = playerTint(player),
            .celebrate = true,
            .sound = "common/win",
            .rows = ranking(scores, names, player)};
}

Outcome Outcome::draw(const std::vector<int>& scores, const Names& names) {
    return {.title = "It's a draw!", .sound = "common/draw", .rows = ranking(scores, names)};
}

Outcome Outcome::highestWins(const std::vector<int>& scores, const Names& names) {
    const auto best = std::max_element(scores.begin(), scores.end());
    if (best == scores.end() || std::count(scores.begin(), scores.end(), *best) > 1)
        return draw(scores, names);
    return win(static_cast<int>(best - scores.begin()) + 1, scores, names);
}

Outcome Outcome::solo(bool won, std::string detail, const std::vector<int>& scores) {
    return {.title = won ? "You win!" : "You lose",
            .tint = won ? green : plum,
            .celebrate = won,
            .sound = won ? "common/win" : "common/lose",
            .detail = std::move(detail),
            .rows = ranking(scores, {})};
}

Outcome Outcome::silent() const {
    Outcome quiet = *this;
    quiet.sound = {};
    return quiet;
}

} // namespace thistlecap::ui
