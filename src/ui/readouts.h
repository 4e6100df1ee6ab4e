#pragma once

#include "engine/render/label.h"
#include "ui/theme.h"

// What tells the players how the game stands.
namespace thistlecap::ui {

/// A player's score, on a block of their colour or beside an icon. It bounces when the score changes.
class ScoreChip : public Drawable {
public:
    ScoreChip(Tint tint, Picture icon, Vec2 size);

    /// Whose turn it is: the chip of the player to move is ringed and pulses, those that wait are dimmed.
    enum class Turn { None, Mine, Waiting };
    Turn turn = Turn::None;
    Tint tint;

    void set(int score) { set(std::to_string(score)); }
    void set(std::string text);
    void setMyTurn(bool mine) { turn = mine ? Turn::Mine : Turn::Waiting; }
    Label& label() const { return *label_; }

    void draw(Painter& painter) const override;

private:
    Picture icon_;
    Vec2 size_;
    Ref<Label> label_;
};

/// With an icon (one of "icons/...", which takes the tint) the chip is dark, and wider.
ScoreChip& scoreChip(Object& parent, Tint tint, Vec2 place, Picture icon = {});

/// A dark plate with a text, such as a clock. The label's parent is the plate.
Label& plate(Object& parent, std::string text, Vec2 place, float width = 250);
/// Whole seconds as "02 : 41"; never less than "00 : 00".
std::string clockText(int seconds);

/// A track that is filled from the left. Scale its x by -1 for one that fills from the right.
class Bar : public Drawable {
public:
    Bar(Vec2 size, Color fill) : size(size), fill(fill) {}

    Vec2 size;
    Color fill;
    Color track = ink;
    float amount = 1;
    /// A bar that runs low turns red in a red rim. Its track stays dark, so that what is left reads true.
    bool warning = false;

    void draw(Painter& painter) const override;
};

} // namespace thistlecap::ui
