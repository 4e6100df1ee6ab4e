#pragma once

#include "engine/scene/object.h"
#include "ui/panel.h"
#include "ui/theme.h"

// A table at which everybody plays at once, each with a toy of their own.
namespace thistlecap::popit {

/// One player's part of the table: all of it, a half or a quarter.
struct Station {
    int player;
    Rect area;   ///< On the stage.
    Vec2 corner; ///< The signs of x and y that lead from its centre to where the player sits.

    Tint tint() const { return ui::playerTint(player); }
    /// The angle that turns a text to face the player.
    float facing() const { return corner.y > 0 ? 180.f : 0.f; }
    /// The place on the stage that lies so far from its centre towards the player's side and edge.
    Vec2 place(Vec2 towardsPlayer) const { return area.centre + corner * towardsPlayer; }
};

/// The stations of players 1 to `players`, in the corners that ui::seat gives them.
std::vector<Station> stationsFor(int players);
/// The player count stored under `key`, kept within 1 to 4.
int storedPlayerCount(const char* key);

/// Adds a table that fills the stage, with a mat of their colour for each of several players.
/// `paintPattern` paints on the bare surface.
void addStationTable(Object& canvas, int players, Color surface, std::function<void(Painter&)> paintPattern);
/// Throws stars from a winner's toy of this radius, at a point of the stage, until the scene ends.
void showerWithStars(Object& canvas, Vec2 centre, float radius);
/// A banner that stays until the result card opens: the card says it all again, and would cover some of it.
/// It is added last to the canvas, so it lies over the toys. If `width` is above 0 it is no wider: its text
/// breaks into lines, and shrinks if it must.
Object& addVerdict(Object& canvas, const ui::Panel& card, std::string text, Tint tint, Vec2 place,
                   float facing = 0, float width = 0);
/// The banner of a player who has won against others, with a crown; or "A tie!", if others finished in the
/// same moment.
Object& addWinnersVerdict(Object& canvas, const ui::Panel& card, const Station& station, Vec2 place,
                          bool tie = false);

} // namespace thistlecap::popit
