#pragma once

#include "ui/choices.h"
#include "ui/screen.h"

namespace thistlecap::ui {

/// Builds a game's first screen: its name, picture and one line on how to play, beside a column of choices.
/// Each call adds a row to the column, which stays centred and shrinks if it must.
class GameMenu {
public:
    static constexpr float columnWidth = 800;

    GameMenu(Scene& scene, std::string title, Picture art, std::string howToPlay);

    /// The canvas, for components and corner buttons.
    Object& root() const { return root_; }
    /// Adds the round button named "back" to the top left corner.
    Button& backButton(Action onBack);

    /// The colours of the pieces that so many players have.
    using SeatTints = std::function<std::vector<Tint>(int count)>;

    /// Big buttons captioned "1 player", "2 players" and so on, two to a row. Their pieces are in the
    /// players' colours, or in those that a game gives its seats.
    std::vector<Ref<Button>> playerCounts(const std::vector<int>& counts, std::function<void(int)> onChoice,
                                          SeatTints seatTints = {});
    /// A heading over a row of choices, of which one is on.
    std::vector<Ref<Toggle>> options(std::string heading, const std::vector<std::string>& captions,
                                     int chosen, std::function<void(int)> onChoice);
    /// A button as wide as the column.
    Button& button(std::string caption, Action onClick, Tint tint = thistle, Picture icon = {});
    void heading(std::string text);
    /// An empty row, whose centre is its origin.
    Object& row(float height);

private:
    Object& root_;
    Object& column_;
    float height_ = 0;
};

/// A big cream button that shows a piece for each player, captioned "1 player", "2 players" and so on. The
/// pieces are in the players' colours unless `tints` gives others.
Button& playerCountButton(Object& parent, int count, Vec2 place, Vec2 size, Action onClick,
                          std::vector<Tint> tints = {});
/// Paints a game's picture on a cream card `width` wide.
void paintPictureCard(Painter& painter, Picture art, float width);

} // namespace thistlecap::ui
