/*
 * Shows a match on one card per side and words its result. The constructor subscribes to
 * MoveController's changed signal, and each signal runs refresh(), which rewrites the labels from
 * the match. Once there is an ending, refresh() starts a routine that waits and then hands
 * outcomeOf() to the result panel. The MoveController has to outlive this component, since match_
 * refers into it.
 */
#include "board/checkers-pawn/game_manager.h"

#include "engine/animation/tween.h"
#include "ui/paint.h"
#include "ui/screen.h"

#include <algorithm>

namespace thistlecap::pawn_checkers {
namespace {

using enum PlayerPosition;

constexpr float resultDelay = 1;
constexpr Rect cardFace{.size = {206, 176}};

std::string nameOf(PlayerPosition side) {
    return ui::playerName(playerOf(side));
}

} // namespace

std::string whyItEnded(const Match& match) {
    const Board& board = match.board();
    // The ending is dereferenced here and in outcomeOf(), so both may be called only once it is
    // set.
    const Ending ending = *match.ending();
    const bool twoRivals =
        board.layout.turnOrder.size() == twoSides.size() || (board.layout.twoVtwo && !ending.blocked);
    if (twoRivals) {
        // Endings that reach this branch have a winner, either Bottom or Upper, so the other one
        // is the loser.
        const PlayerPosition loser = *ending.winner == Bottom ? Upper : Bottom;
        return nameOf(loser) + (ending.blocked ? " cannot move." : " has no pieces left.");
    }
    if (!ending.blocked)
        return nameOf(*ending.winner) + " is the last with pieces.";
    if (ending.winner)
        return "Nobody can move, and " + nameOf(*ending.winner) + " has the most pieces.";
    // No winner means that at least two sides share the highest count. Three of them read "A, B
    // and C", with "and" before the last name only.
    const auto pieces = [&board](PlayerPosition side) { return board.count(side); };
    const int most = pieces(std::ranges::max(board.layout.turnOrder, {}, pieces));
    std::vector<PlayerPosition> tied;
    std::ranges::copy_if(board.layout.turnOrder, std::back_inserter(tied),
                         [&](PlayerPosition side) { return pieces(side) == most; });
    std::string who = nameOf(tied.front());
    for (std::size_t i = 1; i < tied.size(); ++i)
        who += (i + 1 == tied.size() ? " and " : ", ") + nameOf(tied[i]);
    return "Nobody can move, and " + who + " have the most pieces.";
}

ui::Outcome outcomeOf(const Match& match) {
    const auto sides = match.board().layout.turnOrder;
    std::vector<int> scores(sides.size());
    // Scores are stored by player number, not in turn order, so the sides of a layout must map
    // onto players 1 to n.
    for (PlayerPosition side : sides)
        scores[playerOf(side) - 1] = match.board().count(side);
    const Ending ending = *match.ending();
    ui::Outcome outcome =
        ending.winner ? ui::Outcome::win(playerOf(*ending.winner), scores) : ui::Outcome::draw(scores);
    outcome.detail = whyItEnded(match);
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
    // Asks isToMove() at each painting, so the highlight follows the turn without refresh()
    // touching the slab.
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
        // exchange() stores the new text and returns the old one, so the number jumps only when it
        // has changed.
        if (std::exchange(card.count->text, text) != text)
            tween::punchScale(card.count->object(), Vec3(0.4f), 0.4f, 5);
        card.status->text = toMove ? "Your turn" : count == 0 ? "Out" : ui::playerName(playerOf(card.side));
        card.count->color = card.status->color = toMove ? ui::ink : ui::cream.top;
    }
    // An ended match accepts no more moves, so changed does not fire again and the panel is opened
    // once.
    if (match_.ending())
        run(sonsahne());
}

Routine GameManager::sonsahne() {
    co_await seconds(resultDelay);
    result_.show(outcomeOf(match_));
}

} // namespace thistlecap::pawn_checkers
