#pragma once

#include "engine/render/sprite.h"
#include "puzzle/hexagon/rules.h"

namespace thistlecap::hexagon {

/// Shows a board: its cells, named like "ctn[-4,0]", its pieces, the selection and what a move does.
class HexagonContainerGenerator : public Component {
public:
    explicit HexagonContainerGenerator(int size);

    Board board;
    Signal<int> touched; ///< A finger came down on this cell.

    /// Lifts a piece and marks where it can go; or nothing.
    void select(std::optional<int> cell);
    /// Plays a move on the board and shows it. Returns how many pieces it captured.
    int play(Move move);
    /// Rings the pieces of one side.
    void highlight(Side side);
    /// Lets the pieces of the winner dance.
    void celebrate(Side winner);

private:
    void onPointerDown(const Pointer& pointer) override;
    Object& addHexagon(int cell);
    void showCapture(int from, int cell);

    std::vector<Ref<Object>> cells_;
    std::vector<Ref<Object>> pieces_; // By cell.
    std::vector<Ref<Object>> markers_;
    Ref<Object> selected_;
    Side highlighted_ = Side::None;
};

} // namespace thistlecap::hexagon
