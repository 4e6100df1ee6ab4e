#include "puzzle/math/rules.h"

#include <fmt/core.h>

namespace thistlecap::math_game {
namespace {

struct Level {
    int bound;       ///< Operands lie below this...
    int factorBound; ///< ...but the second of a product below this.
    int spread;      ///< How far the wrong choices lie from the answer.
};
constexpr std::array<Level, 3> levels{{{20, 20, 20}, {100, 100, 10}, {400, 100, 10}}};

struct Strength {
    int odds; ///< One try in so many is right.
    float quickest;
    float slowest;
    int costlyMisses; ///< Out of four.
};
// A miss that cost a point as often as a try is right would leave the computer near zero, or below it, so
// that a player who never answered would win. Only the quickest pays for most of its misses.
constexpr std::array<Strength, 3> strengths{{{4, 1, 1.7f, 0}, {3, 1, 1.4f, 0}, {2, 0.5f, 0.75f, 3}}};

Operator fetch_transaction(const Settings& settings, Random& random) {
    std::vector<Operator> inUse;
    for (std::size_t i = 0; i < settings.operators.size(); ++i)
        if (settings.operators[i])
            inUse.push_back(static_cast<Operator>(i));
    return random.pick(inUse);
}

Question withChoices(std::string text, int answer, int spread, Random& random) {
    Question question{std::move(text)};
    auto& [a, b, c] = question.choices;
    while (a == b || b == c || a == c) {
        question.result_id = random.below(choiceCount);
        for (int slot = 0; slot < choiceCount; ++slot)
            question.choices[slot] =
                slot == question.result_id ? answer : random.between(answer - spread, answer + spread - 1);
    }
    return question;
}

} // namespace

Question drawQuestion(const Settings& settings, Random& random) {
    const Level& level = levels[settings.difficult];
    const Operator sign = fetch_transaction(settings, random);
    const int x = random.between(1, level.bound - 1);
    const int y = random.between(1, (sign == Operator::Multiplication ? level.factorBound : level.bound) - 1);
    switch (sign) {
    case Operator::Addition:
        return withChoices(fmt::format("{} + {}", x, y), x + y, level.spread, random);
    case Operator::Subtraction:
        return withChoices(fmt::format("{} - {}", x, y), x - y, level.spread, random);
    case Operator::Multiplication:
        return withChoices(fmt::format("{} x {}", x, y), x * y, level.spread, random);
    case Operator::Division:
        break;
    }
    return withChoices(fmt::format("{} ÷ {}", x * y, y), x, level.spread, random);
}

Attempt planAttempt(int strength, Random& random) {
    const Strength& own = strengths[strength];
    const bool right = random.below(own.odds) == 1;
    return {random.between(own.quickest, own.slowest), right};
}

bool missCosts(int strength, Random& random) {
    return random.below(4) < strengths[strength].costlyMisses;
}

} // namespace thistlecap::math_game
