#pragma once

#include "board/mancala/rules.h"

namespace thistlecap::mancala {

enum class AILevel { EASY, NORMAL, HARD };

/// The pits among which the computer, as player 2, draws its move. One that is listed twice is twice as
/// likely.
std::vector<int> candidatePits(const Counts& counts, AILevel level);

} // namespace thistlecap::mancala
