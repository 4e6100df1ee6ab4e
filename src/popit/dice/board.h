#pragma once

#include "popit/dice/die.h"
#include "popit/dice/sheet.h"

namespace thistlecap::popit_dice {

/// Pop-it object: one player's game. Roll, pop as many bubbles as the die shows, and roll again.
class PopitObje : public Component {
public:
    PopitObje(Sheet& sheet, ZarKodu& die, Label& patlatmaText);

    Sheet& sheet;

    int pops() const { return PatlamaSayisi_; }
    bool cleared() const { return PatlamaSayisi_ >= bubblesPerBoard; }
    /// True while the player may pop.
    bool zaratti() const { return phase_ == Phase::Popping; }

    /// The roll.
    void ZarAtti();
    /// Ends its play for good, also in the middle of a roll.
    void stop();

private:
    enum class Phase { Waiting, Rolling, Popping, Stopped };

    void onFrame() override;
    Routine zarkacgeldi();
    void ButonBastiPatlama();
    void showCount();

    ZarKodu& die_;
    Label& patlatmaText_;
    Phase phase_ = Phase::Waiting;
    int PatlamaSayisi_ = 0;
    int popsLeft_ = 0; // Of this roll; below 0 if several fingers popped its last bubble at once.
};

} // namespace thistlecap::popit_dice
