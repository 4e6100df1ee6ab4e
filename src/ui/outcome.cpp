/*
 * Turns final scores into the title, reason, sound and table rows of a result. The makers build on
 * one another: `highestWins` picks between `win` and `draw`, and the variants that give a reason
 * start from its answer and replace the detail. `celebrate` is how they tell a win from a draw
 * afterwards. Players are numbered from 1 throughout, so their scores and names lie at the number
 * less one, and 0 stands for nobody.
 */
#include "ui/outcome.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

namespace thistlecap::ui {
namespace {

/// Empty where the players go by their colours.
std::string nameOf(int player, const Outcome::Names& names) {
    // The list may be shorter than the number of players: with two names, player 3 gets an empty
    // one.
    return player <= std::ssize(names) ? names[player - 1] : std::string();
}

/// A player's name, or else their colour.
std::string calledOf(int player, const Outcome::Names& names) {
    const std::string name = nameOf(player, names);
    return name.empty() ? playerName(player) : name;
}

/// Who shares the top score, as in "Red and Yellow tie on 11 points".
std::string tieOf(const std::vector<int>& scores, const Outcome::Names& names, const Outcome::Count& count) {
    // Needs at least one score, which `highestWins` makes sure of before it calls.
    const int best = *std::max_element(scores.begin(), scores.end());
    std::vector<int> tied;
    for (int player = 1; player <= std::ssize(scores); ++player)
        if (scores[player - 1] == best)
            tied.push_back(player);
    const std::string on = " on " + count.of(best);
    // Scores of 5 and 5 give "Both tie on 5", while 5, 5 and 2 name the two who share the top.
    if (tied.size() == scores.size())
        return (tied.size() == 2 ? "Both tie" : "Everyone ties") + on;
    std::string who = calledOf(tied.front(), names);
    for (std::size_t i = 1; i < tied.size(); ++i)
        who += (i + 1 == tied.size() ? " and " : ", ") + calledOf(tied[i], names);
    return who + " tie" + on;
}

/// A bar's length. Where a score has fallen below zero, the bars start just under the lowest, so that a
/// higher score still has the longer bar.
float shareOf(int score, int lowest, int highest) {
    // With scores from -3 to 5 the base is -4, so the bars are 1/9 and 9/9 long. If all are zero,
    // the `max` below makes the divisor 1, and the bars are empty.
    const int base = lowest < 0 ? lowest - 1 : 0;
    return static_cast<float>(score - base) / static_cast<float>(std::max(highest, base + 1) - base);
}

/// The winner's row first, if there is one, and then the others from high to low.
std::vector<Outcome::Row> ranking(const std::vector<int>& scores, const Outcome::Names& names,
                                  int winner = 0) {
    std::vector<int> players(scores.size());
    std::iota(players.begin(), players.end(), 1);
    // Compares the winner's flag before the score, so the winner leads even with fewer points.
    // Scores of 4, 7 and 7 rank as players 1, 2, 3 if player 1 won, and as 2, 3, 1 if nobody did;
    // the stable sort keeps equals in player order.
    const auto rank = [&](int player) { return std::pair(player == winner, scores[player - 1]); };
    std::stable_sort(players.begin(), players.end(), [&](int a, int b) { return rank(a) > rank(b); });

    std::vector<Outcome::Row> rows;
    // Must come before the lowest and highest are read, as an empty list has neither.
    if (scores.empty())
        return rows;
    const auto [lowest, highest] = std::minmax_element(scores.begin(), scores.end());
    for (int player : players) {
        const int score = scores[player - 1];
        rows.push_back({playerTint(player), std::to_string(score), shareOf(score, *lowest, *highest),
                        nameOf(player, names)});
    }
    return rows;
}

} // namespace

std::string Outcome::Count::of(int number) const {
    // Without a singular the plural serves for 1 too, and without either the number stands alone.
    const std::string& unit = number == 1 && !one.empty() ? one : many;
    return unit.empty() ? std::to_string(number) : std::to_string(number) + " " + unit;
}

// Takes the caller's word for who won and does not look at the scores, so a game may be won on
// other grounds than points.
Outcome Outcome::win(int player, const std::vector<int>& scores, const Names& names) {
    return {.title = calledOf(player, names) + " wins!",
            .tint = playerTint(player),
            .celebrate = true,
            .sound = "common/win",
            .rows = ranking(scores, names, player)};
}

Outcome Outcome::draw(const std::vector<int>& scores, const Names& names) {
    return {.title = "It's a draw!", .sound = "common/draw", .rows = ranking(scores, names)};
}

Outcome Outcome::highestWins(const std::vector<int>& scores, const Count& count, const Names& names) {
    const auto best = std::max_element(scores.begin(), scores.end());
    if (best == scores.end())
        return draw();
    Outcome outcome;
    if (std::count(scores.begin(), scores.end(), *best) > 1) {
        outcome = draw(scores, names);
        outcome.detail = tieOf(scores, names, count);
    } else {
        outcome = win(static_cast<int>(best - scores.begin()) + 1, scores, names);
    }
    // Set here for both branches, since neither `win` nor `draw` knows the count.
    outcome.caption = count.caption;
    return outcome;
}

Outcome Outcome::winBecause(int player, const std::vector<int>& scores, const Count& count,
                            std::string_view why, const Names& names) {
    Outcome won = win(player, scores, names);
    won.detail = why;
    won.caption = count.caption;
    return won;
}

Outcome Outcome::highestWinsBecause(const std::vector<int>& scores, const Count& count,
                                    const std::function<std::string(int winner)>& why, const Names& names) {
    Outcome outcome = highestWins(scores, count, names);
    // A draw keeps its line on who tied, and `why` is not asked. Empty scores also leave here, so
    // the search below has a highest score to find, and just one player holds it.
    if (!outcome.celebrate)
        return outcome;
    const int winner = static_cast<int>(std::ranges::max_element(scores) - scores.begin()) + 1;
    return winBecause(winner, scores, count, why(winner), names);
}

Outcome Outcome::mostWins(const std::vector<int>& scores, const Count& count, std::string_view done,
                          const Names& names) {
    return highestWinsBecause(
        scores, count,
        [&](int winner) {
            // The captures by reference hold because the function is called before
            // `highestWinsBecause` returns.
            return fmt::format("{} {} the most {}.", calledOf(winner, names), done, count.many);
        },
        names);
}

Outcome Outcome::highestWhenTimeRanOut(const std::vector<int>& scores, const Count& count,
                                       const Names& names) {
    Outcome outcome = highestWins(scores, count, names);
    // A draw's own detail, the line on who tied, is read here before it is overwritten.
    outcome.detail = "Time ran out: " + (outcome.celebrate ? "most " + count.many : outcome.detail);
    return outcome;
}

Outcome Outcome::solo(bool won, std::string detail, const std::vector<int>& scores, const Names& names) {
    return {.title = won ? "You win!" : "You lose",
            .tint = won ? green : plum,
            .celebrate = won,
            .sound = won ? "common/win" : "common/lose",
            .detail = std::move(detail),
            .rows = ranking(scores, names)};
}

Outcome Outcome::timeRanOut(int done, int goal, std::string_view things) {
    return solo(false, fmt::format("Time ran out: {} of {} {}", done, goal, things));
}

std::vector<Outcome::Row> Outcome::fewestFirst(const std::vector<int>& counts, int first,
                                               const Names& names) {
    std::vector<int> players(counts.size());
    std::iota(players.begin(), players.end(), 1);
    // False sorts before true, so `first` leads, and the rest go up by count. Counts of 2, 0 and 5
    // with `first` 3 give players 3, 2, 1. With `first` 0 they give 2, 1, 3.
    std::ranges::stable_sort(players, {},
                             [&](int player) { return std::pair(player != first, counts[player - 1]); });
    std::vector<Row> rows;
    for (const int player : players)
        rows.push_back({.tint = playerTint(player),
                        .value = std::to_string(counts[player - 1]),
                        .name = calledOf(player, names)});
    return rows;
}

Outcome Outcome::silent() const {
    Outcome quiet = *this;
    quiet.sound = {};
    return quiet;
}

} // namespace thistlecap::ui
