/*
 * Draws and runs one wheel of bubbles. A press reaches PatlatmaButton, which sinks the bubble and
 * calls countPop; this updates the number, turns the rotor by one place and signals popped. A
 * bubble with pops left rises again after a second. The goal is the sum of the pops allowed to all
 * bubbles, so it is reached just when each is used up. The bubbles hang on the rotor and turn with
 * it, while the hub hangs on the wheel and stays still.
 */
#include "popit/race/wheel.h"

#include "engine/scene/game_time.h"
#include "ui/effects.h"
#include "ui/paint.h"
#include "ui/screen.h"
#include "ui/sound.h"

namespace thistlecap::popit_race {
namespace {

constexpr float stepAngle = 360.f / bubblesPerWheel;
constexpr float petalRadius = 64;
// Puts the outer edge of the petals exactly on the wheel's radius.
constexpr float orbit = Wheel::radius - petalRadius;
constexpr float bubbleRadius = 49;
/// So that a finger of 110 on the stage fits the smallest wheels; a popped bubble lets touches through to
/// its neighbours.
constexpr float touchRadius = 60;
constexpr float hubRadius = 100;
constexpr float flashSeconds = 0.15f;
/// The number pulses at each of the last values, from this one down.
constexpr int firstPulse = 5;

Vec2 petalPlace(int index) {
    // Petal 0 sits at 90 degrees, the top.
    return direction(90 + stepAngle * static_cast<float>(index)) * orbit;
}

void paintFlower(Painter& painter, Vec2 offset, Color color) {
    for (int petal = 0; petal < bubblesPerWheel; ++petal)
        painter.circle(petalPlace(petal) + offset, petalRadius, color);
}

} // namespace

Wheel::Wheel(Tint tint, int popsPerBubble, const std::string& bubbleName, float facing)
    : tint_(tint), goal_(bubblesPerWheel * popsPerBubble) {
    rotor_ = ui::drawing(object(), "rotor", [this](Painter& painter) { paintBody(painter); }).object();
    for (int index = 0; index < bubblesPerWheel; ++index) {
        Object& bubble = rotor_->child(bubbleName).at(petalPlace(index));
        bubble.add<PatlamaSec>(*this, bubble.add<popit::BubbleFace>(bubbleRadius, tint), popsPerBubble);
    }
    Object& hub = ui::drawing(object(), "hub", [this](Painter& painter) { paintHub(painter); }).object();
    number_ = ui::label(hub, std::to_string(goal_), {0, 0}, {.size = 96, .color = ui::ink, .dieMark = true});
    // Turned to its player; the progress ring and the trophy take their direction from this label.
    number_->object().turned(facing);
}

void Wheel::paintBody(Painter& painter) const {
    // Undoes the rotor's turn, so that the dark edge stays at the bottom. With the rotor at 90
    // degrees this gives (-1, 0), which the rotor turns back to (0, -1).
    const Vec2 down = rotated({0, -1}, -angleOf(Vec2(rotor_->right())));
    if (glows_ || flashLeft_ > 0)
        painter.glow({0, 0}, Vec2(1.3f * radius), white, tint_.light().withAlpha(0));
    paintFlower(painter, down * 13.f, tint_.side);
    const Color top = flashLeft_ > 0 ? mix(tint_.top, white, 0.2f) : tint_.top;
    painter.circle({0, 0}, orbit - 20, top);
    paintFlower(painter, {0, 0}, top);
}

void Wheel::paintHub(Painter& painter) const {
    constexpr float track = hubRadius - 15;
    ui::paintCoin(painter, {0, 0}, hubRadius, ui::cream, 8);
    if (pops_ == 0)
        return;
    // The ring begins above the number as its player sees it and grows clockwise: after 10 of 50
    // pops it covers 72 degrees.
    const float start = 90 + angleOf(Vec2(number_->object().right()));
    const float sweep = 360 * static_cast<float>(pops_) / static_cast<float>(goal_);
    painter.ring({0, 0}, track, 14, ui::cream.side.withAlpha(0.4f));
    painter.arc({0, 0}, track, 14, start - sweep, start, tint_.side);
}

void Wheel::countPop() {
    ++pops_;
    number_->text = std::to_string(remaining());
    flashLeft_ = flashSeconds;
    // A quick second pop can come within the 0.075 seconds of the last turn, and two spins must
    // not drive the rotor together.
    turn_.stop();
    turn_ = tween::spin(*rotor_, {0, 0, -stepAngle}, 0.075f);
    tween::punchScale(*rotor_, Vec3(0.04f), 0.5f, 2);
    popped();
}

void Wheel::onFrame() {
    flashLeft_ -= gameTime().delta;
    // Each pulse lowers the threshold by one, so a value pulses once. If two pops land in one
    // frame, the next frame catches up.
    if (inPlay_ && remaining() <= firstPulse - eskik_) {
        ++eskik_;
        run(ScaleSkor());
    }
}

Routine Wheel::ScaleSkor() {
    Object& number = number_->object();
    tween::scale(number, number.localScale + 0.5f, 0.5f);
    co_await seconds(0.35f);
    // Cuts the growth short after 0.35 seconds and aims at 1 itself, so overlapping pulses leave
    // no extra size behind.
    tween::scale(number, 1, 0.5f);
}

void Wheel::whirl(float seconds, Ease ease, int turns) {
    turn_.stop();
    turn_ = tween::spin(*rotor_, {0, 0, -360}, seconds).ease(ease).loops(turns);
}

void Wheel::showCompleted() {
    glows_ = true;
    whirl(1, Ease::OutCubic, 1);
    tween::punchScale(object(), Vec3(0.1f), 1, 1);
}

void Wheel::showWon() {
    showCompleted();
    // Replaces the single turn that showCompleted has just begun.
    whirl(1.1f, Ease::Linear, Tween::forever);
    number_->setEnabled(false);
    // A child of the wheel and not of the rotor, so it stands still while the rotor whirls.
    Object& cup = ui::picture(object(), "icons/trophy", {0, 0}, 116, ui::yellow.side).object();
    cup.localRotation = number_->object().localRotation;
    cup.add<ui::PopIn>();
}

void Wheel::showLost() {
    tween::color(*rotor_->get<Drawing>(), gloom, 0.6f);
    // Relies on each child of the rotor having a BubbleFace, as the constructor gives them.
    for (Object* bubble : rotor_->children())
        tween::color(*bubble->get<popit::BubbleFace>(), gloom, 0.6f);
    lost();
}

PatlamaSec::PatlamaSec(Wheel& P1Ana, popit::BubbleFace& face, int popLimit)
    : P1Ana_(P1Ana), face_(face), popsLeft_(popLimit) {
    // On the way down, since the wheel has turned away by the time the finger lifts.
    object().add<Button>(touchRadius).pressed.add([this] { PatlatmaButton(); });
}

void PatlamaSec::PatlatmaButton() {
    if (!up() || !P1Ana_.inPlay())
        return;
    face_.sink();
    object().get<TouchArea>()->setEnabled(false);
    popit::playPop(0.5f);
    ui::playEffect("common/spin-tick", 0.15f);
    P1Ana_.countPop();
    // With a limit of 5, the first four pops bring the bubble back and the fifth leaves it down;
    // with 1 it never returns.
    if (--popsLeft_ > 0)
        run(popitreverse());
}

Routine PatlamaSec::popitreverse() {
    co_await seconds(1);
    face_.rise();
    object().get<TouchArea>()->setEnabled(true);
    // The position is read now, after the wait, because other pops may have turned the bubble
    // elsewhere.
    ui::burst(Vec2(object().position()), face_.tint.light(), bubbleRadius);
}

} // namespace thistlecap::popit_race
