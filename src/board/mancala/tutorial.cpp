/*
 * Steps through the pages of a tutorial on a live board. The Next button calls ChangeTutorial,
 * which hands the following step to show; that sets the text, the counter and the lights, and
 * starts a routine for the steps that move something. The routine for Sowing watches
 * tutorialState_ to know when to stop.
 */
#include "board/mancala/tutorial.h"

#include "board/mancala/configuration.h"
#include "board/mancala/preloader.h"
#include "ui/button.h"
#include "ui/effects.h"
#include "ui/paint.h"
#include "ui/screen.h"

#include <fmt/core.h>

namespace thistlecap::mancala {
namespace {

constexpr float lightStepTime = 0.2f;
constexpr float captureInterval = 1;

struct Page {
    const char* text;
    std::vector<int> litSlots;
};

// show indexes this list by Step, so the pages must keep the order and number of that enum.
std::vector<Page> pages() {
    return {{"Welcome to Mancala! This is your Mancala Game board."},
            {"There are 6 slot on both side containing 4 stones each."},
            {"This is the playable are of the board.", {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13}},
            {"This is your side.", {1, 2, 3, 4, 5, 6}},
            {"This is your opponent side.", {8, 9, 10, 11, 12, 13}},
            {"This is your house slot. Stones you capture will be placed in this slot.", {7}},
            {"This is your opponent slot. Stones your opponent captures will be in this slot.", {0}},
            {"Stones are distributed this way."},
            {"Capture the maximum stones in your house to win.", {7}},
            {"Congratulations on completing the tutorial!", {7}}};
}

} // namespace

TutorialInterfaceManager::TutorialInterfaceManager(Board& board) : board_(board) {
    const auto paint = [](Painter& painter) {
        ui::paintSlab(painter, {.size = {1720, 116}}, 44, ui::cream, 10);
    };
    Object& panel = ui::drawing(object(), "message", paint).object().at(0, 450);
    textMessages_ = ui::label(panel, {}, {0, 0}, {.size = 54, .color = ui::ink, .width = 1640});
    textMessages_->object().add<ui::PopIn>();
    progress_ = ui::label(object(), {}, {380, -462}, {.size = 48, .color = ui::mist});
    ui::button(object(), "Next", {690, -460}, [this] { ChangeTutorial(); },
               {.size = {340, 112}, .tint = ui::green});
}

void TutorialInterfaceManager::ChangeTutorial() {
    if (tutorialState_ == Done)
        Preloader::PreloadScene(menuScene);
    else
        show(static_cast<Step>(tutorialState_ + 1));
}

void TutorialInterfaceManager::show(Step step) {
    tutorialState_ = step;
    // A copy, because the list is a temporary that is gone after this line; a reference into it
    // would dangle.
    const Page page = pages()[step];
    textMessages_->text = page.text;
    textMessages_->object().hide().show();
    progress_->text = fmt::format("{} / {}", step + 1, Done + 1);
    board_.light(page.litSlots);
    // The handle is kept for captureShow, since a quick player can reach that step while stones
    // are still being laid.
    if (step == Stones)
        laying_ = run(board_.InitializeStonesCR());
    else if (step == Sowing)
        run(runningLight());
    else if (step == Capturing)
        run(captureShow());
}

Routine TutorialInterfaceManager::runningLight() {
    // The state is tested after each wait and before the next light, so the lights that show sets
    // for a new step are not overwritten.
    for (int slot = 1; tutorialState_ == Sowing; slot = GetNextSlot(slot)) {
        board_.light({slot});
        co_await seconds(lightStepTime);
    }
}

Routine TutorialInterfaceManager::captureShow() {
    co_await until([this] { return !laying_.running(); });
    for (int slot = 0; slot < slotCount; ++slot)
        board_.GetSlot(slot).outline(true);
    // This loop does not look at the step, so the captures go on under the last page. Each starts
    // a second after the one before, whether or not that has ended.
    for (int pit = 1; pit <= pitsPerRow; ++pit) {
        run(board_.capture(pit, storeOf(Turn::PLAYER_1)));
        co_await seconds(captureInterval);
    }
}

} // namespace thistlecap::mancala
