/*
 * Asks for a rating and acts on the answer. The prompt polls the store in each frame, and opens
 * once ten games are counted, unless the player has chosen to rate. Its stars read a slider, whose
 * value also decides whether the rate or the contact button shows.
 */
#include "shell/panels/rate_us.h"

#include "engine/platform/services.h"
#include "engine/platform/settings.h"
#include "engine/scene/game_time.h"
#include "engine/store/store.h"
#include "shell/scene_canvas.h"

#include <array>

namespace thistlecap::shell {
namespace {

constexpr float overshoot = 1.1f;

} // namespace

void ratebuttondcont::onStart() {
    // Panels open in game time, so a scale of 0 left by a pause would hold the prompt back.
    gameTime().scale = 1;
}

void ratebuttondcont::onFrame() {
    constexpr int gamesBetweenPrompts = 10;
    if (store().getInt(ratedKey) != 0 || store().getInt(gamesStartedKey) < gamesBetweenPrompts)
        return;
    // The tenth game is counted on the way into it: the prompt waits for the player's return.
    if (const game_canvas* canvas = scene().find<game_canvas>(); canvas && canvas->changing())
        return;
    // Cleared before the prompt opens, or the next frame would open it again.
    store().set(gamesStartedKey, 0);
    rateyesbutton();
}

void ratebuttondcont::rateyesbutton() {
    run(popOpen(ratepanel, overshoot));
}

void ratebuttondcont::RateYes() {
    store().set(ratedKey, 1);
    services().openLink("market://details?id=" + settings().applicationId);
}

void ratebuttondcont::ratenobutton() {
    rateclose();
    store().set(gamesStartedKey, 0);
}

void ratebuttondcont::Contactus() {
    services().openLink("mailto:" + settings().contactMail + "?subject=Email&body=About%20the%20Thistlecap");
}

void RateSystemQel::StarButton(int count) {
    constexpr Color lit = rgb(0xFFF18A);
    constexpr Color dim = lit.withAlpha(9.f / 255);
    for (int i = 0; i < std::ssize(StarImage_); ++i)
        StarImage_[i]->color = i < count ? lit : dim;
}

Routine RateSystemDragQel::sweep() {
    constexpr float beat = 0.15f;
    // Starts at 0.1 because 0 lights no star, while anything above it lights the first.
    static constexpr std::array<float, 6> values{0.1f, 1, 2, 3, 4, 5};
    for (const float value : values) {
        co_await seconds(beat);
        mainSlider_.set(value);
    }
}

void RateSystemDragQel::onFrame() {
    constexpr int pleased = 4;
    const float value = mainSlider_.value();
    // Rounds up past each whole number: 0.1 gives 1 and 3.2 gives 4. A full 5 gives 6, which
    // lights the same five stars.
    const int stars = value > 0 ? static_cast<int>(value) + 1 : 0;
    StarButton(stars);
    ButtonRate_.setShown(stars >= pleased);
    ButtonContact_.setShown(stars < pleased);
}

void PopRateUs::onStart() {
    constexpr float beat = 0.25f;
    constexpr float moveTime = 0.3f;
    run(popOpen({object(), popRateAlt_}, overshoot, beat, moveTime));
}

void ratecount::onStart() {
    constexpr float delay = 1;
    constexpr int threshold = 5;
    after(delay, [this] {
        // A count of 5 still shows nothing; 6 does.
        if (store().getInt(oldRateCountKey) <= threshold)
            return;
        ratepanel_.show();
        store().set(oldRateCountKey, 0);
    });
}

} // namespace thistlecap::shell
