/*
 * Builds the wheel's screen: the wheel and its ticker on the left, the status text and buttons on
 * the right, and the swap between this panel and the home list. Slices and pegs are children of
 * the turning object, while the hub, the mascot and the ticker belong to the stand and keep still.
 * The wheel announces a pick and a departure through signals, which set off the burst and sound,
 * and the music's return.
 */
#include "engine/animation/tween.h"
#include "engine/physics/collider_2d.h"
#include "shell/menu/main_menu.h"
#include "shell/menu/menu_controller.h"
#include "shell/pickers/wheel.h"
#include "ui/effects.h"
#include "ui/paint.h"
#include "ui/screen.h"
#include "ui/sound.h"

namespace thistlecap::shell {
namespace {

constexpr Vec2 wheelCentre{-400, -30};
constexpr float radius = 410;
constexpr float pegRadius = radius + 20;
constexpr float tickerAngle = 90;
constexpr float halfSector = spinner::sectorAngle / 2;

/// A slice with its game's picture, which stands upright under the ticker. It pulses once it is enabled.
Animator& addSector(Object& wheel, int index, Picture art) {
    constexpr float pulseTime = 0.6f;
    const Tint tint = ui::playerTint(index + 1);
    const auto paint = [tint, art](Painter& painter) {
        const Rect frame{{0, 0.69f * radius}, Vec2(158)};
        // Each slice is painted where the ticker points, from 67.5 to 112.5 degrees, and reaches
        // its own place only when its object is turned below.
        painter.sector({0, 0}, radius, tickerAngle - halfSector, tickerAngle + halfSector, tint.side);
        painter.sector({0, 0}, radius - 14, tickerAngle - halfSector, tickerAngle + halfSector, tint.top);
        ui::paintSlab(painter, frame, 24, ui::cream, 7);
        painter.picture(art, frame.grown(-8));
    };
    Object& sector = ui::drawing(wheel, "sector", paint).object();
    // With the wheel at 45 * index + 22.5 degrees, this slice stands upright under the ticker:
    // index 2 does so at 112.5, which sectorAt calls sector 3. A change of angle or direction here
    // must be matched there.
    sector.turned(-spinner::sectorAngle * static_cast<float>(index) - halfSector);
    auto& highlight = sector.add<Animator>();
    // Swells from 1 to 1.07 and returns to 1, so the loop has no jump.
    const auto pulse = [&sector](float t) { sector.scaled(1 + 0.07f * std::sin(pi * t)); };
    highlight.addState("highlight", pulseTime, pulse).looping();
    return highlight;
}

void addPeg(Object& wheel, int index) {
    const auto paint = [](Painter& painter) {
        painter.circle({0, 0}, 15, ui::yellow.side);
        painter.circle({0, 0}, 11, ui::yellow.top);
    };
    Object& peg = ui::drawing(wheel, "peg", paint).object();
    // Pegs lie on the borders between slices, at multiples of 45 degrees, so one passes the ticker
    // about when the sector changes.
    peg.at(direction(spinner::sectorAngle * static_cast<float>(index)) * pegRadius);
    peg.add<CircleCollider2D>(15.f).asTrigger();
}

void addTicker(Object& stand) {
    // Sits at the pegs' radius, on the stand and not on the wheel, so that the turning pegs run
    // through its trigger.
    Object& ticker = stand.child("ticker").at(direction(tickerAngle) * pegRadius);
    ticker.add<BoxCollider2D>(Vec2(40, 60)).asTrigger();
    // The tongue's origin lies above the middle of its picture, so the punch swings it like a
    // hanging pointer.
    Object& tongue = ticker.child("tongue").at(0, 34);
    ui::picture(tongue, "shell/pointer", {0, -18}, 112);
    ticker.add<spinner_touch_control>(tongue);
}

spinner& addSpinner(const MainMenu& menu, Object& panel, Label& status) {
    const auto paintRim = [](Painter& painter) {
        ui::paintCoin(painter, {0, 0}, radius + 42, ui::cream, 18);
    };
    Object& stand = ui::drawing(panel, "stand", paintRim).object().at(wheelCentre);
    // Half a sector on, the first slice is centred under the ticker, and no peg touches the
    // trigger at the start.
    Object& wheel = stand.child("spinner").turned(halfSector);
    std::vector<Ref<Animator>> highlights;
    // The number of highlights made so far serves as the slice's index, which keeps them in the
    // order of the sectors; proccess uses one index for both.
    for (const Choice& choice : spinner::sectors)
        highlights.emplace_back(
            addSector(wheel, static_cast<int>(highlights.size()), menu.tileOf(choice.scene)));
    for (int peg = 0; peg < std::ssize(spinner::sectors); ++peg)
        addPeg(wheel, peg);

    ui::drawing(stand, "hub", [](Painter& painter) { ui::paintCoin(painter, {0, 0}, 104, ui::cream, 12); });
    ui::picture(stand, "shell/mascot", {0, 6}, 156);
    addTicker(stand);

    auto& made = wheel.add<spinner>(highlights, status, menu.canvas.fade);
    made.stopped.add([] {
        ui::burst(wheelCentre + Vec2(0, 0.7f * radius), ui::yellow.top, 240);
        ui::playEffect("common/star");
    });
    return made;
}

/// Lets a panel shrink and fade away, and come back, in the states "<name>_close" and "<name>_open".
Animator& addSwapAnimation(Object& panel, const std::string& name) {
    constexpr float swapTime = 0.3f;
    auto& group = panel.add<Group>();
    const auto pose = [&group](float presence, bool opening) {
        // Two panels that start together are both at presence 0.5, and so at alpha 0, after 0.15
        // seconds.
        group.alpha = smoothStep(2 * presence - 1); // The other panel has gone before this one shows.
        // A closing panel gives up touches from its first step, while it can still be seen.
        group.blocksTouches = opening;
        group.object().scaled(mix(0.7f, 1.f, presence));
    };
    auto& animator = panel.add<Animator>();
    animator.addState("idle");
    animator.addState(name + "_open", swapTime, [pose](float t) { pose(t, true); });
    animator.addState(name + "_close", swapTime, [pose](float t) { pose(1 - t, false); });
    return animator;
}

Object& addHint(Button& opener) {
    Object& hint = ui::picture(opener.object(), "shell/spark", {-56, 54}, 54, ui::yellow.top).object();
    tween::scale(hint, 0.4f, 0.7f).ease(Ease::InOutSine).loops(Tween::forever, Loop::Yoyo);
    return hint;
}

} // namespace

void addWheel(const MainMenu& menu, Button& opener) {
    Object& panel = menu.screen.child("wheel panel");
    Object& column = panel.child("column").at(510, 0);
    ui::label(column, "Lucky wheel", {0, 310}, ui::titleText);
    const auto paintCard = [](Painter& painter) {
        ui::paintSlab(painter, {.size = {700, 270}}, 48, ui::cream, 14);
    };
    Label& status = ui::label(ui::drawing(column, "status", paintCard).object().at(0, 70), {}, {0, 0},
                              {.size = 48, .color = ui::ink, .width = 650, .wrap = true, .height = 230});
    spinner& wheel = addSpinner(menu, panel, status);

    auto& controller = menu.screen.add<menu_controller>(
        menu_controller::Parts{menu.canvas.fade, addSwapAnimation(menu.home, "container"),
                               addSwapAnimation(panel, "spinner"), addHint(opener)});
    opener.clicked.add([&controller] { controller.random_game(); });
    // The wheel silenced the music as it opened, and nothing else would bring it back.
    wheel.leaving.add([&controller] { controller.resumeMusic(); });

    ui::button(column, "Spin", {0, -190}, [&wheel] { wheel.turn_button(); },
               {.size = {700, 150}, .tint = ui::green, .icon = "icons/restart", .textSize = 76});
    const auto close = [&wheel, &controller] {
        // Comes before the swap, so that a pending countdown can't load its game after the wheel
        // has been closed.
        wheel.close_bt();
        controller.random_game();
    };
    ui::button(column, "Close", {0, -366}, close, {.size = {700, 116}, .icon = "icons/close"});
}

} // namespace thistlecap::shell
