#include "board/checkers/view/board_controller.h"

#include "board/checkers/view/art.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "ui/effects.h"

namespace thistlecap::checkers {
namespace {

// Seen from above the board, a pile leans outwards on the screen as it rises, and a tall one would leave its
// coaster for the side card: a full pile rises no higher than this above its first piece.
constexpr float pileRise = 0.4f;
constexpr float pileStep = pileRise / (checkerCount - 1);
constexpr float dealTime = 0.2f;
constexpr float dealInterval = 0.1f;
constexpr float moveTime = 0.4f;
constexpr Vec3 hop{0, 0.8f, 0};

void celebrate(const Checker& piece, Color color) {
    ui::burst(Camera::main()->toStage(CheckerScreenPosition(piece.Square)), color);
}

} // namespace

void BoardController::furnish(GameController& game, AudioController& audio) {
    audio_ = audio;
    // As on every board played in turns, a finger resting on a square or a piece holds the board until it
    // lifts. The area stands upright through the board, and so takes no touches of its own.
    object().add<TouchArea>(TouchArea::nowhere).oneFingerAtATime = true;
    for (int id = 0; id < boardSize * boardSize; ++id)
        if (Position::ofSquare(id).isDark())
            squaresViews_[id] = object().child("square " + std::to_string(id)).add<SquareVisual>(game, id);
    const SharedMesh mesh = pieceMesh();
    for (int i = 0; i < 2 * checkerCount; ++i)
        checkers_.emplace_back(object().child("checker").hide().add<CheckerVisual>(game, mesh));
}

Vec3 BoardController::growPile(CheckerColor side) {
    float& height = pileHeights_[static_cast<int>(side)];
    const Vec3 place = pileOf(side) + Vec3(0, pieceHeight / 2 + height, 0);
    height += pileStep;
    return place;
}

void BoardController::OnBoardPrepared(const std::vector<Checker>& pieces, UserColor picked) {
    for (const auto& [id, square] : squaresViews_)
        square->shadowColor = tintOf(picked).top.withAlpha(0.8f);
    for (const Ref<CheckerVisual>& view : checkers_)
        view->object().hide();

    pileHeights_ = {};
    checkersViews_.clear();
    std::array<Hand, 2> hands;
    for (const Checker& piece : pieces) {
        CheckerVisual& view = *checkers_.at(checkersViews_.size());
        view.Init(piece.Id, lookOf(piece.Color, picked));
        view.object().at(growPile(piece.Color)).show();
        checkersViews_[piece.Id] = view;
        hands[static_cast<int>(piece.Color)].push_back(piece);
    }
    pileHeights_ = {};
    deal_.stop();
    deal_ = run(StartAnimation(std::move(hands)));
}

// Deals in pairs, from the tops of the piles.
Routine BoardController::StartAnimation(std::array<Hand, 2> hands) {
    while (!hands[0].empty() || !hands[1].empty()) {
        for (Hand& hand : hands) {
            if (hand.empty())
                continue;
            Object& view = checkersViews_.at(hand.back().Id)->object();
            tween::moveLocal(view, CheckerScreenPosition(hand.back().Square), dealTime).ease(Ease::OutSine);
            audio_->PlayOneShotAudio(AudioType::Move);
            hand.pop_back();
        }
        co_await seconds(dealInterval);
    }
}

void BoardController::OnMoveChecker(const Checker& piece, bool jumped) {
    audio_->PlayOneShotAudio(AudioType::Move);
    Object& view = checkersViews_.at(piece.Id)->object();
    tween::stopAll(view);
    tween::jump(view, CheckerScreenPosition(piece.Square), jumped ? hop : Vec3(0), moveTime)
        .ease(Ease::OutSine);
}

void BoardController::OnRemoveChecker(const Checker& piece) {
    checkersViews_.at(piece.Id)->capture(growPile(opponentOf(piece.Color)));
    celebrate(piece, ui::red.top);
}

void BoardController::ShakeChecker(const Checker& piece) {
    Object& view = checkersViews_.at(piece.Id)->object();
    tween::finishAll(view); // A piece that is still sliding must not be left between two squares.
    tween::shakePosition(view, {0.15f, 0, 0.15f}, 0.3f, 25);
}

void BoardController::SetSuperChecker(const Checker& piece) {
    checkersViews_.at(piece.Id)->crown();
    celebrate(piece, ui::yellow.top);
}

void BoardController::MarkSquares(const Core& core) {
    for (int id : core.FindBeatCheckers())
        squaresViews_.at(core.checker(id)->Square.Id())->mark = SquareVisual::Mark::MustCapture;
    for (int id : core.availableSquares())
        squaresViews_.at(id)->mark = SquareVisual::Mark::Target;
    if (const Checker* piece = core.selected())
        squaresViews_.at(piece->Square.Id())->mark = SquareVisual::Mark::Selected;
}

void BoardController::UnmarkSquares() {
    for (const auto& [id, square] : squaresViews_)
        square->mark = SquareVisual::Mark::None;
}

} // namespace thistlecap::checkers
