/*
 * Drives a match as a loop of short steps: InitializeDice readies the die, a tap on it leads to
 * DiceRoll, offerChoice lights the tokens that can move, a tap near one starts move, and that ends
 * in InitializeDice again. The rules live in match_, which changes first; tokens, trays and die
 * then follow it. roll_ carries the result from the roll to the move. A win ends the loop, as
 * InitializeDice then returns before it enables the die.
 */
#include "board/ludo/controller.h"

#include "board/ludo/board.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/input/pointer.h"
#include "ui/effects.h"
#include "ui/screen.h"
#include "ui/sound.h"

#include <fmt/core.h>

namespace thistlecap::ludo {
namespace {

constexpr float rollTime = 0.8f;
constexpr float resultDelay = 1.5f;
constexpr float fingerReach = 85;
constexpr float dieRadius = 104;

/// Plays one of three takes of a clip.
void playVaried(const Clip& clip) {
    constexpr std::array pitches{0.9f, 1.f, 1.12f};
    ui::playEffect(clip, 1, decorRng().pick(pitches));
}

/// Such as "RED PLAYER II".
std::string pieceName(Piece piece) {
    // Both lists follow the order of the enum and of the piece numbers, which start at 0, so red's
    // piece 1 is "RED PLAYER II".
    constexpr std::array colours{"RED", "BLUE", "GREEN", "YELLOW"};
    constexpr std::array numerals{"I", "II", "III", "IV"};
    return fmt::format("{} PLAYER {}", colours[piece.colour], numerals[piece.number]);
}

ui::Outcome outcomeOf(const Match& match, Colour winner) {
    // A copy, so that sorting leaves the turn order of the match alone. The stable sort keeps that
    // order among colours with equal counts.
    std::vector<Colour> ranking = match.colours();
    ui::Outcome outcome{
        .title = fmt::format("{} wins!", nameOf(winner)), .tint = tintOf(winner), .celebrate = true};
    // Named by colour, as on the trays.
    outcome.detail = fmt::format("{} has all four pieces home.", nameOf(winner));
    std::ranges::stable_sort(ranking, std::greater(),
                             [&](Colour colour) { return match.totalInHouse(colour); });
    for (const Colour colour : ranking) {
        const int home = match.totalInHouse(colour);
        outcome.rows.push_back(
            {tintOf(colour), std::to_string(home), static_cast<float>(home) / piecesPerColour});
    }
    return outcome;
}

} // namespace

GameScript::GameScript(int players, ui::ResultPanel& result) : match_(players), gameCompletedScreen_(result) {
    // As on every board played in turns, a finger resting here holds it, and the die with it: another
    // finger's roll or choice waits until it lifts.
    object().add<TouchArea>(Vec2(boardSize + fingerReach)).oneFingerAtATime = true;
    std::vector<float> facings;
    for (const Colour colour : match_.colours()) {
        facings.push_back(trays_.emplace_back(object().child("tray").add<Tray>(colour))->facing);
        for (int number = 0; number < piecesPerColour; ++number)
            tokens_.emplace_back(
                object().child(pieceName({colour, number})).add<Token>(Piece{colour, number}));
    }
    ui::seatPlayers(scene(), facings);
    die_ = object().child("die").add<board::Die>(dieRadius);
    die_->button.clicked.add([this] { DiceRoll(); });
}

void GameScript::DiceRoll() {
    playVaried("common/dice-roll");
    // The result is known at once, but the choice waits for rollTime, to give the die time to show
    // it.
    roll_ = die_->roll();
    prompt({});
    after(rollTime, [this] { offerChoice(); });
}

void GameScript::offerChoice() {
    const std::vector<Piece> movable = match_.movable(roll_);
    // A 6 that no piece can use loses the turn as well. With all pieces in the yard, a roll of 1
    // to 5 ends up here.
    if (movable.empty()) {
        match_.pass();
        return InitializeDice();
    }
    prompt("Pick a piece");
    for (const Ref<Token>& token : tokens_) {
        token->lit = std::ranges::count(movable, token->piece) > 0;
        if (token->lit)
            token->object().bringToFront();
    }
}

// Unlit tokens do not count, so a tap does nothing before the choice, or when no lit token is
// within 85 units.
void GameScript::onPointerClick(const Pointer& pointer) {
    Ref<Token> chosen;
    float nearest = fingerReach;
    for (const Ref<Token>& token : tokens_) {
        const float gap = distance(pointer.position, Vec2(token->object().position()));
        if (token->lit && gap < nearest) {
            chosen = token;
            nearest = gap;
        }
    }
    if (chosen)
        run(move(chosen));
}

Routine GameScript::move(Ref<Token> token) {
    // Unlit before the first wait, so a second tap during the travel finds nothing to choose.
    for (const Ref<Token>& other : tokens_)
        other->lit = false;
    prompt({});
    // The match is up to date from here, captured pieces included, while the captured tokens stay
    // where they are until arrangeTokens.
    const Move made = match_.move(token->piece, roll_);
    playVaried("common/slide");
    if (made.from == 0)
        ui::playEffect("common/boing", 0.4f);
    co_await token->travel(made.from, made.to);

    const Vec2 place = placeOf(token->piece, made.to);
    if (made.to == houseStep)
        ui::burst(place, ui::cream.top, 160);
    if (!made.captured.empty())
        ui::playEffect("common/capture");
    for (const Piece victim : made.captured) {
        ui::burst(place, tintOf(victim.colour).side, 150);
        ui::burst(placeOf(victim, 0), tintOf(victim.colour).side);
    }
    InitializeDice();
}

void GameScript::InitializeDice() {
    arrangeTokens();
    // Once a colour has won it is no one's turn, and no tray stays framed behind the result.
    const std::optional<Colour> winner = match_.winner();
    for (const Ref<Tray>& tray : trays_) {
        tray->inHouse = match_.totalInHouse(tray->colour);
        tray->framed = !winner && tray->colour == match_.playerTurn();
        // Before the first roll roll_ is still 0, and the die is put in place at once; later it
        // slides over in 0.25 seconds.
        if (tray->framed)
            tween::move(die_->object(), tray->diceRollPos(), roll_ == 0 ? 0 : 0.25f);
    }
    die_->object().bringToFront();
    die_->mat = tintOf(match_.playerTurn());
    if (winner) {
        run(GameCompletedRoutine(*winner));
        return;
    }
    prompt("Tap to roll");
    die_->button.interactable = true;
}

void GameScript::arrangeTokens() {
    const auto place = [this](const Ref<Token>& token) {
        return placeOf(token->piece, match_.steps(token->piece));
    };
    // Tokens on one spot share it, each told its index and the total: three get 0, 1 and 2 of 3.
    // Places are compared, not steps, because colours count from their own start: red's step 14
    // and blue's step 1 are the same block, 13.
    for (auto token = tokens_.begin(); token != tokens_.end(); ++token) {
        const auto shares = [&](const Ref<Token>& other) { return place(other) == place(*token); };
        (*token)->stand(match_.steps((*token)->piece),
                        static_cast<int>(std::count_if(tokens_.begin(), token, shares)),
                        static_cast<int>(std::ranges::count_if(tokens_, shares)));
    }
}

void GameScript::prompt(const std::string& text) {
    for (const Ref<Tray>& tray : trays_)
        tray->prompt = text;
}

Routine GameScript::GameCompletedRoutine(Colour winner) {
    ui::playEffect("common/win", ui::jingleVolume);
    ui::announceToAll(fmt::format("{} is home!", nameOf(winner)), tintOf(winner));
    co_await seconds(resultDelay);
    gameCompletedScreen_.show(outcomeOf(match_, winner));
}

} // namespace thistlecap::ludo
