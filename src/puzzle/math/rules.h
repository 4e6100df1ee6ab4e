#pragma once

#include "engine/core/random.h"

#include <array>
#include <string>

namespace thistlecap::math_game {

enum class Operator { Addition, Subtraction, Division, Multiplication };

/// What the menu has chosen; `shared<Settings>()` lasts for the run. The defaults hold if it was never
/// opened.
struct Settings {
    std::array<bool, 4> operators{false, false, true, false}; ///< Which are in use, by Operator.
    int difficult = 0;                                        ///< The size of the numbers, 0 to 2.
    bool AI = false;
    int ai_difficult = 0; ///< The computer's strength, 0 to 2.

    bool hasOperator() const { return operators != std::array<bool, 4>{}; }
};

inline constexpr int choiceCount = 3;

struct Question {
    std::string text;
    std::array<int, choiceCount> choices{}; ///< All different.
    int result_id = 0;                      ///< The right one.
};

/// Draws a question. The settings must have an operator.
Question drawQuestion(const Settings& settings, Random& random);

/// The computer's next try at a question.
struct Attempt {
    float delay = 0;
    bool right = false;
};

Attempt planAttempt(int strength, Random& random);
/// Whether a wrong try costs the computer a point; a weak one often just hesitates.
bool missCosts(int strength, Random& random);

} // namespace thistlecap::math_game
