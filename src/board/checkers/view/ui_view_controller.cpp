/*
 * Draws each side's card and the turn indicator, and turns the end of a game into the contents of
 * the result panel. furnish must run before the class's other public methods, since it fills the
 * references they write through. The mode and look kept by showNewGame shape the later texts and
 * samples, and toMove_ decides which card is lit and where the indicator stands.
 */
#include "board/checkers/view/ui_view_controller.h"

#include "board/checkers/audio_controller.h"
#include "board/checkers/view/art.h"
#include "engine/animation/tween.h"
#include "ui/paint.h"
#include "ui/screen.h"

namespace thistlecap::checkers {
namespace {

using enum CheckerColor;

constexpr Vec2 cardPlace{785, 268}; // Black's; White's lies opposite.
constexpr Rect cardFace{.size = UiViewController::cardSize};
constexpr Vec2 perspectiveTurnPlace{0, 496};
constexpr Vec2 topDownTurnPlace{768, -360};

// Mirrors a place given for Black: cardPlace {785, 268} stays as it is for Black and becomes
// {-785, 268} for White.
Vec2 onSideOf(CheckerColor side, Vec2 place) {
    return {side == White ? -place.x : place.x, place.y};
}

} // namespace

std::string nameOf(CheckerColor side, GameMode mode) {
    if (mode == GameMode::PlayerVsAI)
        return side == White ? "You" : "AI";
    return side == White ? "Player 1" : "Player 2";
}

std::string winMessage(Ending ending, GameMode mode) {
    const std::string winner = nameOf(ending.winner, mode);
    if (!ending.noMoves)
        return winner + (ending.winner == White ? " Win" : "  Win");
    return winner + (ending.winner == White ? " Win!  " : " Win! ") +
           nameOf(opponentOf(ending.winner), mode) + " have no available moves!";
}

std::string whyItEnded(Ending ending, GameMode mode) {
    if (ending.noMoves)
        return winMessage(ending, mode);
    const CheckerColor loser = opponentOf(ending.winner);
    // Only "You" takes "have"; "AI", "Player 1" and "Player 2" take "has".
    const bool you = loser == White && mode == GameMode::PlayerVsAI;
    return nameOf(loser, mode) + (you ? " have" : " has") + " no pieces left.";
}

void UiViewController::furnish(ui::ResultPanel& result) {
    result_ = result;
    // The order must match the values of CheckerColor, which index this array in the methods
    // below.
    cards_ = {addCard(White), addCard(Black)};
    turnIndicator_ =
        ui::drawing(object(), "turn", [this](Painter& painter) { paintTurn(painter); }).object().hide();
    turnText_ = ui::label(*turnIndicator_, {}, {28, 0}, {.size = 42, .color = ui::cream.top, .width = 264});
}

UiViewController::Card UiViewController::addCard(CheckerColor side) {
    const auto paint = [this, side](Painter& painter) { paintCard(painter, side); };
    Object& card = ui::drawing(object(), "side card", paint).object().at(onSideOf(side, cardPlace)).hide();
    return {card, ui::label(card, {}, {0, 58}, {.size = 52, .color = ui::cream.top, .shadow = ui::ink}),
            ui::label(card, {}, {58, -34},
                      {.size = 88, .color = ui::cream.top, .shadow = ui::ink, .dieMark = true})};
}

// The side to move gets a yellow rim, painted first so that the slab covers its middle. While
// toMove_ is empty it equals neither side, so both cards are plain.
void UiViewController::paintCard(Painter& painter, CheckerColor side) const {
    if (toMove_ == side)
        painter.box(Rect{{0, -6}, cardFace.size + Vec2(0, 12)}.grown(11), 48, ui::yellow.top);
    ui::paintSlab(painter, cardFace, 38, toMove_ == side ? ui::thistle : ui::plum, 12);
    painter.push({-62, -30});
    paintSample(painter, 46, lookOf(side, picked_));
    painter.pop();
}

// Dereferences toMove_ without a check, so it may run only while a side is to move. The indicator
// starts hidden, and ChangeCurrentTurnImage hides it again whenever toMove_ is empty.
void UiViewController::paintTurn(Painter& painter) const {
    ui::paintSlab(painter, {.size = {360, 72}}, 38, ui::plum, 7);
    painter.push({-140, 3});
    paintSample(painter, 26, lookOf(*toMove_, picked_));
    painter.pop();
}

void UiViewController::showNewGame(GameMode mode, UserColor picked) {
    mode_ = mode;
    picked_ = picked;
    for (CheckerColor side : {White, Black}) {
        const Card& card = cards_[static_cast<int>(side)];
        card.object->show();
        card.name->text = nameOf(side, mode);
    }
}

void UiViewController::UpdateGameScore(const Core& core) {
    for (CheckerColor side : {White, Black}) {
        Label& score = *cards_[static_cast<int>(side)].score;
        const std::string text = std::to_string(core.count(side));
        // std::exchange stores the new text and returns the old one, so the card punches only on a
        // change: going from "12" to "11" does it, and "11" again does not.
        if (std::exchange(score.text, text) != text)
            tween::punchScale(score.object(), Vec3(0.4f), 0.4f, 5);
    }
}

void UiViewController::ChangeCurrentTurnImage(std::optional<CheckerColor> side) {
    // Set before the indicator is placed, because its place in the top view depends on the side.
    // With no side, the old text stays behind in the hidden indicator.
    toMove_ = side;
    turnIndicator_->setShown(side.has_value());
    if (side && mode_ == GameMode::PlayerVsAI)
        turnText_->text = side == White ? "Your turn" : "Thinking...";
    else if (side)
        turnText_->text = nameOf(*side, mode_) + "'s turn";
    placeTurnIndicator();
}

void UiViewController::InitCurrentTurnObjects(bool perspective) {
    perspective_ = perspective;
    placeTurnIndicator();
}

// The perspective view has one place for both sides. In the top view Black gets {768, -360} and
// White {-768, -360}, which also serves when nobody is to move.
void UiViewController::placeTurnIndicator() {
    turnIndicator_->at(perspective_ ? perspectiveTurnPlace
                                    : onSideOf(toMove_.value_or(White), topDownTurnPlace));
}

void UiViewController::showEnding(const Core& core) {
    // Dereferenced without a check, so this may be called only once the core reports an ending.
    const Ending ending = *core.GameEnd();
    const bool humanWon = ending.winner == White || mode_ == GameMode::PlayerVsPlayer;
    // Passing false for noMoves keeps the title to the short "Win" form; the reason goes into the
    // detail line instead.
    ui::Outcome outcome{.title = winMessage({ending.winner, false}, mode_),
                        .tint = humanWon ? ui::green : ui::plum,
                        .celebrate = humanWon,
                        .detail = whyItEnded(ending, mode_)};
    for (CheckerColor side : {ending.winner, opponentOf(ending.winner)})
        outcome.rows.push_back({.tint = tintOf(lookOf(side, picked_)),
                                .value = std::to_string(core.count(side)),
                                .name = nameOf(side, mode_)});
    // The outcome is captured by value, since the local one is gone when the wait ends.
    after(resultDelay, [this, outcome] { result_->show(outcome); });
}

void UiViewController::ResetUIView() {
    // Stopped before the panel is closed, so that a result still waiting cannot open over the next
    // game.
    stopRoutines();
    result_->close();
}

} // namespace thistlecap::checkers
