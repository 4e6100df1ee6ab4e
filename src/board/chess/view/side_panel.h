#pragma once

#include "board/chess/chess_board.h"
#include "engine/render/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"

namespace thistlecap::chess {

/// The column beside the board: the two players, the move log and the buttons. Its object is a canvas,
/// which goes when the game does.
class SidePanel : public Component {
public:
    explicit SidePanel(cgChessBoardScript& game);

private:
    void addMoveLog(Object& column);
    void addButtons(Object& column);
    void writeLog();
    void seatPlayers();
    void onFrame() override;

    Ref<cgChessBoardScript> game_;
    Ref<Object> whitePlate_;
    Ref<Object> blackPlate_;
    Ref<ScrollView> logWindow_;
    Ref<Label> moveLog_;
    Ref<Button> hint_;
    Ref<Button> undo_;
};

} // namespace thistlecap::chess
