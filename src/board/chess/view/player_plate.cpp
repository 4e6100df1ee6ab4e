/*
 * Shows one side's player on a plate whose labels follow the game. The constructor hooks refresh()
 * to the game's changed event, and refresh() sets the labels' text, place and colour and the check
 * animation. draw() paints the slab, the king badge and the progress bar from the game's state at
 * that moment. Both rest on toMove(), thinking() and tint(), which read the game and store
 * nothing.
 */
#include "board/chess/view/player_plate.h"

#include "board/chess/view/piece_art.h"
#include "ui/paint.h"
#include "ui/screen.h"

namespace thistlecap::chess {
namespace {

constexpr float textLeft = -92;
constexpr float nameY = 24;
constexpr float statusY = -26;

} // namespace

PlayerPlate::PlayerPlate(cgChessBoardScript& game, bool white, Vec2 size)
    : game_(game), white_(white), size_(size), king_(piecePicture(coloured(king, white))) {
    name_ = ui::label(object(), {}, {textLeft, 0}, {.size = 52, .align = Align::Left});
    status_ = ui::label(object(), {}, {textLeft, statusY}, {.size = 38, .align = Align::Left});

    whitesah_ = object().add<Animator>();
    const auto swell = [this](float amount) { status_->object().scaled(1 + 0.2f * amount); };
    whitesah_->addState("calm", 0, [swell](float) { swell(0); });
    // As t runs from 0 to 1 the sine goes 0, 1, 0, so the text swells to 1.2 and back and the loop
    // closes without a jump.
    whitesah_->addState("check", 0.6f, [swell](float t) { swell(std::sin(pi * t)); })
        .looping()
        .whileSet("sah");
    game.changed.add(*this, [this] { refresh(); });
}

bool PlayerPlate::toMove() const {
    // With no game this is false, and thinking() and tint() rely on that: they reach through game_
    // only after toMove() has held.
    return game_ && game_->board().whiteTurnToMove() == white_;
}

bool PlayerPlate::thinking() const {
    // A side in check has another standing than Playing, so it shows "Check!" and no progress bar.
    return toMove() && game_->standing() == Standing::Playing && !game_->playerCanMove();
}

Tint PlayerPlate::tint() const {
    if (!toMove())
        return ui::plum;
    return game_->standing() == Standing::Check || game_->standing() == Standing::Checkmate ? ui::red
                                                                                            : ui::yellow;
}

void PlayerPlate::refresh() {
    // One for each standing.
    constexpr std::array statusTexts = {"Your move", "Check!", "Checkmate", "Stalemate",
                                        "Draw",      "Draw",   "Draw"};
    // The texts are indexed by standing, so FiftyMoves must stay the last standing for this to
    // cover them all.
    static_assert(statusTexts.size() == static_cast<std::size_t>(Standing::FiftyMoves) + 1);
    name_->text = playerName(game_->Mode, white_);
    name_->object().localPosition.y = toMove() ? nameY : 0;
    status_->text = statusTexts[static_cast<int>(game_->standing())];
    status_->object().setShown(toMove() && !thinking());
    name_->style.color = status_->style.color = ui::textOn(tint().top);
    whitesah_->setBool("sah", toMove() && game_->standing() == Standing::Check);
}

void PlayerPlate::draw(Painter& painter) const {
    ui::paintSlab(painter, {.size = size_}, 36, tint(), 10);
    const Vec2 badge{-size_.x / 2 + 68, 0};
    painter.circle(badge, 52, white_ ? ui::night : ui::cream.top);
    painter.picture(king_, {badge + Vec2(0, 2), Vec2(88)});
    if (thinking()) {
        constexpr Vec2 bar{290, 20};
        // The bar is placed by its centre: -92 + 290 / 2 = 53 puts its left end at -92, in line
        // with the text.
        ui::paintBar(painter, {{textLeft + bar.x / 2, statusY - 4}, bar}, game_->computer().progress(),
                     ui::ink, tint().side);
    }
}

} // namespace thistlecap::chess
