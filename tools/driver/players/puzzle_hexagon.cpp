#include "driver/players/finisher.h"
#include "puzzle/hexagon/board_view.h"

#include <fmt/core.h>

namespace thistlecap::finishers {
namespace {

// Random touches seldom hit two cells in a row that make a move, and often open the help instead.
void playHexagonMove(Driver& driver) {
    const auto& view = driver.the<hexagon::HexagonContainerGenerator>();
    const std::vector<hexagon::Move> moves = view.board.moves();
    if (!moves.empty()) {
        const hexagon::Move move = rng().pick(moves);
        for (int cell : {move.from, move.to}) {
            const hexagon::Cell& place = view.board.cells[cell];
            driver.tap(*view.object().findChild(fmt::format("ctn[{},{}]", place.column, place.row)));
            driver.wait(0.2f);
        }
    }
    driver.wait(0.5f);
}

} // namespace

std::vector<Finisher> puzzle_hexagon() {
    return {{"LocalPlayerVsPlayerScene", playHexagonMove}};
}

} // namespace thistlecap::finishers
