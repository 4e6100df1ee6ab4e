#pragma once

#include "engine/core/math.h"

#include <vector>

namespace thistlecap::falling_blocks {

inline constexpr int towerWidth = 4;
inline constexpr int towerHeight = 20;
inline constexpr int towerVariants = 4;

/// The centres of a block's unit squares. The tower stands on y = 0, about x = 0.
using Cells = std::vector<Vec2>;

/// The blocks of one of the towers, from the top down. They fill it with no gap.
std::vector<Cells> towerBlocks(int variant);

} // namespace thistlecap::falling_blocks
