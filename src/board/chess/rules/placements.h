#pragma once

#include "board/chess/rules/board.h"

#include <map>

namespace thistlecap::chess {

/// The usual two armies centred on a board of any size. A narrow board loses the files on the right.
Placements generatePlacements(int width, int height);

/// The start positions of the board sizes in use.
class cgCustomBoardSettings {
public:
    /// A text such as "8x8".
    static std::string GetKey(int width, int height);
    /// Gives a size its own start position, unless it has one already.
    void AddPiecePlacement(int width, int height, Placements placements);
    /// The start position of a size, generated when none was added.
    const Placements& GetPiecePlacements(int width, int height);

private:
    std::map<std::string, Placements> piecePlacements_;
};

} // namespace thistlecap::chess
