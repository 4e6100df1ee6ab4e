/*
 * Shows whose turn it is, the scores, the shots taken and the final result. Scoreboard makes one
 * card per player and passes turns and messages on to them and to the status line. A card holds
 * plain state, such as score_, myTurn and marks_, which it turns into text and paint every frame,
 * so setters need not refresh anything. conclude comes last: it clears the line, shows the outcome
 * and stops time.
 */
#include "target/common/scoreboard.h"

#include "engine/animation/tween.h"
#include "engine/scene/game_time.h"
#include "engine/widgets/anchor.h"
#include "shell/countdown.h"
#include "ui/effects.h"
#include "ui/paint.h"
#include "ui/screen.h"
#include "ui/sound.h"

#include <fmt/core.h>

#include <cstdio>

namespace thistlecap::target {
namespace {

constexpr float cardHeight = 92;
constexpr float scoreWidth = 150;
constexpr float markPitch = 68;
constexpr float markSize = 58;
constexpr float padding = 14;
constexpr TextStyle scoreStyle{.size = 58, .color = white, .width = scoreWidth - 10, .dieMark = true};
constexpr Color waiting = rgb(0x989898);

/// The status line for a seat at the far edge, once no countdown hides it.
Routine callAcross(std::string text, float facing) {
    // As its seat sees the table: near the edge, clear of the pause button and of news at the middle. Two
    // players at one edge share the call, as the second takes the first's place.
    constexpr Vec2 place{0, -300};
    co_await until([] { return !shell::countdownStands(); });
    // The place is given as the seat sees it and then turned with the seat: for a half turn, (0,
    // -300) becomes (0, 300).
    ui::announce(std::move(text), ui::plum, 1.5f, rotated(place, facing)).turned(facing);
}

} // namespace

// Positions count from the middle of the card. With 3 shots it is 150 + 3 * 68 + 3 * 14 = 396
// wide, so the score's centre is at 14 + (150 - 396) / 2 = -109. size() reads shots_, which must
// therefore stay declared before label_.
ScoreCard::ScoreCard(int player, int shots)
    : player_(player), shots_(shots),
      label_(ui::label(object(), "0", {padding + (scoreWidth - size().x) / 2, 0}, scoreStyle)) {}

Vec2 ScoreCard::size() const {
    return {scoreWidth + static_cast<float>(shots_) * markPitch + 3 * padding, cardHeight};
}

Vec2 ScoreCard::placeOfMark(int index) const {
    // The marks centre on the space right of the score. On the card of 396 that runs from -20 to
    // 184, whose middle is (150 + 14) / 2 = 82.
    return {(scoreWidth + padding) / 2 + ui::spread(index, shots_, markPitch), 0};
}

void ScoreCard::mark(Picture picture, bool celebrate) {
    // The burst must come before the push: until then shotsTaken() is the index of the mark about
    // to be filled.
    if (celebrate)
        ui::burst(object().toWorld(Vec3(placeOfMark(shotsTaken()), 0)), ui::cream.top, 70);
    marks_.push_back(picture);
    // One size serves for the newest mark alone. If another mark follows while it grows, the
    // earlier one is drawn at full size from then on.
    newestMarkSize_ = 0;
    tween::field(*this, newestMarkSize_, 1.f, 0.3f).ease(Ease::OutBack);
}

Routine ScoreCard::blink(Color flash, int times, float volume, int firstNote) {
    constexpr float halfBlink = 0.1f;
    constexpr float swell = 57.f / 47;
    // Each blink lasts 0.2 s and raises the pitch factor by a sixth of an octave: note 0 gives 1,
    // note 3 about 1.41 and note 6 gives 2. Every blink ends in white at normal size, so the card
    // is left as it was.
    for (int note = firstNote; note < firstNote + times; ++note) {
        ui::playEffect("common/point", volume, std::exp2(static_cast<float>(note) / 6));
        label_.color = flash;
        scoreText().scaled(swell);
        co_await seconds(halfBlink);
        label_.color = white;
        scoreText().scaled(1);
        co_await seconds(halfBlink);
    }
}

void ScoreCard::onLateFrame() {
    // The text is rebuilt from score_ and suffix every frame, so anything written straight to the
    // label is lost.
    label_.text = std::to_string(score_) + suffix;
    color = myTurn ? white : waiting;
}

void ScoreCard::draw(Painter& painter) const {
    const Tint tint = ui::playerTint(player_);
    const Rect face{.size = size()};
    // The glow is painted first, so that the slab covers all but its rim.
    if (myTurn)
        painter.box(Rect{{0, -4}, size() + Vec2(0, 8)}.grown(6), 36, ui::cream.top);
    ui::paintSlab(painter, face, 30, tint, 8);
    painter.box({Vec2(scoreText().localPosition), {scoreWidth, cardHeight - 20}}, 22, ui::ink);
    for (int index = 0; index < shots_; ++index) {
        painter.circle(placeOfMark(index), markSize / 2 - 3, tint.side);
        // Only the last mark taken uses the animated size; those before it are drawn whole.
        const float grown = index + 1 == shotsTaken() ? newestMarkSize_ : 1;
        if (index < shotsTaken())
            painter.picture(marks_[index], {placeOfMark(index), Vec2(markSize * grown)});
    }
}

Scoreboard::Scoreboard(Object& hud, int players, int shots) {
    for (int player = 1; player <= players; ++player) {
        const ui::Seat seat = ui::seat(hud, player);
        auto& card = seat.corner.child("card " + std::to_string(player)).add<ScoreCard>(player, shots);
        // The card is placed after it is made because its width depends on the shots. Half the
        // width plus 36 keeps the same margin for any number of them.
        card.object().at(seat.place(card.size().x / 2 + 36, 64));
        // Cards are added in player order, since card() finds player n at index n - 1.
        cards_.emplace_back(card);
    }
    status_ = ui::label(ui::pinned(hud, Anchor::bottom, {0, 56}, "status"), {}, {0, 0},
                        {.size = 48, .color = ui::cream.top, .width = 690, .shadow = ui::ink});
}

void Scoreboard::showTurn(int player) const {
    // A number that no player has, such as 0, greys every card.
    for (int other = 1; other <= players(); ++other)
        card(other).myTurn = other == player;
}

void Scoreboard::say(std::string text, const std::vector<int>& concerned) const {
    // A facing of 0 gets no call, as the status line already reads the right way up there. Each
    // call takes a copy of the text, so the move into the status line must stay after the loop.
    for (const int player : concerned)
        if (const float facing = ui::seatFacing(player); facing != 0)
            status_->run(callAcross(text, facing));
    status_->text = std::move(text);
}

ui::Outcome Scoreboard::ranking(const ui::Outcome::Count& count, std::string_view when) const {
    std::vector<int> scores;
    for (const Ref<ScoreCard>& card : cards_)
        scores.push_back(card->score());
    return ui::Outcome::highestWinsBecause(
        scores, count, [&](int) { return fmt::format("Most {} when {}.", count.many, when); });
}

std::string colouredName(int player) {
    const Color color = ui::playerTint(player).top;
    const auto byte = [](float channel) { return static_cast<unsigned char>(std::lround(channel * 255)); };
    // The tag fills the buffer exactly: 15 characters, as in "<color=#FFAA00>", and the closing
    // zero.
    char tag[16];
    std::snprintf(tag, sizeof tag, "<color=#%02X%02X%02X>", byte(color.r), byte(color.g), byte(color.b));
    return std::string(tag) + ui::playerName(player) + "</color>";
}

Routine conclude(const Scoreboard& board, Ref<ui::ResultPanel> panel, ui::Outcome outcome,
                 float freezeDelay) {
    // Nobody is to play any more.
    board.say("");
    // A lone player's card keeps its light, as there is no turn to end.
    if (!board.solo())
        board.showTurn(0);
    panel->show(outcome.silent());
    ui::playEffect(outcome.sound, ui::jingleVolume);
    // The wait has to come before the stop, so that the panel and the jingle get their time while
    // the game still runs.
    co_await seconds(freezeDelay);
    gameTime().scale = 0;
}

} // namespace thistlecap::target
