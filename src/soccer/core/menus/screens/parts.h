#pragma once

#include "soccer/core/teams.h"
#include "ui/button.h"
#include "ui/readouts.h"
#include "ui/screen.h"

// What the soccer menus are put together from.
namespace thistlecap::soccer {

/// A backdrop and a canvas with a title. Returns the canvas.
Object& titledScreen(Scene& scene, std::string title);

/// Names a button, and leaves its sound and its locking to the screen's controller.
Button& named(std::string name, Button& button);
/// A button with a caption, for a controller to bind.
Button& textButton(Object& parent, std::string name, std::string caption, Vec2 place, ui::ButtonStyle style);
/// An empty cream button, for a controller to bind. Draw on `frontOf` it.
Button& cardButton(Object& parent, std::string name, Vec2 place, Vec2 size);
/// The object whose children squash with a button.
Object& frontOf(const Button& button);
/// The round button "Btn-Back", in the top left corner.
Button& backButton(Object& canvas);

/// Adds the player's coins to the top right corner, and keeps them up to date. Returns their object.
Object& purse(Object& canvas);
/// The size of what `purse` adds.
inline constexpr Vec2 purseSize{290, 96};

/// One of the three things that a team can be good at.
struct Skill {
    static constexpr float barScaleDivider = 10; ///< The value that fills a bar.

    const char* name;
    const char* icon;
    Tint tint;
    float TeamSettings::*value;

    /// How much of its bar a team fills, 0..1.
    float shareOf(int team) const { return TeamsManager::getTeamSettings(team).*value / barScaleDivider; }
};

inline constexpr std::array skills{
    Skill{"Power", "soccer/power", ui::red, &TeamSettings::power},
    Skill{"Time", "icons/clock", ui::blue, &TeamSettings::time},
    Skill{"Aim", "soccer/aim", ui::green, &TeamSettings::aim},
};

/// A bar on a cream card that shows a team's skill, with the skill's icon to its left.
ui::Bar& skillBar(Object& parent, const Skill& skill, int team, Rect area);

/// Paints half a pitch, `width` square, with the discs of side 1 or 2 standing in a formation.
void paintFormation(Painter& painter, int formation, int side, float width);

} // namespace thistlecap::soccer
