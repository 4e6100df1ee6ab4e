/*
 * Takes the player through a knockout tournament, one visit to the screen per round. The
 * constructor reads how many matches have been played, and the caption, the start button and the
 * checks all work from that level and from whether the player is still in. The level never changes
 * while the screen lives: results go to the bracket, and a reload makes a new screen that reads
 * them.
 */
#include "soccer/core/menus/tournament_manager.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/store/store.h"
#include "soccer/core/keys.h"
#include "soccer/core/menus/bracket.h"
#include "soccer/core/scene_names.h"

#include <array>

namespace thistlecap::soccer {
namespace {

// A whole pulse lasts 2 / 11, about 0.18 seconds, so it is normally over before the half second of
// leaveDelay is.
constexpr float buttonAnimationSpeed = 11;
constexpr float leaveDelay = 0.5f;

} // namespace

TournamentManager::TournamentManager()
    : TapScreen(buttonAnimationSpeed, sceneNames::menu), torunamentLevel_(bracket::matchesPlayed()) {
    // Level 0 asks for a draw, and a level between 0 and championRound has its round decided. At
    // championRound nothing is left to decide, and a level out of range leaves the bracket alone.
    if (torunamentLevel_ == 0)
        bracket::draw(rng());
    else if (isValid() && torunamentLevel_ < bracket::championRound)
        bracket::decide(torunamentLevel_, rng());
}

bool TournamentManager::isValid() const {
    return torunamentLevel_ >= 0 && torunamentLevel_ <= bracket::championRound;
}

bool TournamentManager::goesOn() const {
    return isValid() && torunamentLevel_ < bracket::championRound && bracket::playerIsIn();
}

const char* TournamentManager::startCaption() const {
    if (torunamentLevel_ == 0)
        return "Start";
    if (torunamentLevel_ == bracket::championRound)
        return bracket::playerIsIn() ? "Finish" : "Oh No!!";
    return bracket::playerIsIn() ? "Continue" : "Exit";
}

void TournamentManager::bindStart(Button& button) {
    // The lock lasts from the tap until processStart() runs, so a second tap cannot start the
    // match or pay the prize twice.
    bindWithFeedback(button, [this] { lockThen(leaveDelay, [this] { processStart(); }); });
}

void TournamentManager::bindBack(Button& button) {
    bindWithFeedback(button, [this] { leaveFor(sceneNames::menu, leaveDelay); });
}

void TournamentManager::bindExit(Button& button) {
    bindWithFeedback(button, [this] {
        // The reset happens at the tap and not after the delay, so the tournament is given up even
        // if the back key leaves first.
        bracket::resetTournamentSettings();
        leaveFor(sceneNames::menu, leaveDelay);
    });
}

void TournamentManager::onFrame() {
    // The base class handles the back key here, so this call must stay.
    TapScreen::onFrame();

    // The developer's keys: win, lose, reload and print.
    if (input().keyPressed(Key::W))
        AdvanceInTournament(true);
    else if (input().keyPressed(Key::L))
        AdvanceInTournament(false);
    if (input().keyPressed(Key::R))
        scenes().reload();
    if (input().keyPressed(Key::P))
        printTeams();
}

void TournamentManager::processStart() {
    if (goesOn()) {
        // Place 0 of a round is the player's team, and place 1 is the one it meets.
        store().set(keys::playerFlag, bracket::teamAt(torunamentLevel_, 0));
        store().set(keys::opponentFlag, bracket::teamAt(torunamentLevel_, 1));
        store().set(keys::gameMode, 0);
        scenes().load(sceneNames::match);
        return;
    }
    // With a valid level, a player who is still in at this point has won the final, since goesOn()
    // was false. The bracket is asked before it is reset.
    if (bracket::playerIsIn())
        store().add(keys::playerMoney, prize);
    bracket::resetTournamentSettings();
    scenes().load(sceneNames::menu);
}

void TournamentManager::AdvanceInTournament(bool won) {
    if (torunamentLevel_ >= bracket::championRound)
        return;
    // The result must be recorded before the reload, because the new screen reads its level in its
    // constructor.
    bracket::recordResult(won);
    scenes().reload();
}

void TournamentManager::printTeams() const {
    // Needs a name for each round below championRound, as the round is the index.
    constexpr std::array roundNames{"Team", "Winners A", "Winners B"};
    for (int round = 0; round < bracket::championRound; ++round)
        for (int place = 0; place < bracket::placesIn(round); ++place)
            log::debug("{} {} Flag Index = {}", roundNames[round], place, bracket::teamAt(round, place));
}

} // namespace thistlecap::soccer
