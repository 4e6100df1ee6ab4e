/*
 * Runs the game for one player, who closes boxes against the clock. Each closed box counts towards
 * the score and may turn out to be a king. The run ends in one of two ways, both of which lead to
 * `showResult`: the clock times out, or the fifth king stops the clock and `celebrate` plays
 * first.
 */
#include "puzzle/dots/solo_run.h"

#include "engine/animation/tween.h"
#include "ui/screen.h"
#include "ui/sound.h"

#include <fmt/core.h>

namespace thistlecap::dots {

GameController1::GameController1(Parts parts) : parts_(std::move(parts)) {
    parts_.board.touched.add(*this, [this](Edge edge) { claim(edge); });
    parts_.clock.timedOut.add(*this, [this] { after(1, [this] { showResult(); }); });
    showScore();
}

void GameController1::showScore() {
    const Board& board = parts_.board.rules();
    parts_.score.set(fmt::format("{}/{}", player1_score_, board.Width * board.Height));
}

void GameController1::claim(Edge edge) {
    // Once the clock has finished, a touch does nothing and makes no sound.
    if (parts_.clock.finished())
        return;
    ui::playEffect("common/knock", 0.6f);
    if (parts_.board.rules().isDrawn(edge))
        return;
    // One edge can close two boxes. Both are dealt with before the kings are counted, so the
    // second still scores when the first held the fifth king.
    for (const Box box : parts_.board.claim(edge, ui::red))
        close(box);
    if (kings_.kings() == KingDraw::kingsToWin) {
        parts_.clock.finish();
        run(celebrate());
    }
}

void GameController1::close(Box box) {
    ++player1_score_;
    showScore();
    if (!kings_.isKing(rng())) {
        // Kept so that `celebrate` can flash the plain boxes and leave the kings as they are.
        plainBoxes_.emplace_back(parts_.board.fill(box, ui::red));
        return;
    }
    Object& king = parts_.board.fill(box, ui::thistle).object().tagged("markboxking");
    ui::picture(king, "common/crown", {0, 4}, 68);
    // `isKing` has already counted this king, so the first one shows crown 0.
    parts_.kingint[kings_.kings() - 1]->show();
    ui::playEffect("common/star", 0.7f);
}

Routine GameController1::celebrate() {
    co_await seconds(1);
    // Six looks of 0.35 seconds take 2.1 seconds. The last one, number 5, is odd, so the boxes end
    // in their own red.
    for (int flash = 0; flash < 6; ++flash) {
        const Picture look("dots/block", flash % 2 == 0 ? ui::cream : ui::red);
        for (const Ref<Sprite>& box : plainBoxes_)
            box->picture = look;
        co_await seconds(0.35f);
    }
    tween::scale(parts_.kupa.scaled(0).show(), 0.6f, 1.25f).ease(Ease::OutElastic);
    co_await seconds(2);
    parts_.kupa.hide();
    showResult();
}

void GameController1::showResult() {
    const int kings = kings_.kings();
    parts_.gameoverpanel.show(
        kings == KingDraw::kingsToWin
            ? ui::Outcome::solo(true, fmt::format("{} of {} crowns", kings, KingDraw::kingsToWin))
            : ui::Outcome::timeRanOut(kings, KingDraw::kingsToWin, "crowns"));
}

} // namespace thistlecap::dots
