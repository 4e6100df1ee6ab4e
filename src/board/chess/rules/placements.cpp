/*
 * Builds the start position for a board of any size and keeps one for each size in a map. A
 * position added for a size before it is first asked for takes the place of the usual one, and
 * whichever is stored first stays.
 */
#include "board/chess/rules/placements.h"

#include <algorithm>
#include <cmath>

namespace thistlecap::chess {

Placements generatePlacements(int width, int height) {
    constexpr std::array backRow = {rook, knight, bishop, queen, king, bishop, knight, rook};
    constexpr int files = backRow.size();
    // Halves round to the even number in the default rounding mode: width 10 gives a pad of 1,
    // width 9 gives 0 and width 11 gives 2. Narrower boards would go negative, so they start at 0.
    const int pad = std::max(0, static_cast<int>(std::lrint((width - files) / 2.0)));

    const auto pieceAt = [&](int row, int file) {
        if (row == 0)
            return coloured(backRow[file], false);
        if (row == 1)
            return coloured(pawn, false);
        if (row == height - 1)
            return backRow[file];
        return row == height - 2 ? pawn : noPiece;
    };

    Placements placements(width * height, noPiece);
    for (int row = 0; row < height; ++row) {
        for (int file = 0; file < files && pad + file < width; ++file)
            placements[row * width + pad + file] = pieceAt(row, file);
    }
    return placements;
}

std::string cgCustomBoardSettings::GetKey(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

void cgCustomBoardSettings::AddPiecePlacement(int width, int height, Placements placements) {
    piecePlacements_.try_emplace(GetKey(width, height), std::move(placements));
}

const Placements& cgCustomBoardSettings::GetPiecePlacements(int width, int height) {
    // An added position survives this, because try_emplace leaves an existing key alone.
    AddPiecePlacement(width, height, generatePlacements(width, height));
    return piecePlacements_.at(GetKey(width, height));
}

} // namespace thistlecap::chess
