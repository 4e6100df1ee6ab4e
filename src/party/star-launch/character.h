#pragma once

#include "engine/audio/clip.h"
#include "engine/physics/body_2d.h"
#include "party/star-launch/art.h"
#include "party/star-launch/score_area.h"
#include "party/star-launch/stars.h"

namespace thistlecap::star_launch {

inline constexpr const char* boardTag = "atisalaniPOP";
inline constexpr const char* borderTag = "Border";

/// Main character: launched by its player's button, it clings to boards, collects stars and dies.
class asilkarakter : public Component {
public:
    enum class State { Home, Flying, Riding, Dead, Finished };

    /// `home` carries the home zone and turns; the character waits on it.
    asilkarakter(int player, Object& home, RandomYildiz& stars, ScoreArea& scoreArea);

    /// The launch: away from the board or the home that it last touched.
    void addforcebutton();
    /// Final death, for a loser.
    void Sonolme();
    /// The explosion of a lone player whose time is up.
    Routine EkstraOlmeEfekti();
    /// The winner stays where it is, and its score area celebrates.
    void win();

    int player() const { return player_; }
    int score() const { return score_; }
    State state() const { return state_; }

private:
    void onTriggerEnter(const Contact& contact) override;
    void enter(State state);
    void goHome();
    void land(Object& board);
    void die(const Clip& sound);
    void vanish(State state);
    Routine olmetime();

    Vec2 pickUp(Object& star, int points);
    void addPoint();
    Routine StarCollectAni(Vec2 from);
    Routine StarCollectAni3x(Vec2 from);
    Routine scoreBonus();

    int player_;
    Object& home_;
    RandomYildiz& stars_;
    ScoreArea& scoreArea_;
    Body2D& body_;
    Collider2D& collider_;
    CharacterLook look_;

    State state_ = State::Home;
    Ref<Object> deyditop_;      // What a launch pushes away from.
    bool anabolgedeydi_ = true; // It has been home since its last launch: it may launch, and cannot be cut.
    bool skoraldi_ = false;     // It is busy with a plain star.
    int score_ = 0;
    RoutineHandle comeback_;
};

} // namespace thistlecap::star_launch
