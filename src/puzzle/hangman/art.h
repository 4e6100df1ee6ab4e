#pragma once

#include "engine/render/painter.h"
#include "puzzle/hangman/rules.h"

namespace thistlecap::hangman {

/// The wooden stand, and as much of the puppet as there have been misses.
void paintHangman(Painter& painter, int fault);
/// The word as a row of tiles that fits `width`. Once it is lost, the missing letters show in red.
void paintWord(Painter& painter, const Match& match, float width);
/// A place for each miss that a word allows, with the letters missed so far.
void paintMisses(Painter& painter, const Match& match);
/// A place for each word of the game, in the colour of whoever solved it.
void paintProgress(Painter& painter, const Match& match);
/// The x of the place of a word, counted from 0, in that row.
float progressX(int word);

} // namespace thistlecap::hangman
