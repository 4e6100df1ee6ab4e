/*
 * Builds the rules panel in the constructor and runs the offer of a session without ads from one
 * of its buttons. Pressing that button closes the panel, disables the button, shows a message for
 * a configured delay and then starts the ad. The message has a canvas of its own, so it does not
 * depend on the panel that has just closed.
 */
#include "board/checkers/view/info_panel.h"

#include "board/checkers/settings.h"
#include "shell/panels/links.h"
#include "shell/services/ads.h"
#include "ui/effects.h"
#include "ui/paint.h"
#include "ui/screen.h"

#include <fmt/core.h>

namespace thistlecap::checkers {
namespace {

constexpr const char* rulesText = "Tap a piece, then a green square.\n"
                                  "Pieces move forwards, one square at a time.\n"
                                  "If you can jump over a piece, you must.\n"
                                  "Reach the far row for a king, which goes both ways.\n"
                                  "Drag beside the board to spin it.";

/// A message that lies over everything for a while.
void ShowAlertPopUp(std::string message, float lifetime) {
    Object& canvas = ui::canvas(scene(), "Alert", ui::order::panels + 1);
    const auto paint = [](Painter& painter) {
        ui::paintSlab(painter, {.size = {1100, 220}}, 48, ui::cream, 14);
    };
    Object& card = ui::drawing(canvas, "card", paint).object();
    ui::label(card, std::move(message), {0, 0}, {.size = 46, .color = ui::ink, .width = 1000, .wrap = true});
    card.add<ui::PopIn>();
    canvas.destroy(lifetime);
}

} // namespace

InfoPanel::InfoPanel() : panel_(ui::panel(scene(), "How to play", {1180, 680})) {
    panel_.addCloseButton();
    ui::label(panel_.card(), rulesText, {0, 50}, {.size = 46, .color = ui::ink, .width = 1080});
    ui::button(panel_.card(), "Like us", {-200, panel_.foot()}, shell::AyarlarButtonControl::facebookButton,
               {.tint = ui::blue, .icon = "icons/heart"});
    noAds_ = ui::button(panel_.card(), "No ads", {200, panel_.foot()}, [this] { ShowNoAdsInfoPopUp(); },
                        {.tint = ui::yellow, .icon = "icons/play"});
    // Read once, at construction: if ads are already waived by then, the offer starts out
    // disabled.
    noAds_->interactable = !shell::adsWaived();
}

void InfoPanel::ShowNoAdsInfoPopUp() {
    const float delay = DataConfig::Instance().NoAdsRewardAppearDelay;
    panel_.close();
    // Disabled before the wait begins, so that a second press cannot queue a second ad. Nothing in
    // this class enables it again.
    noAds_->interactable = false;
    ShowAlertPopUp(fmt::format("After watching rewarded video Ads will be disappear for one game session. "
                               "Video start from {} seconds.",
                               delay),
                   delay);
    // Uses the same delay as the message's lifetime, so the ad starts as the message goes.
    after(delay, shell::showLastAd);
}

} // namespace thistlecap::checkers
