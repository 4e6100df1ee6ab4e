#pragma once

#include "engine/scene/object.h"

// The sounds, sparks and spins of things that knock together. None of it changes the play.
namespace thistlecap::soccer {

/// Spins its object about z when asked: fast, slower, slower still, and stops after three seconds.
class Twirl : public Component {
public:
    void start() { time_ = 0; }

private:
    void onFrame() override;

    float time_ = 3;
};

/// The ball's contacts with people's discs, posts and borders.
class BallTemas : public Component {
    void onContactEnter(const Contact& contact) override;
};

/// A disc's contacts with other discs and borders.
class temaskodu : public Component {
public:
    Ref<Twirl> donenalan; ///< The part of it that spins after a knock.

private:
    void onContactEnter(const Contact& contact) override;
};

/// What else a person's disc sounds and spins at, which differs from game to game.
class playerColliderManager : public Component {
public:
    Ref<Twirl> donenalan;  ///< The part of it that spins after a knock.
    Ref<Object> bossPiece; ///< In Finger Knockout for one, what shakes when the player's piece hits it.

private:
    void onContactEnter(const Contact& contact) override;
};

} // namespace thistlecap::soccer
