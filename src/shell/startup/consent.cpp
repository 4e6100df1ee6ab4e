/*
 * Builds the first screen and holds the player there until the privacy terms are accepted. The
 * privacy component polls the check box each frame and swaps two play buttons that lie in one
 * place: the green one stores the consent and loads the loading screen, the grey one only shows
 * the hint. With the consent already stored, the component moves on as it is created.
 */
#include "shell/startup/consent.h"

#include "engine/scene/game_time.h"
#include "engine/scene/scenes.h"
#include "engine/store/store.h"
#include "shell/branding.h"
#include "shell/panels/links.h"
#include "shell/startup/loading.h"
#include "shell/utilities/effects.h"
#include "ui/choices.h"
#include "ui/effects.h"
#include "ui/paint.h"
#include "ui/screen.h"

namespace thistlecap::shell {

void privacy::onCreate() {
    gameTime().scale = 1;
    // A stored 1 is what playbutton() writes. The toggle and buttons must not be touched here, as
    // buildConsent() sets those references only after adding this component.
    if (store().getInt(consentKey) == 1)
        scenes().load(loadingScene);
}

// Leaves exactly one of the play buttons shown. Ticking the box also removes the hint, and
// clearing it again does not bring the hint back.
void privacy::onFrame() {
    const bool accepted = privacyok->isOn();
    privacButton->setShown(!accepted);
    privacButton2->setShown(accepted);
    if (accepted)
        ok->hide();
}

void privacy::playbutton() {
    store().set(consentKey, 1);
    scenes().load(loadingScene);
}

void privacy::privacybutton() {
    AyarlarButtonControl::privacy();
}

namespace {

constexpr Vec2 cardSize{860, 780};

void addGreeting(Object& canvas) {
    Object& greeting = canvas.child("greeting").at(-470, 0);
    addRays(greeting, {0, 130}, 1000, ui::thistle.top.withAlpha(0.3f));
    addMascot(greeting, {0, 150}, 480);
    ui::label(greeting, "Thistlecap", {0, -190}, {.size = 160, .color = ui::cream.top, .shadow = ui::ink});
    ui::label(greeting, "Party games for one screen", {0, -326}, {.size = 54, .color = ui::yellow.top});
}

void addPolicyLink(Object& card, privacy& consent) {
    const std::string caption = "Privacy policy";
    Object& link = card.child(caption).at(0, 44);
    link.add<Button>(Vec2(420, 110), [&consent] { consent.privacybutton(); });
    // The line ends where a character begins, so the text has one to spare.
    link.add<Label>(caption + " ", TextStyle{.size = 52, .color = ui::thistle.side});
    // The caption has 14 characters, so the line runs from 0 to 14, the index of the spare space.
    // Underline needs that index to exist in the layout, and it looks for the Label on this same
    // object.
    link.add<Underline>(0, static_cast<int>(caption.size()));
}

Object& addHint(Object& card) {
    Object& hint = card.child("hint").at(0, -182).hide();
    ui::label(hint, "Tick the box to play", {0, 0}, {.size = 44, .color = ui::red.side});
    return hint.add<ui::PopIn>().object();
}

} // namespace

void buildConsent(Scene& scene) {
    ui::backdrop(scene);
    Object& canvas = ui::canvas(scene);
    // Its four references are used in onFrame() without a null check, so all must be set before
    // the first frame.
    auto& consent = canvas.add<privacy>();
    addGreeting(canvas);

    const auto paintCard = [](Painter& painter) {
        ui::paintSlab(painter, {.size = cardSize}, 60, ui::cream, 18);
    };
    Object& card = ui::drawing(canvas, "card", paintCard).object().at(430, 0);
    ui::label(card, "Welcome!", {0, 300}, {.size = 88, .color = ui::ink});
    ui::label(card, "Before you play, please read how we look after your data.", {0, 168},
              {.size = 46, .color = ui::ink, .width = 720, .wrap = true});
    addPolicyLink(card, consent);

    consent.privacyok = ui::checkBox(card, "consent", {-290, -84});
    // Measured from the box at -290, a centre of 290 falls on the card's middle, so taps count
    // from -360 to 360 across.
    consent.privacyok->area().shape = Rect{{290, 0}, {720, 120}}; // Its caption takes taps too.
    ui::label(card, "I accept the privacy policy", {-214, -84},
              {.size = 50, .color = ui::ink, .align = Align::Left});
    consent.ok = addHint(card);

    constexpr Vec2 playPlace{0, -286};
    ui::ButtonStyle play{.size = {520, 128}, .tint = ui::green, .icon = "icons/play", .textSize = 64};
    consent.privacButton2 = ui::button(
                                card, "Play", playPlace, [&consent] { consent.playbutton(); }, play)
                                .object();
    play.tint = ui::stone;
    play.sound = "common/denied";
    consent.privacButton = ui::button(
                               card, "Play", playPlace, [&consent] { consent.playbuttonno(); }, play)
                               .object();
}

} // namespace thistlecap::shell
