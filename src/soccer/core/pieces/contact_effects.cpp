/*
 * Turns collisions into sounds, sparks and spins. Each contact handler looks at the other object's
 * tag, and often at the running scene, to choose a clip, which knock() plays at a varied pitch.
 * Some then throw sparks, or restart the Twirl of a part that was given to them.
 */
#include "soccer/core/pieces/contact_effects.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/physics/contact.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scenes.h"
#include "soccer/core/keys.h"
#include "soccer/core/look/sparks.h"
#include "soccer/core/scene_names.h"
#include "soccer/core/tags.h"
#include "ui/sound.h"

#include <array>

namespace thistlecap::soccer {
namespace {

bool in(std::string_view sceneName) {
    return scenes().name() == sceneName;
}

/// Plays a knock at one of three pitches, so that a run of them does not rattle.
void knock(const Clip& clip, float volume = 0.5f) {
    constexpr std::array pitches{0.92f, 1.f, 1.09f};
    ui::playEffect(clip, volume, decorRng().pick(pitches));
}

} // namespace

void Twirl::onFrame() {
    constexpr std::array speeds{720.f, 360.f, 180.f}; // For a second each.
    // The whole seconds of time_ pick the speed: at 1.4 the index is 1, so it turns at 360 degrees
    // a second. A full run makes about 720 + 360 + 180 = 1260 degrees, or three and a half turns.
    // At 3 the index is out of range and the object rests, which is also how it begins. A new
    // start() during a spin goes back to the fastest speed.
    if (const auto second = static_cast<std::size_t>(time_); second < speeds.size()) {
        object().rotate({0, 0, speeds[second] * gameTime().delta});
        time_ += gameTime().delta;
    }
}

void BallTemas::onContactEnter(const Contact& contact) {
    const std::string& tag = contact.other.tag;
    if (tag == tags::player1 || tag == tags::player2)
        knock("common/kick");
    else if (tag == tags::post)
        knock("common/knock");
    else if (tag == tags::border && in(sceneNames::match))
        knock("common/bounce");
    else
        return;
    // Reached only after a knock, so a border outside the match scene gives neither sound nor
    // sparks.
    throwSparks(contact);
}

void temaskodu::onContactEnter(const Contact& contact) {
    const std::string& tag = contact.other.tag;
    if (tag == tags::border) {
        knock("common/wall");
    } else if (isTeamDisc(tag)) {
        knock("common/clack", 0.15f);
        // Only a meeting of two discs throws sparks here. The ball makes no sound in this handler,
        // but it still gets as far as the spin below.
        throwSparks(contact);
    } else if (tag != tags::ball) {
        // Things that are not a border, a disc or the ball must not start the spin.
        return;
    }
    if (donenalan && in(sceneNames::match))
        donenalan->start();
}

void playerColliderManager::onContactEnter(const Contact& contact) {
    const std::string& tag = contact.other.tag;
    if (tag == tags::cpu)
        knock("common/clack");
    else if (tag == tags::ball)
        knock("common/knock");
    else if (tag == tags::border && in(sceneNames::match))
        knock("common/thud");
    else if (tag == tags::post && in(sceneNames::match))
        knock("common/post");

    // Stands apart from the chain above, which has no case for player 1's discs.
    if (tag == tags::player1 && in(sceneNames::fingerMatch) && knockoutPlayerCount() == 1) {
        knock("common/knock");
        if (bossPiece)
            tween::shakeScale(*bossPiece, Vec3(0.5f), 0.6f, 5);
    }

    // A post can sound above, but it is not solid in this sense and starts no spin.
    const bool solid = tag == tags::cpu || tag == tags::ball || tag == tags::border;
    // The ball challenge spins at solid things and at the edge zone, curling at solid things only,
    // and other scenes at nothing. An edge zone touched in curling therefore leaves the disc
    // still.
    const bool spins =
        in(sceneNames::ballChallenge) ? solid || tag == tags::edgeZone : solid && in(sceneNames::curling);
    if (donenalan && spins)
        donenalan->start();
}

} // namespace thistlecap::soccer
