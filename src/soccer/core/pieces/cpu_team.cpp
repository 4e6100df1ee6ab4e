/*
 * Plays the CPU's side. When the turn state lets it shoot, it waits a little, chooses a disc,
 * works out an impulse from where the disc and the ball lie, and pushes the disc. It then counts
 * the flick and reports it to the manager. The same squad is lined up at the start and again by
 * regroup().
 */
#include "soccer/core/pieces/cpu_team.h"

#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "soccer/core/formations.h"
#include "soccer/core/keys.h"
#include "soccer/core/rules/cpu_shot.h"
#include "soccer/core/tags.h"
#include "soccer/core/teams.h"
#include "ui/sound.h"

namespace thistlecap::soccer {

void OpponentAI::onCreate() {
    myTeam = Squad(tags::cpu, "Opponent-Player-");
    if (manager_->set.cpu.overwritesTeams) {
        // In this case the stored teams are replaced, and the discs keep the badges they have.
        store().set(keys::player2Flag, 1);
        store().set(keys::playerFlag, 0);
    } else {
        myTeam.wear(wornTeam(2, true));
    }
}

void OpponentAI::onStart() {
    if (manager_->set.cpu.linesUp)
        lineUp(storedId(keys::opponentFormation, FormationManager::formations), Squad::openingSpeed);
}

void OpponentAI::regroup() {
    // The stored formation serves only for the opening, and each later line-up draws one at
    // random.
    lineUp(rng().below(FormationManager::formations), Squad::regroupSpeed);
}

void OpponentAI::lineUp(int formation, float speed) {
    // A penalty ignores both arguments, since the squad then works out its place from the round.
    run(manager_->fixture.isPenaltyKick ? myTeam.goToPosition(manager_->state().round)
                                        : myTeam.changeFormation(formation, speed));
}

void OpponentAI::onFrame() {
    TurnState& state = manager_->state();
    // The exchange clears the flag as it reads it, so one permission starts one routine although
    // this runs every frame. The turn is tested first, so that the flag is not used up during the
    // other side's turn.
    if (state.opponentsTurn() && std::exchange(state.opponentCanShoot, false))
        run(thinkAndShoot());
}

Routine OpponentAI::thinkAndShoot() {
    co_await seconds(1);
    if (manager_->fixture.isPenaltyKick)
        co_await seconds(rng().between(2.5f, 5.f)); // Time for the keeper to get ready, and to worry.
    // The state may have changed during the wait, so the right to play is asked again. For a
    // penalty the wait is 3.5 to 6 seconds in all.
    if (manager_->state().mayPlay(2))
        shoot();
}

void OpponentAI::shoot() {
    // The scene must have a ball and a CPU target, and the squad at least one disc.
    const Vec2 ball = scene().findTagged(tags::ball)->position();
    const Vec2 goal = scene().findTagged(tags::cpuTarget)->position();
    std::vector<Vec2> places;
    for (const auto& disc : myTeam.discs())
        places.emplace_back(disc->position());

    // The places are in the order of the discs, so the same index finds the chosen disc below.
    const int best = chooseShooter(places, ball, rng());
    const Shooter shooter{places[best], discSize};
    const Vec2 impulse = manager_->fixture.isPenaltyKick
                             ? penaltyImpulse(shooter, ball, rng())
                             : openPlayImpulse(shooter, ball, goal, teamOf(2).power);
    myTeam.discs()[best]->get<Body>()->addImpulse(Vec3(impulse, 0));
    manager_->state().opponent.countFlick(length(impulse));
    manager_->managePostShoot(2);
}

void OpponentUnitController::onFrame() {
    selectionCircle_->setShown(manager_->state().mayPlay(2));
}

void OpponentUnitController::onContactEnter(const Contact& contact) {
    // The effects setting counts only if hitObeysSfx is on. Otherwise the kick sounds in any case.
    if (contact.other.tag == tags::ball && (ui::effectsOn() || !manager_->set.cpu.hitObeysSfx))
        playSound("common/kick", 0.7f);
}

} // namespace thistlecap::soccer
