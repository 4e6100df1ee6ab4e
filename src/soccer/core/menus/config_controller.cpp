/*
 * Holds the choices of a setup screen in memory and writes them to the store only on the way to
 * the next scene. The step methods go through turn, which wraps a counter and fires changed, so a
 * listener can read the new choice from the getters. Both ways to start refuse while something is
 * locked, and store before they leave for the tournament or the variant's match.
 */
#include "soccer/core/menus/config_controller.h"

#include "engine/scene/scenes.h"
#include "engine/store/store.h"
#include "soccer/core/formations.h"
#include "soccer/core/keys.h"
#include "soccer/core/look/pitch.h"
#include "soccer/core/menus/bracket.h"
#include "soccer/core/menus/goods.h"
#include "soccer/core/teams.h"
#include "ui/sound.h"

namespace thistlecap::soccer {
namespace {

constexpr float buttonAnimationSpeed = 11;
constexpr float leaveDelay = 0.5f;

} // namespace

// The tournament flag is read once, here, so it has to be stored before this screen is built.
ConfigController::ConfigController(const SetupVariant& variant)
    : TapScreen(buttonAnimationSpeed, variant.backKeyScene), variant_(variant),
      isTournamentMode_(store().getInt(keys::isTournament) == 1) {}

// Both sides count, so an unbought team on side 2 blocks the start as well.
bool ConfigController::locked() const {
    return std::ranges::any_of(
        lineups_, [](Lineup lineup) { return !ownsTeam(lineup.team) || !ownsFormation(lineup.formation); });
}

void ConfigController::stepTeam(int side, int step) {
    turn(lineups_.at(side - 1).team, step, TeamsManager::teams);
}

void ConfigController::stepFormation(int side, int step) {
    turn(lineups_.at(side - 1).formation, step, FormationManager::formations);
}

void ConfigController::stepTime(int step) {
    // A step of -1 from index 0 goes round to 2, from "3 min" to "8 min" in the default list.
    turn(timeCounter_, step, static_cast<int>(variant_.availableTimes.size()));
}

void ConfigController::stepField(int step) {
    turn(selectedFieldIndex_, step, pitchCount);
}

void ConfigController::start() {
    if (locked())
        return;
    storeChoices();
    leaveFor(nextScene(), leaveDelay);
}

void ConfigController::back() {
    leaveFor(variant_.backButtonScene, leaveDelay);
}

void ConfigController::ButtonStart() {
    if (locked())
        return;
    playSfx(tapSfx);
    storeChoices();
    scenes().load(nextScene());
}

void ConfigController::durationtimealtcalt() {
    playSfx(tapSfx);
    stepTime(-1);
}

void ConfigController::durationtimeyukselt() {
    playSfx(tapSfx);
    stepTime(1);
}

void ConfigController::onCreate() {
    // A cup under way already has its teams, so the choices are skipped and changed does not fire.
    if (isTournamentMode_ && bracket::matchesPlayed() > 0)
        scenes().load(sceneNames::tournament);
    else
        changed();
}

void ConfigController::playTap() {
    if (!variant_.obeysSfx || ui::effectsOn())
        playSfx(tapSfx);
}

void ConfigController::turn(int& counter, int step, int count) {
    counter = wrap(counter + step, count);
    changed();
}

// The length is stored as an index, so "5 min" goes in as 1. The team under playerFlag is the one
// that bracket::draw puts in place 0.
void ConfigController::storeChoices() const {
    store().set(keys::playerFormation, lineup(1).formation);
    store().set(keys::playerFlag, lineup(1).team);
    // The second side is stored twice, for a person and for the CPU.
    store().set(keys::player2Formation, lineup(2).formation);
    store().set(keys::player2Flag, lineup(2).team);
    store().set(keys::opponentFormation, lineup(2).formation);
    store().set(keys::opponentFlag, lineup(2).team);
    store().set(keys::gameTime, timeCounter_);
    store().set(keys::gameField, selectedFieldIndex_);
}

const char* ConfigController::nextScene() const {
    return isTournamentMode_ ? sceneNames::tournament : variant_.matchScene;
}

} // namespace thistlecap::soccer
