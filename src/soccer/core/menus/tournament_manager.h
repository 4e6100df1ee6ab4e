#pragma once

#include "soccer/core/menus/tap_screen.h"

namespace thistlecap::soccer {

/// The bracket screen. Making one brings the stored bracket up to date, or draws a new one.
class TournamentManager : public TapScreen {
public:
    static constexpr int prize = 5000;

    TournamentManager();

    /// How many matches the player had played when the screen opened.
    int torunamentLevel() const { return torunamentLevel_; }
    /// False if the stored level is none that a tournament can reach. It can then only be given up.
    bool isValid() const;
    /// Whether the player has a match to play.
    bool goesOn() const;
    /// What the main button should say.
    const char* startCaption() const;

    /// Makes a button start the next match, or close a tournament that is over.
    void bindStart(Button& button);
    /// Makes a button lead to the menu as the back key does, leaving the tournament as it is.
    void bindBack(Button& button);
    /// Makes a button give the tournament up.
    void bindExit(Button& button);

private:
    void onFrame() override;
    void processStart();
    void AdvanceInTournament(bool won);
    void printTeams() const;

    int torunamentLevel_;
};

using TournamentManagerGame1 = TournamentManager;

} // namespace thistlecap::soccer
