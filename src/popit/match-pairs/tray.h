#pragma once

#include "engine/animation/tween.h"
#include "popit/match-pairs/piece.h"
#include "popit/match-pairs/tray_face.h"

namespace thistlecap::match_pairs {

class MatchScore;

/// A player's tray. It keeps a first toy, swallows it with its partner, and throws any other out.
class P1MatchId : public Component {
public:
    P1MatchId(int player, TrayFace& face, MatchScore& display);

    /// The pairs completed here.
    int scoresayi() const { return scoresayi_; }
    /// The pair id of the toy that waits in it, or 0.
    int objectid() const { return first_ ? first_->ObjeId : 0; }
    /// Greys it out.
    void markAsLoser() { face_.lost = true; }

private:
    void onStart() override;
    void onTriggerEnter(const Contact& contact) override { onTriggerStay(contact); }
    void onTriggerStay(const Contact& contact) override;
    void onFrame() override;
    Vec3 seat(int index) const;
    void takeFirst(TouchCont& toy);
    void giveBack();
    void refuse(TouchCont& toy);
    Routine MatchTamamKapakAc();   // Swallows a pair.
    Routine SkorSonaGeldiEfekt();  // Blinks the lamps.
    Routine SkorSonaGeldiEfekt2(); // Chases the lamps of a winner.
    void lightLamps(bool lit);

    int player_;
    TrayFace& face_;
    MatchScore& display_;
    Ref<TouchCont> first_;
    Ref<TouchCont> partner_;
    int scoresayi_ = 0;
    bool ortala_ = false; // The pair gathers.
    bool kucult_ = false; // The pair shrinks.
    RoutineHandle unlocking_;
    RoutineHandle blinking_;
};

} // namespace thistlecap::match_pairs
