#pragma once

#include "engine/scene/object.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

/// What a player sees of the running scene.
namespace thistlecap::screen {

/// True if an object is visible, and its centre is within the screen and not cut off by a mask.
bool holds(const Object& object);
/// True if a tap on an object's centre would be answered by it, by what it is a part of, or by a part of it.
bool answersTap(const Object& object);
/// A text with spaces for its line breaks.
std::string onOneLine(std::string text);
/// The text of an object's label on one line and without colour tags, if it has a label.
std::optional<std::string> captionOf(const Object& object);

/// An object's caption, if it is on the screen and has not faded or shrunk away.
std::optional<std::string> readableCaption(const Object& object);
/// The text of every label that can be read.
std::vector<std::string> captions();
/// Every object that is pressable.
std::vector<const Object*> pressables();
/// The angles, 0 to 359 anticlockwise, that turn the shown texts that hold `part`: one for each text.
std::multiset<int> facings(std::string_view part);
/// The object on the screen that a player would mean by this name or caption, or null.
const Object* find(std::string_view nameOrCaption);

} // namespace thistlecap::screen
