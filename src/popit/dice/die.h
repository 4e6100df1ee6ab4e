#pragma once

#include "engine/widgets/button.h"
#include "ui/button.h"

namespace thistlecap::popit_dice {

/// Die code: a player's roll button, and the die that takes its place until the roll is used up.
class ZarKodu : public Component {
public:
    /// `facing` turns its texts to the player.
    ZarKodu(int player, float facing);

    Button& RollTusu; ///< Named "roll 1" to "roll 4".

    /// Tumbles, and shows a face at random after 0.31 s, which is when this routine ends.
    Routine ZarAtti();
    /// The face that it shows, which is that of the last roll once the roll has landed.
    int pips() const { return pips_; }
    /// Tells how many pops the roll still allows.
    void prompt(int popsLeft);
    /// Brings the roll button back.
    void offerRoll();
    /// Takes the roll button and the prompt away. A roll in the air never lands: the die shows the last
    /// face that did, or nothing before the first.
    void putAway();

private:
    void onFrame() override;

    Ref<Object> AsilZar_;
    Ref<Label> popitYazi_;
    int pips_ = 1;
    int landed_ = 0; // The face of the last roll that landed; 0 before the first.
    bool tumbling_ = false;
};

} // namespace thistlecap::popit_dice
