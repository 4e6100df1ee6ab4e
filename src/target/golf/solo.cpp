/*
 * Leads a lone player from course to course within one scene, until the chosen number is holed or
 * the shots run out. The ball's signals drive it: a shot marks the card, a finished shot may lose
 * the run, and a scored point brings the next course or the win. Both ends meet in p1wintime.
 */
#include "target/golf/solo.h"

#include "engine/core/random.h"
#include "engine/store/store.h"
#include "target/golf/courses.h"
#include "target/golf/keys.h"

namespace thistlecap::golf {
namespace {

int anyCourse() {
    return rng().below(static_cast<int>(layouts().size()));
}

/// Tries twice for a course other than the stored one, and stores it; then takes what comes.
int drawNextCourse() {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (const int course = anyCourse(); course != store().getInt(soloCourseKey)) {
            store().set(soloCourseKey, course);
            return course;
        }
    }
    return anyCourse();
}

} // namespace

// The return from a saw is kept as a handle, so that a loss can still call it off.
MiniGolfRandomp1::MiniGolfRandomp1(Setup setup) : run_(std::move(setup)) {
    constexpr float sawReturn = 1.85f;
    card_.suffix = "/" + std::to_string(run_.courses);
    run_.board.showTurn(1);
    ball_.flick.shot.add([this] { countShot(); });
    ball_.flick.puanikac.add([this] { run(p1losetime()); });
    ball_.hitSaw.add([this] { testereTime_ = after(sawReturn, [this] { ball_.returnToTee(); }); });
    run_.golfer.scorer.scored.add([this] { run(cukurdeyditime()); });
}

void MiniGolfRandomp1::onStart() {
    // Stored first, so that the next draw has a course to avoid.
    store().set(soloCourseKey, anyCourse());
    ball_.object().show();
    beginCourse(store().getInt(soloCourseKey));
}

void MiniGolfRandomp1::beginCourse(int index) {
    run_.green.layOut(index);
    run_.board.say(std::string(run_.green.courseName()) + ": hole it in three shots");
    // Empties the card, which gives three new shots for this course; the score stays.
    card_.clearMarks();
    ball_.returnToTee();
    ball_.flick.arm();
}

void MiniGolfRandomp1::countShot() {
    constexpr float underWay = 0.05f; // Until the shot moves it, the ball still seems to be at rest.
    card_.mark("golf/mark");
    // The third mark fills the card, and the ball is then not armed again.
    if (!card_.outOfShots())
        after(underWay, [this] { ball_.flick.arm(); });
}

Routine MiniGolfRandomp1::cukurdeyditime() {
    co_await seconds(1.5f);
    // The score already includes this hole: of five courses, the fifth skips the draw and goes on
    // to the flashes.
    if (card_.score() < run_.courses) {
        beginCourse(drawNextCourse());
        co_return;
    }
    for (int flash = 0; flash < 3; ++flash) {
        run_.green.flashing = true;
        co_await seconds(0.25f);
        run_.green.flashing = false;
        co_await seconds(0.15f);
    }
    co_await p1wintime(true);
}

Routine MiniGolfRandomp1::p1losetime() {
    // Runs after every shot, so it must leave quietly while shots remain, or when the last one
    // dropped.
    if (!card_.outOfShots() || ball_.cukurdeydi())
        co_return;
    // Otherwise the ball would be back on the tee after it has blown up.
    testereTime_.stop();
    ball_.blowUp();
    run_.board.say("Out of shots!");
    co_await p1wintime(false);
}

Routine MiniGolfRandomp1::p1wintime(bool won) {
    co_await seconds(2);
    const std::string tally =
        std::to_string(card_.score()) + " of " + std::to_string(run_.courses) + " holes";
    // The board's "Out of shots!" is cleared as the card opens, so the card says it too.
    const ui::Outcome outcome = ui::Outcome::solo(won, won ? tally : "Out of shots: " + tally);
    co_await target::conclude(run_.board, run_.result, outcome, 2);
}

} // namespace thistlecap::golf
