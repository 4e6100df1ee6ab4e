/*
 * Builds the panel for a custom game and turns its choices into a running board. The two check
 * boxes together give the mode, which sets the heading and decides whether the difficulty slider
 * can be used. Nothing reaches a game until Play, which reads the controls and passes their values
 * on.
 */
#include "board/chess/custom_game_menu.h"

#include "engine/platform/services.h"
#include "ui/screen.h"

#include <fmt/core.h>

namespace thistlecap::chess {
namespace {

constexpr Vec2 cardSize{1200, 840};
constexpr float leftColumn = -470;
constexpr float rightColumn = 110;

Toggle& captionedCheckBox(Object& card, const std::string& caption, Vec2 place, bool on) {
    ui::label(card, caption, place + Vec2(80, 0), {.size = 48, .color = ui::ink, .align = Align::Left});
    return ui::checkBox(card, caption, place, on);
}

} // namespace

Slider& difficultySlider(Object& parent, Vec2 place, float length, int level) {
    Slider& slider = ui::slider(parent, "difficulty", place, length);
    slider.min = 1;
    slider.max = difficultyLevels;
    slider.wholeNumbers = true;
    slider.set(static_cast<float>(level));
    return slider;
}

cgMenuScript::cgMenuScript(int difficulty) : Panel("Custom game", cardSize) {
    modeDisplayText_ = ui::label(card(), {}, {0, 282}, {.size = 60, .color = ui::thistle.side});
    humanAsWhite_ = captionedCheckBox(card(), "Human as White", {leftColumn, 160}, true);
    humanAsBlack_ = captionedCheckBox(card(), "Human as Black", {rightColumn, 160}, false);

    difficultyText_ =
        ui::label(card(), {}, {leftColumn - 52, 10}, {.size = 48, .color = ui::ink, .align = Align::Left});
    difficultySlider_ = difficultySlider(card(), {180, 10}, 720, difficulty);

    displayAs3D_ = captionedCheckBox(card(), "3D pieces", {leftColumn, -140}, true);
    boardType_ = ui::dropdown(card(), "board type", {290, -140}, {"Standard 8x8", "Tiny 6x6"}, 0,
                              {.size = {464, 110}, .tint = ui::plum, .textSize = 48});

    // Buttons 330 wide stand 358 apart, which leaves gaps of 28.
    constexpr Vec2 buttonSize{330, 116};
    ui::button(card(), "Quit", {-358, foot()}, [] { services().quit(); },
               {.size = buttonSize, .tint = ui::red});
    // Has no action of its own; it is kept in a public member so that the panel's owner can attach
    // one.
    menu = ui::button(card(), "Menu", {0, foot()}, {}, {.size = buttonSize});
    ui::button(card(), "Play", {358, foot()}, [this] { Play(); }, {.size = buttonSize, .tint = ui::green});

    for (const auto& toggle : {humanAsWhite_, humanAsBlack_})
        toggle->changed.add([this](bool) { ToggleMode(); });
    difficultySlider_->changed.add([this](float) { DifficultyChanged(); });
    // The handlers run once by hand, as both labels were made without text and the slider's state
    // must fit the boxes. They touch several controls, so this waits until all of those exist.
    ToggleMode();
    DifficultyChanged();
}

BoardMode cgMenuScript::currentBoardMode() const {
    return modeFor(humanAsWhite_->isOn(), humanAsBlack_->isOn());
}

void cgMenuScript::ToggleMode() {
    const auto player = [](const Ref<Toggle>& human) { return human->isOn() ? "Player" : "Engine"; };
    modeDisplayText_->text = fmt::format("{} vs {}", player(humanAsWhite_), player(humanAsBlack_));
    // Without a computer player the level has no effect, so the slider is locked when both boxes
    // are ticked.
    difficultySlider_->interactable = currentBoardMode() != BoardMode::PlayerVsPlayer;
}

void cgMenuScript::DifficultyChanged() {
    difficultyText_->text = fmt::format("Difficulty: {}", difficultySlider_->value());
}

void cgMenuScript::Play() {
    // Relies on the order of the dropdown's entries: index 0 is the standard board, and any other
    // gives the tiny one.
    cgChessBoardScript& game = buildBoard(boardType_->value() == 0 ? BoardType::Standard : BoardType::Tiny);
    // Depths, mode and look must be set before starting(), which places the pieces and may at once
    // ask the computer for White's first move.
    game.computer().depths = depthsForDifficulty(static_cast<int>(difficultySlider_->value()));
    game.Mode = currentBoardMode();
    game.displayAs3d = displayAs3D_->isOn();
    // Told before the start, so that listeners can connect in time for the first changed signal.
    boardBuilt(game);
    game.starting();
    close();
}

} // namespace thistlecap::chess
