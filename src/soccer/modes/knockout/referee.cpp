#include "soccer/modes/knockout/referee.h"

#include "engine/animation/tween.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "party/clock/clock.h"
#include "soccer/core/keys.h"
#include "soccer/modes/knockout/layouts.h"
#include "ui/effects.h"
#include "ui/sound.h"

#include <fmt/core.h>

namespace thistlecap::soccer {
namespace {

constexpr float volume = 0.3f;

/// Why the pieces gave `winner` the match, with two players or with more.
std::string whyPiecesDecided(int winner, int players) {
    return players == 2
               ? fmt::format("{} was first to knock out {}.", ui::playerName(winner), piecesToKnockOut)
               : fmt::format("{} is the last with pieces.", ui::playerName(winner));
}

} // namespace

void SkorGoster1::onStart() {
    for (int player = 1; player <= 4; ++player)
        store().set(keys::knockoutScore(player), manager_.fixture.players > 2 ? piecesAmongMany : 0);
    party::gameIsFinished(party::TimerPush) = false;
}

std::vector<int> SkorGoster1::scores() const {
    std::vector<int> all;
    for (int player = 1; player <= std::max(manager_.fixture.players, 2); ++player)
        all.push_back(store().getInt(keys::knockoutScore(player)));
    return all;
}

bool SkorGoster1::decidedByPieces() const {
    const std::vector<int> all = scores();
    if (manager_.fixture.players > 2)
        return std::ranges::count_if(all, [](int left) { return left > 0; }) <= 1;
    return all[0] >= piecesToKnockOut || all[1] >= (manager_.fixture.solo() ? 1 : piecesToKnockOut);
}

void SkorGoster1::onFrame() {
    bool& finished = manager_.state().gameIsFinished;
    if (skoryazdir_ || !(finished || decidedByPieces()))
        return;
    skoryazdir_ = true;
    if (!decidedByPieces())
        ui::announceToAll("Time's up!", ui::thistle, 2);
    if (manager_.fixture.players != 2) // Two play on until the result shows.
        finished = true;
    if (!manager_.fixture.solo())
        run(matchEnd());
    else
        run(scores().front() >= piecesToKnockOut ? soloWin() : soloLoss());
}

Routine SkorGoster1::matchEnd() {
    // Two play on through the wait, and the other may still draw level.
    const ui::Outcome early = ui::Outcome::highestWins(scores());
    if (manager_.fixture.players > 2 && decidedByPieces() && early.celebrate)
        ui::announceToAll(early.title, early.tint, 2.6f);
    co_await seconds(3);
    const ui::Outcome::Count pieces =
        manager_.fixture.players == 2
            ? ui::Outcome::Count{"piece knocked out", "pieces knocked out", "Pieces knocked out"}
            : ui::Outcome::Count{"piece left", "pieces left", "Pieces left"};
    const std::vector<int> counts = scores();
    const int players = manager_.fixture.players;
    showResult(decidedByPieces()
                   ? ui::Outcome::highestWinsBecause(
                         counts, pieces, [players](int winner) { return whyPiecesDecided(winner, players); })
                   : ui::Outcome::highestWhenTimeRanOut(counts, pieces));
    timestop();
}

Routine SkorGoster1::soloWin() {
    // The piece may have gone over the edge together with the last target.
    const auto withPiece = [this](auto act) {
        if (p1asil)
            act(p1asil->object());
    };
    withPiece([this](Object& piece) {
        p1asil->olmekapa = true;
        piece.get<Body>()->setKinematic(true);
        tween::move(piece, {0, 0, piece.position().z}, 2).delay(1);
    });
    co_await seconds(3.15f);
    for (const auto& [size, pause] : {std::pair{1.8f, 0.28f}, {2.8f, 1.7f}}) {
        ui::playEffect("common/boing", volume);
        withPiece([size](Object& piece) { tween::scale(piece, size, 0.25f).ease(Ease::OutBack); });
        co_await seconds(pause);
    }
    ui::playEffect("common/power-up", volume);
    withPiece([](Object& piece) { tween::spin(piece, {0, 0, 1440}, 1.85f).ease(Ease::InQuad); });
    co_await seconds(1.85f);
    ui::playEffect("common/explosion", volume);
    for (int player = 1; player <= 4; ++player)
        ui::burst({0, 0}, ui::playerTint(player).top, 180.f * static_cast<float>(player));
    ui::announce("All clear!", ui::green, 2, {0, 280});
    co_await seconds(2.3f);
    showResult(ui::Outcome::solo(true, "All ten knocked out"));
}

Routine SkorGoster1::soloLoss() {
    // What had fallen when the game was lost: a target that slides off later comes too late.
    const std::vector<int> counts = scores();
    co_await seconds(1);
    for (int blink = 0; blink < 6; ++blink) {
        for (enemymant* piece : scene().findAll<enemymant>())
            if (p1asil != piece && !piece->olmekapa)
                piece->face().color = blink % 2 == 0 ? rgb(0x969696) : white;
        co_await seconds(blink < 5 ? 0.35f : 2);
    }
    // Short of ten, only the own piece falling off ends the game before the clock does.
    const char* cause = counts[1] > 0 ? "Your piece fell off" : "Time ran out";
    showResult(ui::Outcome::solo(
        false, fmt::format("{}: {} of {} knocked out", cause, counts.front(), piecesToKnockOut)));
    timestop();
}

void SkorGoster1::showResult(const ui::Outcome& outcome) {
    // Behind the result it is no one's turn: the manager hands out no more turns and stops its clock.
    manager_.state().gameIsFinished = true;
    ui::playEffect(outcome.sound, ui::jingleVolume);
    GameOverPanel_.show(outcome.silent());
}

void SkorGoster1::timestop() {
    after(3, [] { gameTime().scale = 0; });
}

} // namespace thistlecap::soccer
