#pragma once

#include "engine/render/label.h"
#include "ui/button.h"

namespace thistlecap {
class Scene;
}

namespace thistlecap::ui {

/// A cream card under a coloured title, over a veil that dims the game and takes its touches.
/// It springs open whenever its object is shown, also while the game is paused.
class Panel : public Component {
public:
    /// Its object must be a canvas, or lie at the centre of one.
    Panel(std::string title, Vec2 size, Tint tint = thistle);

    /// The parent of what lies on the card, whose centre is the origin.
    Object& card() const { return *card_; }
    /// The parent of what lies between the veil and the card.
    Object& behindCard() const { return *veil_; }
    /// The y on the card at which the room below the title begins, and the y of a row of buttons at its foot.
    float top() const { return size_.y / 2 - 100; }
    float foot() const { return -size_.y / 2 + 108 + footTitleRoom(); }
    /// The room that a title on the foot's edge takes from above it, and one on a side from beside it.
    float footTitleRoom() const;
    float sideTitleRoom() const;

    /// The room on the card just inside the title on the edge so many quarter turns round (see
    /// `repeatTitle`), `depth` deep and as long as what lies between that edge's corners: where a text turned
    /// as that title reads as its second line. It starts `titleUnderside` in from the title's face.
    Rect besideTitle(int quarterTurns, float depth) const;
    static constexpr float titleUnderside = 20; ///< The side and shadow of a title's slab, below its face.

    void setTitle(std::string title, Tint tint);
    /// Repeats the title on other edges of the card, each turned to the people beyond it: by quarter turns
    /// anticlockwise, so 2 faces those across the table, and 1 and 3 those at the sides.
    void repeatTitle(std::vector<int> quarterTurns);
    /// Repeats the title for every other seat of the running scene (see `seatPlayers`), and sizes the card as
    /// `size` with the room of those titles added on both sides, so that what lies round its centre stays
    /// clear.
    void repeatTitleToSeats(Vec2 size);
    void resize(Vec2 size);
    /// Adds a round button named "close" to its corner, which closes it and then does `onClose`.
    Button& addCloseButton(Action onClose = {});

    void open() { object().show(); }
    void close() { object().hide(); }
    bool isOpen() const { return object().visible(); }

private:
    /// The title on one edge of the card.
    struct Title {
        int quarterTurns;
        Ref<Label> label;
    };

    void paintCard(Painter& painter) const;
    void placeTitles();

    Vec2 size_;
    Tint tint_;
    Ref<Object> veil_;
    Ref<Object> fit_; ///< Shrinks the card, if need be, so that it and its titles lie wholly on the screen.
    Ref<Object> card_;
    std::vector<Title> titles_; ///< The first lies on the top edge.
};

/// A closed panel on a canvas of its own.
Panel& panel(Scene& scene, std::string title, Vec2 size, Tint tint = thistle);

} // namespace thistlecap::ui
