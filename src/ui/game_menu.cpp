/*
 * Lays out a game's first screen, with the picture and its text on the left and a column of rows
 * on the right. The rows stack from the top down in the order of the calls, and the methods that
 * add choices get their space from `row`, which places the column anew each time. The free
 * functions at the end paint the picture card and build the player buttons, and need no menu.
 */
#include "ui/game_menu.h"

#include "engine/animation/tween.h"
#include "ui/paint.h"

#include <fmt/core.h>

namespace thistlecap::ui {
namespace {

constexpr float pictureX = -450;
constexpr Vec2 columnCentre{420, -80};
constexpr float columnRoom = 800;
constexpr float gap = 36;

} // namespace

// The canvas is declared before the column in the class, and must stay so, since the column is
// made as its child.
GameMenu::GameMenu(Scene& scene, std::string title, Picture art, std::string howToPlay)
    : root_(canvas(scene, "Game menu")), column_(root_.child("column")) {
    backdrop(scene);
    TextStyle titleStyle = titleText;
    titleStyle.width = 1300;
    label(root_, std::move(title), {0, 425}, titleStyle);

    Object& card =
        drawing(root_, "game picture", [art](Painter& painter) { paintPictureCard(painter, art, 520); })
            .object()
            .at(pictureX, 10)
            .turned(3.5f);
    tween::spin(card, {0, 0, -3}, 2.6f).ease(Ease::InOutSine).loops(Tween::forever, Loop::Yoyo).unscaled();
    label(root_, std::move(howToPlay), {pictureX, -390},
          {.size = 44, .color = cream.top, .width = 780, .wrap = true, .height = 180});
}

Button& GameMenu::backButton(Action onBack) {
    return cornerButton(root_, "back", Anchor::topLeft, std::move(onBack));
}

// The column's origin is its top edge, and `height_` counts a gap after each row. Rows of 36 and
// 110 have their centres at -18 and -127 and come to 182 without the last gap. A total of 1000 is
// scaled by 0.8 to fit 800, and its top is put 400 above the column's centre.
Object& GameMenu::row(float height) {
    Object& made = column_.child("row").at(0, -height_ - height / 2);
    height_ += height + gap;
    const float total = height_ - gap;
    const float scale = std::min(1.f, columnRoom / total);
    column_.at(columnCentre + Vec2(0, total * scale / 2)).scaled(scale);
    return made;
}

std::vector<Ref<Button>> GameMenu::playerCounts(const std::vector<int>& counts,
                                                std::function<void(int)> onChoice, SeatTints seatTints) {
    constexpr float height = 230;
    // From centre to centre of two buttons: (800 + 36) / 2 = 418, which leaves each 382 wide with
    // 36 between. An odd last button takes the full 800.
    constexpr float pitch = (columnWidth + gap) / 2;
    const int total = static_cast<int>(counts.size());
    std::vector<Ref<Button>> buttons;
    for (int first = 0; first < total; first += 2) {
        Object& line = row(height + 10);
        const int inRow = std::min(2, total - first);
        for (int i = 0; i < inRow; ++i) {
            const int count = counts[first + i];
            const Vec2 size{inRow == 1 ? columnWidth : pitch - gap, height};
            buttons.emplace_back(playerCountButton(
                line, count, {spread(i, inRow, pitch), 0}, size, [onChoice, count] { onChoice(count); },
                seatTints ? seatTints(count) : std::vector<Tint>()));
        }
    }
    return buttons;
}

void GameMenu::heading(std::string text) {
    label(row(36), std::move(text), {0, -10}, {.size = 44, .color = mist, .width = columnWidth});
}

// The heading goes first because rows stack in the order they are made.
std::vector<Ref<Toggle>> GameMenu::options(std::string title, const std::vector<std::string>& captions,
                                           int chosen, std::function<void(int)> onChoice) {
    heading(std::move(title));
    return choiceRow(row(110), captions, {0, 0}, columnWidth, chosen, std::move(onChoice));
}

Button& GameMenu::button(std::string caption, Action onClick, Tint tint, Picture icon) {
    // The `ui::` is needed, as a plain `button` in here would find this method and not the free
    // function.
    return ui::button(row(124), std::move(caption), {0, 0}, std::move(onClick),
                      {.size = {columnWidth, 124}, .tint = tint, .icon = icon, .textSize = 56});
}

Button& playerCountButton(Object& parent, int count, Vec2 place, Vec2 size, Action onClick,
                          std::vector<Tint> tints) {
    // Fills up what the caller left out, so that the painter below finds a tint for each of
    // `count` pieces. With two tints and four players, players 3 and 4 get their own colours.
    for (int player = static_cast<int>(tints.size()) + 1; player <= count; ++player)
        tints.push_back(playerTint(player));
    const std::string caption = fmt::format("{} player{}", count, count == 1 ? "" : "s");
    Button& made =
        button(parent, caption, place, std::move(onClick), {.size = size, .tint = cream, .textSize = 56});
    Object& face = faceOf(made).object();
    // Lowers the caption to make room for the pieces: on a button 230 high it sits 55 below the
    // centre and they sit 39 above.
    face.findChild("label")->localPosition.y = -0.24f * size.y;
    drawing(face, "players",
            [count, tints](Painter& painter) {
                for (int i = 0; i < count; ++i)
                    paintPuck(painter, {spread(i, count, 82), 0}, 36, tints[i]);
            })
        .object()
        .at(0, 0.17f * size.y);
    return made;
}

// All measures follow the width. At 520 the picture is 468 wide, which leaves a border of 26 on
// each side.
void paintPictureCard(Painter& painter, Picture art, float width) {
    paintSlab(painter, {.size = Vec2(width)}, 0.13f * width, cream, 0.035f * width);
    painter.picture(art, {.size = Vec2(0.9f * width)});
}

} // namespace thistlecap::ui
