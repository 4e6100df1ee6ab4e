#include "board/checkers-pawn/game_manager.h"

#include "engine/animation/tween.h"
#include "ui/paint.h"
#include "ui/screen.h"

namespace thistlecap::pawn_checkers {
namespace {

constexpr float resultDelay = 1;
constexpr Rect cardFace{.size = {206, 176}};

} // namespace

ui::Outcome outcomeOf(const Match& match) {
    const auto sides = match.board().layout.turnOrder;
    std::vector<int> scores(sides.size());
    for (PlayerPosition side : sides)
        scores[playerOf(side) - 1] = match.board().count(side);
    const Ending ending = *match.ending();
    ui::Outcome outcome =
        ending.winner ? ui::Outcome::win(playerOf(*ending.winner), scores) : ui::Outcome::draw(scores);
    if (ending.blocked)
        outcome.detail = sides.size() == twoSides.size() ? "The other side cannot move" : "Nobody can move";
    return outcome;
}

GameManager::GameManager(MoveController& moves, ui::ResultPanel& result)
    : match_(moves.match()), result_(result) {
    std::vector<float> facings;
    for (PlayerPosition side : moves.table().layout.turnOrder) {
        addCard(side, rotated(moves.table().cardPlace, facing(side)));
        facings.push_back(facing(side));
    }
    ui::seatPlayers(scene(), facings);
    moves.changed.add(*this, [this] { refresh(); });
}

void GameManager::addCard(PlayerPosition side, Vec2 place) {
    const Tint tint = ui::playerTint(playerOf(side));
    const auto paint = [this, side, tint](Painter& painter) {
        if (isToMove(side))
            painter.box(Rect{{0, -5}, cardFace.size + Vec2(0, 10)}.grown(9), 43, white);
        ui::paintSlab(painter, cardFace, 34, isToMove(side) ? tint : ui::plum, 10);
        ui::paintPuck(painter, {-52, 30}, 30, isToMove(side) ? ui::cream : tint);
    };
    Object& card = ui::drawing(object(), "side card", paint).object().at(place).turned(facing(side));
    cards_.push_back({side, ui::label(card, {}, {36, 28}, {.size = 80, .dieMark = true}),
                      ui::label(card, {}, {0, -50}, {.size = 42})});
}

void GameManager::refresh() {
    for (const Card& card : cards_) {
        const int count = match_.board().count(card.side);
        const bool toMove = isToMove(card.side);
        const std::string text = std::to_string(count);
        if (std::exchange(card.count->text, text) != text)
            tween::punchScale(card.count->object(), Vec3(0.4f), 0.4f, 5);
        card.status->text = toMove ? "Your turn" : count == 0 ? "Out" : ui::playerName(playerOf(card.side));
        card.count->color = card.status->color = toMove ? ui::ink : ui::cream.top;
    }
    if (match_.ending())
        run(sonsahne());
}

Routine GameManager::sonsahne() {
    co_await seconds(resultDelay);
    result_.show(outcomeOf(match_));
}

} // namespace thistlecap::pawn_checkers
