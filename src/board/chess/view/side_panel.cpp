/*
 * Builds the column beside the board and ties it to the game. The constructor makes the plates,
 * the log and the tools, and then listens to the game's changed event, which rewrites the log,
 * seats the plates afresh and settles which tools can be used. The tools act by calling the game
 * or its view. Flip also seats the plates itself, through the same seatPlayers() that the event
 * uses.
 */
#include "board/chess/view/side_panel.h"

#include "board/chess/view/player_plate.h"
#include "ui/button.h"
#include "ui/effects.h"
#include "ui/paint.h"
#include "ui/screen.h"

namespace thistlecap::chess {
namespace {

constexpr float columnX = 700;
constexpr float columnWidth = 460;
constexpr float plateY = 452;
constexpr Vec2 plateSize{columnWidth, 124};
constexpr Rect logWell{{0, 148}, {columnWidth, 424}};
// The window is 28 narrower than the well on either side and 14 lower at top and bottom, so 404 by
// 396.
constexpr Vec2 logWindowSize = logWell.size - Vec2(56, 28);
constexpr Vec2 toolSize{142, 122};
constexpr Vec2 toolPitch{159, 148};
constexpr float firstToolY = -150;

/// A small button with its picture above its caption, in a grid of three to a row.
Button& addTool(Object& column, int slot, const std::string& caption, Picture icon, Action onClick) {
    // Slots count from 0, row by row: slot 4 is in column 4 % 3 = 1 and row 4 / 3 = 1, so its y is
    // -150 - 148 = -298.
    const Vec2 place{ui::spread(slot % 3, 3, toolPitch.x),
                     firstToolY - toolPitch.y * static_cast<float>(slot / 3)};
    Button& tool = ui::button(column, caption, place, std::move(onClick), {.size = toolSize, .textSize = 36});
    Object& face = ui::faceOf(tool).object();
    // The caption moves down from the middle of the face to leave room for the picture above it.
    face.getInChildren<Label>()->object().localPosition.y = -32;
    ui::picture(face, icon, {0, 16}, 56, ui::ink);
    return tool;
}

constexpr float bannerSeconds = 0.9f;

/// Answers the player at the near end, who uses the tools.
void tell(std::string text, Tint tint) {
    ui::announce(std::move(text), tint, bannerSeconds, Table::stageCentre);
}

} // namespace

SidePanel::SidePanel(cgChessBoardScript& game) : game_(game) {
    Object& column = object().child("column").at(columnX, 0);
    whitePlate_ = column.child("White's plate").add<PlayerPlate>(game, true, plateSize).object();
    blackPlate_ = column.child("Black's plate").add<PlayerPlate>(game, false, plateSize).object();
    addMoveLog(column);
    addButtons(column);

    // Added last, because the handler uses the plates, the log and the buttons made above.
    game.changed.add(*this, [this] {
        writeLog();
        seatPlayers();
        hint_->interactable = game_->playerCanMove();
        undo_->interactable = !game_->board().moves().empty();
        // News for both players, each reading it over the board from their own end.
        if (isOver(game_->standing()))
            ui::announceToAllAbout(Table::stageCentre,
                                   game_->standing() == Standing::Checkmate ? "Checkmate!" : "Draw!",
                                   ui::yellow, bannerSeconds);
    });
}

void SidePanel::addMoveLog(Object& column) {
    ui::drawing(column, "log well", [](Painter& painter) { ui::paintWell(painter, logWell, 36); });
    logWindow_ = column.child("move log")
                     .at(logWell.centre)
                     .add<ScrollView>(logWindowSize, 0.f, ScrollView::Axis::Vertical);
    moveLog_ = ui::label(logWindow_->content(), {}, {-logWindowSize.x / 2, 0},
                         {.size = 42, .color = ui::cream.top, .align = Align::Left});
}

void SidePanel::addButtons(Object& column) {
    hint_ = addTool(column, 0, "Hint", "icons/hint", [this] { game_->SuggestMove(); });
    undo_ = addTool(column, 1, "Undo", "icons/undo", [this] { game_->RevertLastMove(); });
    addTool(column, 2, "Flip", "icons/flip", [this] {
        game_->view().flip();
        seatPlayers();
    });
    addTool(column, 3, "Copy", "icons/copy", [this] {
        game_->copyGameToClipboard();
        tell("Game copied", ui::green);
    });
    // Only a failed paste is told here, so pasteGameFromClipboard() must report failure by
    // returning false.
    addTool(column, 4, "Paste", "icons/paste", [this] {
        if (!game_->pasteGameFromClipboard())
            tell("No game to paste", ui::red);
    });
    addTool(column, 5, "Reset", "icons/restart", [this] { game_->ResetBoard(); });
}

void SidePanel::writeLog() {
    const std::string moves = cgNotation(game_->board()).getLogFriendlyNotation(game_->notationType);
    moveLog_->text = moves.empty() ? "Moves: \n" : moves;
    // Measured after the text is set, since the place and the range below depend on the new
    // height.
    const float height = moveLog_->size().y;
    // Keeps the top of the text at the top of the window, whatever its height. A text 596 high in
    // the window of 396 gets y = -100, so its top is at -100 + 298 = 198, half the window, and the
    // range becomes 200.
    moveLog_->object().localPosition.y = (logWindowSize.y - height) / 2;
    // A log that fits would give a negative range, so it is held at 0.
    logWindow_->range = std::max(0.f, height - logWindowSize.y);
    // Goes to the end of the range, so that the latest moves are in sight after each change.
    logWindow_->scrollTo(logWindow_->range);
}

// Each plate lies at its army's end of the board. Of two people, the far one reads upside down.
void SidePanel::seatPlayers() {
    // Both plates get a place and a turn each time, as either may have been at the other end
    // before.
    const bool flipped = game_->view().flipped();
    (flipped ? blackPlate_ : whitePlate_)->at(0, -plateY).turned(0);
    (flipped ? whitePlate_ : blackPlate_)->at(0, plateY).turned(farFacing(game_->Mode));
}

void SidePanel::onFrame() {
    // The tools' callbacks all reach through game_, so the panel must not outlive it.
    if (!game_)
        object().destroyNow();
}

} // namespace thistlecap::chess
