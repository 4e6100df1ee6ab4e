/*
 * Builds boards as lists of coloured pieces, and picks the merge kind that goes with a hue.
 * boardLayout cuts each four-by-four square by a random pattern, perhaps mirrored, and then hands
 * all the pieces to colour for their hues. Its chance comes from one generator seeded by the
 * variant, so adding or reordering a draw changes which board a variant stands for.
 */
#include "popit/blocks/layouts.h"

#include "engine/core/random.h"

namespace thistlecap::popit_blocks {
namespace {

constexpr int side = 4;

/// Ways to fill a square with pieces, row by row from the top.
constexpr std::array<std::array<std::string_view, side>, 7> squares{{
    {"aabb", "acbb", "dcce", "ddee"},
    {"aaab", "ccab", "cdbb", "dddd"},
    {"abbb", "aacc", "ddce", "ddee"},
    {"aabb", "accb", "dcce", "ddee"},
    {"abbc", "abcc", "adde", "ddee"},
    {"aaaa", "bbcc", "bdde", "bdee"},
    {"abbb", "aabc", "ddcc", "deee"},
}};

constexpr std::array<MergeKind, 16> mergeKinds{{
    {"saritemas1", Hue::Yellow, {"Yellow-Normal7-6"}},
    {"saritemas2", Hue::Yellow, {"Yellow-Normal7-61"}},
    {"saritemas3", Hue::Yellow, {"Yellow-Normal7-62"}},
    {"Saritemas4", Hue::Yellow, {"Yellow-Normal7-4temass", "Yellow-Normal7-4temass2"}},
    {"yesilTouch", Hue::Green, {"Green-Normal4-1"}},
    {"TemasKirmizi2", Hue::Red, {"Red-Normal3-2"}},
    {"TemasMavi3", Hue::Blue, {"Blue-Normal6-1bug"}},
    {"TemasMavi4tek", Hue::Blue, {"Blue-Normal6-1bug43", "Blue-Normal6-1bug35"}},
    {"TemasMavi5", Hue::Blue, {"Blue-Normal6-1temasbat"}},
    {"morTemas", Hue::Magenta, {"Magneta-Normal5-1-Temas"}},
    {"mortemas2", Hue::Magenta, {"Magneta-Normal6-7"}},
    {"kirmizideyme", Hue::Red, {"Red-Normal2-4"}},
    {"kirmizitemas3", Hue::Red, {"Red-Normal3-1"}},
    {"kirmizitemas4", Hue::Red, {"Red-Normal3-1"}},
    {"kirmizitemas5", Hue::Red, {"Red-Normal2"}},
    {"blueTemas", Hue::Blue, {"Blue-Normal1-1"}},
}};

// Bubbles side by side are 1 apart and diagonal ones about 1.41, so 1.1 counts shared sides but
// not corners.
bool touch(const std::vector<Vec2>& some, const std::vector<Vec2>& others) {
    return std::ranges::any_of(some, [&](Vec2 a) {
        return std::ranges::any_of(others, [a](Vec2 b) { return distance(a, b) < 1.1f; });
    });
}

/// Gives the pieces from `next` on hues that none of their neighbours has, going back where that fails.
bool colour(std::vector<PieceLayout>& pieces, std::size_t next, Random& random) {
    if (next == pieces.size())
        return true;
    // Hues are tried in a circle from a random start: from 3 the order is 3, 4, 0, 1, 2.
    const int first = random.below(hueCount);
    for (int step = 0; step < hueCount; ++step) {
        PieceLayout& piece = pieces[next];
        piece.hue = static_cast<Hue>((first + step) % hueCount);
        const auto clashes = [&piece](const PieceLayout& other) {
            return other.hue == piece.hue && touch(piece.cells, other.cells);
        };
        // Only earlier pieces are compared, as the later ones have no settled hue yet.
        if (std::none_of(pieces.begin(), pieces.begin() + static_cast<long>(next), clashes) &&
            colour(pieces, next + 1, random))
            return true;
    }
    return false;
}

} // namespace

std::vector<PieceLayout> boardLayout(BoardSize size, int variant) {
    Random random(variant + 1); // A variant is always the same board.
    std::vector<PieceLayout> pieces;
    for (int index = 0; index < size.across * size.high; ++index) {
        // For three squares across, index 4 is column 1 of row 1: x = 4 - 6 + 0.5 = -1.5 and y = 4
        // + 0.5 = 4.5, the centre of the square's lower left bubble.
        const Vec2 corner =
            Vec2(index % size.across * side - size.columns() / 2, index / size.across * side) + 0.5f;
        const auto& square = random.pick(squares);
        const bool mirrored = random.chance(0.5f);
        for (char letter = 'e'; letter >= 'a'; --letter) {
            std::vector<Vec2> cells;
            // Patterns are read from the top, so row 0 gets the highest y, and a piece's first
            // cell, later its origin, lies in its top row.
            for (int cell = 0; cell < side * side; ++cell)
                if (square[cell / side][mirrored ? side - 1 - cell % side : cell % side] == letter)
                    cells.push_back(corner + Vec2(cell % side, side - 1 - cell / side));
            // Some patterns use only four letters, and a piece without cells would have no first
            // cell to stand on.
            if (!cells.empty())
                pieces.push_back({cells, Hue::Red});
        }
    }
    // The result needs no check: the pieces are connected and lie in a plane, so four hues would
    // already do, and the search tries all five.
    colour(pieces, 0, random);
    return pieces;
}

const MergeKind& mergeKindOf(Hue hue, int variant) {
    std::vector<const MergeKind*> kinds;
    for (const MergeKind& kind : mergeKinds)
        if (kind.hue == hue)
            kinds.push_back(&kind);
    // Variants beyond a hue's kinds wrap round: yellow has four, so variant 5 takes its second. A
    // hue with no entry in the table would make this divide by zero.
    return *kinds[variant % kinds.size()];
}

} // namespace thistlecap::popit_blocks
