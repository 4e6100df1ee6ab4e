#pragma once

#include "shell/game_frame.h"
#include "ui/screen.h"

// What the games share in which each player has one button, in a corner of the screen.
namespace thistlecap::party {

inline constexpr int mostPlayers = 4;

/// The part of the stage between the buttons, which the table takes.
inline constexpr Vec2 tableSize{1280, 1000};

/// The player count under a stored key; a full table if it is not 1 to 4.
int storedPlayers(const char* key);

/// The catalogue's entry for a game of one menu and one play scene, for one to four players.
shell::Game cornerGame(std::string name, std::string tile, SceneEntry menu, SceneEntry play);

/// The play frame, with the pause button between the two players on the left.
shell::PlayFrame addCornerFrame(Scene& scene, std::string menuScene, Action beforeLeaving = {});
/// The place for a clock, between the two players on the right.
Object& clockPlace(Object& hud);

/// A player's button in their corner. A hand taps on it until it is first pressed.
Button& seatButton(const ui::Seat& seat, int player);
/// The place beside that button for the player's score or name.
Object& seatPlace(const ui::Seat& seat, std::string name);

/// Turns an object for ever, anticlockwise for a positive speed.
void keepSpinning(Object& object, float degreesPerSecond);
/// Swings an object to and fro for ever about the angle `middle`, starting by the way of `reach`.
void keepSwinging(Object& object, float middle, float reach, float period);

/// Plays a sound effect in one of three voices, chosen at random.
void playVaried(const Clip& clip, float volume);

/// Opens the result panel with no sound, and stops game time `freezeAfter` seconds later.
Routine showResult(ui::ResultPanel& panel, ui::Outcome outcome, float freezeAfter);

} // namespace thistlecap::party
