#pragma once

#include "engine/animation/tween.h"
#include "engine/widgets/button.h"
#include "popit/dalgona/candy.h"
#include "popit/dalgona/meter.h"

namespace thistlecap::dalgona {

/// One player's board. Each tap moves the needle on by a dot and strains the candy.
class gameController : public Component {
public:
    /// `hand` is the needle, whose point is its origin.
    gameController(Candy& candy, Object& hand, CrackMeter& crackMeter, Button& TapButton);

    Candy& candy;
    Signal<> finished; ///< The winning tap.
    Signal<> won;      ///< A second later.
    Signal<> broke;    ///< By its meter or by the clock.

    /// The dots that it has cut.
    int progress() const { return meter_; }
    float strain() const { return crackMeter_.strain.value; }

    /// One tap.
    void tapBt();
    /// Takes no more taps, from its button or the space key.
    void lock() {
        TapButton_.interactable = false;
        gameOver_ = true;
    }
    /// Break effect: another player has won.
    void KirilmaEfekt();
    /// One player's time is up.
    void KirilmaEfektP1();

private:
    void onStart() override;
    void onFrame() override;
    void breakOwnCandy();
    Routine handgeri();
    Routine tekseferWroungSound();
    Routine waitGameWin();
    Routine igneKirilmaefekt();
    Routine crankefekt();
    void scaleNeedle(Vec3 scale, float seconds);

    Object& hand_;
    CrackMeter& crackMeter_;
    Button& TapButton_;
    Vec3 handsize_;
    Vec3 candySize_;
    Tween needleTween_;
    RoutineHandle warning_;
    int meter_ = 0;   // The dot that the needle stands on.
    int sayIgne_ = 0; // The next tap sound.
    bool gameOver_ = false;
    bool needlePopped_ = false;
    bool cracked_ = false;
};

} // namespace thistlecap::dalgona
