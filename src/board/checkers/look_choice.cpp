/*
 * Offers two looks and a draw, and starts the game from the toggle that is lit. Picked and drawn
 * looks take the same path: a toggle's `changed` event calls `SetColorPlayer`, which stores the
 * look and starts the game after a wait. While lots are drawn, a flag makes that handler ignore
 * the flashing toggles. The touch block is up from the choice or the start of a draw until the
 * game begins.
 */
#include "board/checkers/look_choice.h"

#include "board/checkers/view/art.h"
#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "ui/choices.h"
#include "ui/paint.h"
#include "ui/screen.h"

namespace thistlecap::checkers {
namespace {

constexpr float startDelay = 0.5f;
constexpr float firstFlipTime = 0.5f;
constexpr int fewestFlips = 5;
constexpr int mostFlips = 9;

} // namespace

LookChoice::LookChoice(GameController& game, AudioController& audio)
    : game_(game), audio_(audio),
      panel_(ui::panel(scene(),
                       game.Mode == GameMode::PlayerVsAI ? "Pick your side" : "Player 1, pick a side",
                       {920, 740})),
      choices_(panel_.card().child("looks").at(0, 90)),
      whiteToggle_(addToggle(UserColor::White, "White", -195)),
      blackToggle_(addToggle(UserColor::Black, "Black", 195)),
      touchBlock_(ui::canvas(scene(), "Touch block", ui::order::panels + 1).hide()) {
    // Lets `clearToggles` leave both looks off.
    choices_.add<ToggleGroup>().allowAllOff = true;
    touchBlock_.add<TouchArea>();
    ui::label(panel_.card(), "White moves first", {0, -135}, ui::cardText);
    ui::button(panel_.card(), "Random", {0, panel_.foot()}, [this] { IsRandomColor(); },
               {.size = {420, 116}});
    panel_.addCloseButton([] { scenes().load(menuScene); });
    panel_.open();
}

Toggle& LookChoice::addToggle(UserColor look, std::string caption, float x) {
    Toggle& toggle =
        ui::toggleButton(choices_, std::move(caption), {x, 0}, false, {.size = {350, 320}, .textSize = 60});
    Object& face = ui::faceOf(toggle).object();
    face.findChild("label")->localPosition.y = -104;
    const auto paint = [look](Painter& painter) { paintSample(painter, 84, look); };
    ui::drawing(face, "sample", paint).object().at(0, 38);
    toggle.changed.add(*this, [this, look](bool on) {
        if (on)
            SetColorPlayer(look);
    });
    return toggle;
}

void LookChoice::SetColorPlayer(UserColor look) {
    if (isRandomColor_)
        return;
    touchBlock_.show();
    game_.CurrentUserColor = look;
    // A later pick replaces the wait of an earlier one, so the game starts once.
    routine_.stop();
    routine_ = after(startDelay, [this] {
        clearToggles();
        panel_.close();
        game_.StartGame();
        touchBlock_.hide();
    });
}

void LookChoice::IsRandomColor() {
    // Drops a start that an earlier pick has set going, which could otherwise begin the game in
    // the middle of the draw.
    stopRoutines();
    run(RandColor());
}

Routine LookChoice::RandColor() {
    isRandomColor_ = true;
    touchBlock_.show();
    co_await seconds(startDelay);
    const int count = rng().between(fewestFlips, mostFlips);
    // Each pass lights both looks, with waits of 0.5 s, then 0.25 s, then about 0.17 s. Five
    // passes take about 2.3 s.
    for (int flip = 1; flip <= count; ++flip) {
        flipTo(whiteToggle_);
        co_await seconds(firstFlipTime / static_cast<float>(flip));
        flipTo(blackToggle_);
        co_await seconds(firstFlipTime / static_cast<float>(flip));
    }
    co_await seconds(firstFlipTime / static_cast<float>(count));
    // Must be cleared before the last `flipTo`, or `SetColorPlayer` would ignore the result and no
    // game would start.
    isRandomColor_ = false;
    // The loop ends with black lit. Turning it off first makes lighting it again a change, even
    // when black is drawn.
    clearToggles();
    // The count decides the draw: 5 gives black and 6 gives white.
    flipTo(count % 2 == 1 ? blackToggle_ : whiteToggle_);
}

void LookChoice::flipTo(Toggle& toggle) {
    audio_.PlayOneShotAudio(AudioType::Random);
    toggle.set(true);
}

void LookChoice::clearToggles() {
    whiteToggle_.set(false);
    blackToggle_.set(false);
}

} // namespace thistlecap::checkers
