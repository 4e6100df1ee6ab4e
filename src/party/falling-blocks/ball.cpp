/*
 * Turns a ball's contacts into the course of the game: the support wins, the death area puts the
 * ball out, and other contacts are mere bumps. Landing, going out alone and running out of time
 * each pass an opening routine to beginEnding, which lets one ending run per ball. The blocks are
 * reached through store keys: setting a player's crumble key makes that tower blast itself.
 */
#include "party/falling-blocks/ball.h"

#include "engine/animation/tween.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "party/falling-blocks/block.h"
#include "party/falling-blocks/keys.h"
#include "party/falling-blocks/referee.h"
#include "ui/sound.h"

namespace thistlecap::falling_blocks {
namespace {

constexpr float flightHeight = 9;
constexpr float flightTime = 6;

} // namespace

void PlayerGravity::onContactEnter(const Contact& contact) {
    if (contact.other.name != supportName)
        bump(contact);
    else if (store().getInt(landedKey) == 0 && !ending_)
        land(contact.other);
}

void PlayerGravity::onTriggerEnter(const Contact& contact) {
    if (contact.other.name == deathAreaName && !out_ && !ending_)
        goOut();
}

void PlayerGravity::bump(const Contact& contact) {
    constexpr std::array pitches{0.85f, 1.f, 1.2f};
    if (std::exchange(bumping_, true))
        return;
    // An impact speed of 2.5 gives a force of 0.5 and so a volume of 0.325. Further contacts in
    // the next 0.5 s are ignored, so a rolling ball does not rattle.
    const float force = clamp01(length(contact.relativeVelocity) / 5);
    ui::playEffect("common/bounce", 0.15f + 0.35f * force, decorRng().pick(pitches));
    tween::punchScale(parts_.VisibleImg, Vec3(0.16f, -0.16f, 0) * force, 0.3f, 8);
    after(0.5f, [this] { bumping_ = false; });
}

void PlayerGravity::land(Object& support) {
    // This comes first, as the key keeps every other ball from landing from here on.
    store().set(landedKey, 1);
    parts_.referee.reportLanding(player);
    ui::playEffect("common/star", 0.6f);
    support.getInChildren<Particles>()->play();
    beginEnding(celebrate());
}

void PlayerGravity::goOut() {
    out_ = true;
    object().get<SphereCollider>()->setEnabled(false);
    holdStill();
    explode();
    parts_.AfterDeath.show();
    parts_.camerasyst.aktfpsf = true;
    store().set(crumbleKeys[player - 1], 1);
    ui::playEffect("common/fall", 0.5f);
    if (parts_.referee.PlayerCount == 1)
        beginEnding(celebrate());
    // With several players, going out starts no ending here; the ball that brings the count up to
    // PlayerCount reports it. A lone ball both starts its ending and reports.
    if (store().add(ballsOutKey, 1) == parts_.referee.PlayerCount)
        parts_.referee.reportAllOut();
}

void PlayerGravity::timeOut() {
    beginEnding(knockOut());
}

void PlayerGravity::holdStill() {
    object().get<Body>()->setKinematic(true);
    parts_.TrailEfekt.setEnabled(false);
}

void PlayerGravity::explode() {
    // A winner also knocks out rivals that went out earlier; those have burst already and must not
    // do so twice.
    if (parts_.VisibleImg.shown())
        object().get<Particles>()->play();
    parts_.VisibleImg.hide();
}

Routine PlayerGravity::knockOut() {
    holdStill();
    co_await seconds(0.1f);
    explode();
    co_await seconds(0.1f);
}

Routine PlayerGravity::celebrate() {
    parts_.camerasyst.aktfpsf = true;
    holdStill();
    co_await seconds(0.65f);
    tween::rotateLocal(object(), Vec3(0), 0.4f);
    tween::scale(parts_.VisibleImg, 1.25f, 0.35f).ease(Ease::InOutSine).loops(Tween::forever, Loop::Yoyo);
    store().set(quietBlocksKey, 1);
    ui::playEffect(out_ ? "common/groan" : "common/cheer", 0.5f);
    // The rivals go one after another at 0.2 s each, so three of them hold up the crumbling by 0.6
    // s.
    for (PlayerGravity* rival : scene().findAll<PlayerGravity>()) {
        if (rival == this)
            continue;
        rival->parts_.AfterDeath.show();
        co_await rival->knockOut();
    }
}

void PlayerGravity::beginEnding(Routine opening) {
    if (!std::exchange(ending_, true))
        run(WinTime(std::move(opening)));
}

Routine PlayerGravity::WinTime(Routine opening) {
    co_await opening;
    // Alone, the player's own tower crumbles; otherwise those of the rivals do.
    const int players = parts_.referee.PlayerCount;
    for (int owner = 1; owner <= players; ++owner)
        if (owner != player || players == 1)
            store().set(crumbleKeys[owner - 1], 1);
    co_await seconds(1.75f);

    // A ball that is out or out of time is hidden by now and skips the flight. The winner's has
    // its collider off, so it passes through whatever is above, and the view follows it for 0.75 s
    // before letting it fly away.
    if (parts_.VisibleImg.shown()) {
        object().get<SphereCollider>()->setEnabled(false);
        parts_.TrailEfekt.setEnabled(true);
        parts_.camerasyst.aktfpsf = false;
        tween::moveLocal(object(), object().localPosition + Vec3(0, flightHeight, 0), flightTime);
    }
    co_await seconds(0.75f);
    parts_.camerasyst.aktfpsf = true;
    co_await seconds(2);
    parts_.TrailEfekt.setEnabled(false);
    // The waits since the start of the flight come to 6.75 s, so its 6 s are over before time
    // stops.
    co_await seconds(4);
    gameTime().scale = 0;
}

} // namespace thistlecap::falling_blocks
