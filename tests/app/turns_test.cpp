// Round a shared screen, hands land together: in a game played in turns, two fingers make one move.

#include "app/catalogue.h"
#include "board/checkers-pawn/move_controller.h"
#include "board/checkers/game_controller.h"
#include "board/chess/chess_board.h"
#include "board/common/die.h"
#include "board/connect-four/controller.h"
#include "board/ludo/controller.h"
#include "board/mancala/board.h"
#include "board/mancala/game_manager.h"
#include "driver/driver.h"
#include "engine/render/label.h"
#include "puzzle/dots/match.h"
#include "puzzle/hangman/manager.h"
#include "puzzle/hexagon/board_view.h"
#include "puzzle/tictactoe/manager.h"
#include "soccer/core/flick/flick.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <set>

namespace thistlecap {
namespace {

/// Where a finger lands, and where it lifts.
struct Stroke {
    Target from;
    Target to = from;
};
using TwoStrokes = std::array<Stroke, 2>;

/// What a finger left resting on the board does while another strokes a move there.
enum class Resting {
    /// It holds the board: the other's stroke does nothing, and the resting one moves once it lifts.
    Holds,
    /// It holds the board, and as the board moves when a finger lands, its own move is made at once.
    MovesAsItLands,
    /// The game's rules give a second finger a part of its own.
    Free,
};

/// A game played in turns, and how to try it.
struct TurnGame {
    std::string game;
    shell::Game::Route route;
    /// Readies a turn if need be, and gives two strokes that would each make a lawful move for the player to
    /// move.
    std::function<TwoStrokes(Driver&)> twoMoves;
    /// Starts counting moves: the answer tells how many have been made since.
    std::function<std::function<int()>(Driver&)> countMoves;
    Resting resting = Resting::Holds;
    /// The soccer tables freeze the aim while a second finger is down: two that land together shoot nothing.
    int movesWhenTogether = 1;

    friend void PrintTo(const TurnGame& game, std::ostream* out) { *out << game.game; }
};

/// Counts the moves as something grows by one with each.
auto countUp(std::function<int()> total) {
    return [total](Driver&) { return [total, start = total()] { return total() - start; }; };
}

/// Counts the moves by a sound that each plays.
auto countSounds(std::string clip) {
    return [clip](Driver& driver) {
        return [&driver, clip, start = driver.timesPlayed(clip)] { return driver.timesPlayed(clip) - start; };
    };
}

/// Counts the moves by the things that each changes: a piece's place, or a cell.
template <class Things>
auto countChanges(Things (*things)()) {
    return [things](Driver&) {
        return [things, start = things()] {
            const Things now = things();
            int changed = 0;
            for (std::size_t i = 0; i < now.size(); ++i)
                changed += now[i] != start[i];
            return changed;
        };
    };
}

Vec2 onStage(const Object& object, Vec2 local) {
    return Vec2(object.toWorld(Vec3(local, 0)));
}

/// Pulls back from where it lands, away from the middle of the screen, as a flick does.
Stroke pull(Vec2 from) {
    return {from, from + (length(from) > 1 ? unit(from) : Vec2(0, -1)) * 250.f};
}

/// Flicks the two pieces that may be played, or the one twice.
TwoStrokes flickTwo(Driver& driver) {
    const auto playable = [] {
        std::vector<const Object*> pieces;
        for (const soccer::Flick* flick : scene().findAll<soccer::Flick>())
            if (const Object* ring = flick->object().findChild("selectionCircle"); ring && ring->visible())
                pieces.push_back(&flick->object());
        return pieces;
    };
    EXPECT_TRUE(driver.waitUntil([&] { return !playable().empty(); }));
    const std::vector<const Object*> pieces = playable();
    const Vec2 first = driver.stagePoint(*pieces.front());
    return {pull(first), pull(pieces.size() > 1 ? driver.stagePoint(*pieces[1]) : first + Vec2(12, 0))};
}

const mancala::Board& mancalaBoard() {
    return *scene().find<mancala::Board>();
}

std::vector<bool> emptyPits() {
    std::vector<bool> empty;
    const mancala::Counts counts = mancalaBoard().counts();
    for (int slot = 0; slot < mancala::slotCount; ++slot)
        if (!mancala::isStore(slot))
            empty.push_back(counts[slot] == 0);
    return empty;
}

const hexagon::Board& hexagonBoard() {
    return scene().find<hexagon::HexagonContainerGenerator>()->board;
}

std::string hexagonCell(int cell) {
    const hexagon::Cell& place = hexagonBoard().cells[cell];
    return fmt::format("ctn[{},{}]", place.column, place.row);
}

/// Selects a piece of the side to move, and gives two cells beside it.
TwoStrokes hexagonCopies(Driver& driver) {
    const hexagon::Board& board = hexagonBoard();
    for (int cell = 0; cell < std::ssize(board.cells); ++cell)
        if (const std::vector<int> near = board.ring(cell, 1);
            board.cells[cell].owner == board.toMove && near.size() >= 2) {
            driver.tap(hexagonCell(cell));
            driver.wait(1);
            return {Stroke{hexagonCell(near[0])}, Stroke{hexagonCell(near[1])}};
        }
    throw DriverError("no piece can be copied");
}

const checkers::Core& checkersCore() {
    return *scene().find<checkers::GameController>()->CoreInstance();
}

std::vector<checkers::Position> checkerSquares() {
    std::vector<checkers::Position> squares;
    for (const checkers::Checker& piece : checkersCore().checkers())
        squares.push_back(piece.Square);
    return squares;
}

/// Selects a piece that has two squares to go to, and gives them.
TwoStrokes checkersSteps(Driver& driver) {
    const checkers::Core& core = checkersCore();
    for (const checkers::Checker& piece : core.checkers())
        if (const std::vector<int> targets = core.targetsOf(piece);
            piece.Color == core.CurrentMoveColor() && targets.size() >= 2) {
            driver.tap("checker " + std::to_string(piece.Id));
            driver.wait(0.5f);
            return {Stroke{"square " + std::to_string(targets[0])},
                    Stroke{"square " + std::to_string(targets[1])}};
        }
    throw DriverError("no piece has two squares to go to");
}

const pawn_checkers::MoveController& pawnMoves() {
    return *scene().find<pawn_checkers::MoveController>();
}

std::vector<pawn_checkers::Field> pawnFields() {
    std::vector<pawn_checkers::Field> fields;
    for (const pawn_checkers::Pawn& pawn : pawnMoves().match().board().pawns)
        fields.push_back(pawn.field);
    return fields;
}

/// Drags two pieces of the side to move, each to a field that it may go to.
TwoStrokes pawnSteps(Driver&) {
    const pawn_checkers::Table& table = pawnMoves().table();
    const pawn_checkers::Board& board = pawnMoves().match().board();
    std::vector<Stroke> strokes;
    for (const int pawn : board.piecesOf(pawnMoves().match().turn()))
        if (const auto moves = board.movesOf(pawn); !moves.empty() && strokes.size() < 2)
            strokes.push_back({table.CalculatePosition(board.pawns[pawn].field),
                               table.CalculatePosition(moves.front().to)});
    return {strokes.at(0), strokes.at(1)};
}

const chess::cgChessBoardScript& chessGame() {
    return *scene().find<chess::cgChessBoardScript>();
}

/// Drags two of White's pieces, each to a square that it may go to.
TwoStrokes chessMoves(Driver&) {
    const chess::cgBoard& board = chessGame().board();
    std::vector<Stroke> strokes;
    std::set<int> used;
    for (const chess::cgSimpleMove& move : board.findStrictLegalMoves(true))
        if (!used.contains(move.from) && !used.contains(move.dropSquare()) && strokes.size() < 2) {
            used.insert({move.from, move.dropSquare()});
            // Near the side of the square, where no taller piece can be in the way.
            const Object& piece = chessGame().view().pieceOn(move.from)->object();
            strokes.push_back(
                {Target::world(piece.toWorld({0.3f, 0, 0})), board.squareName(move.dropSquare())});
        }
    return {strokes.at(0), strokes.at(1)};
}

int connectFourPieces() {
    const connect_four::Field& field = scene().find<connect_four::GameController>()->field();
    int pieces = 0;
    for (int column = 0; column < connect_four::numColumns; ++column)
        for (int row = 0; row < connect_four::numRows; ++row)
            pieces += field.at({column, row}) != connect_four::Piece::Empty;
    return pieces;
}

const hangman::Match& hangmanMatch() {
    return scene().find<hangman::S_GameManager>()->match();
}

int lettersGuessed() {
    std::set<char> shown(hangmanMatch().shown().begin(), hangmanMatch().shown().end());
    for (const char blank : {'_', ' ', '-'})
        shown.erase(blank);
    return static_cast<int>(shown.size()) + hangmanMatch().fault();
}

/// Two letters of the word, so that the first leaves the turn where it is.
TwoStrokes twoHits(Driver& driver) {
    EXPECT_TRUE(driver.waitUntil([&] { return driver.canPress("key A"); }));
    const std::string& word = hangmanMatch().word();
    std::set<char> letters(word.begin(), word.end());
    for (const char other : {' ', '-'})
        letters.erase(other);
    EXPECT_GE(letters.size(), 2u) << word;
    const auto key = [](char letter) { return Stroke{std::string("key ") + letter}; };
    return {key(*letters.begin()), key(*std::next(letters.begin()))};
}

/// Memory Cards counts a turn's two cards as one step.
int memorySteps() {
    constexpr std::string_view caption = "Steps Used: ";
    for (const Label* label : scene().findAll<Label>())
        if (label->text.starts_with(caption))
            return std::stoi(label->text.substr(caption.size()));
    return 0;
}

std::vector<int> ludoSteps() {
    const ludo::Match& match = scene().find<ludo::GameScript>()->match();
    std::vector<int> steps;
    for (const ludo::Colour colour : match.colours())
        for (int number = 0; number < ludo::piecesPerColour; ++number)
            steps.push_back(match.steps({colour, number}));
    return steps;
}

/// Rolls a six, which lets every piece out, and gives two of them.
TwoStrokes ludoTokens(Driver& driver) {
    rng().script({6});
    driver.tap(driver.the<board::Die>());
    driver.wait(1.5f);
    std::vector<Stroke> lit;
    for (const ludo::Token* token : scene().findAll<ludo::Token>())
        if (token->lit)
            lit.push_back({*token});
    return {lit.at(0), lit.at(1)};
}

TwoStrokes theDieTwice(Driver& driver) {
    const Object& die = driver.the<board::Die>().object();
    return {Stroke{die}, Stroke{driver.stagePoint(die) + Vec2(20, 0)}};
}

std::vector<TurnGame> turnGames() {
    const auto dotsEdges = [](Driver&) {
        const auto& board = *scene().find<dots::CreateGameBoard>();
        return TwoStrokes{Stroke{onStage(board.object(), board.placeOf({false, 0, 0}))},
                          Stroke{onStage(board.object(), board.placeOf({true, 3, 3}))}};
    };
    const auto dotsMoves = countUp([] { return static_cast<int>(scene().findAllTagged("is play").size()); });
    const auto flicks = countSounds("common/flick");
    // A flick game freezes the aim while two fingers are down, rather than waiting for one.
    const Resting flickAim = Resting::Free;

    std::vector<TurnGame> games;
    for (const auto& [players, playScene] :
         {std::pair{"2 players", "play"}, {"3 players", "play2"}, {"4 players", "play3"}})
        games.push_back(
            {"Dots and Boxes", {playScene, {players}}, dotsEdges, dotsMoves, Resting::MovesAsItLands});
    games.push_back(
        {"Tic Tac Toe",
         {"Game", {"3×3", "2 players", "Play"}},
         [](Driver&) {
             const auto& view = *scene().find<tictactoe::BoardView>();
             return TwoStrokes{Stroke{view.slot(0)}, Stroke{view.slot(4)}};
         },
         countUp([] { return 9 - scene().find<tictactoe::GameManagers1>()->board().freeCells(); })});
    games.push_back(
        {"Connect Four",
         {"connectfour", {"Play"}},
         [](Driver&) {
             return TwoStrokes{Stroke{Target::world({1, -3, 0})}, Stroke{Target::world({6, -3, 0})}};
         },
         countUp(connectFourPieces),
         Resting::MovesAsItLands});
    games.push_back({"Mancala",
                     {"MancalaGame", {"2 players"}},
                     [](Driver& driver) {
                         const std::vector<int> pits = mancala::playablePits(
                             mancalaBoard().counts(), driver.the<mancala::GameManager>().turn());
                         return TwoStrokes{Stroke{"pit " + std::to_string(pits.front())},
                                           Stroke{"pit " + std::to_string(pits.back())}};
                     },
                     countChanges(emptyPits)});
    games.push_back(
        {"Hexagon Capture",
         {"LocalPlayerVsPlayerScene", {"2 players"}},
         hexagonCopies,
         countUp([] {
             return static_cast<int>(std::ranges::count_if(
                 hexagonBoard().cells, [](const auto& cell) { return cell.owner != hexagon::Side::None; }));
         }),
         Resting::MovesAsItLands});
    games.push_back({"Hangman", {"JXT_Main", {"4 players", "All"}}, twoHits, countUp(lettersGuessed)});
    games.push_back({"Memory Cards",
                     {"MemoryCards", {"4 players"}},
                     [](Driver&) {
                         return TwoStrokes{Stroke{"card 1"}, Stroke{"card 2"}};
                     },
                     countUp(memorySteps),
                     Resting::Free}); // A turn opens two cards, and a second finger may open the second.
    games.push_back({"Ludo", {"Ludo", {"2 players"}}, ludoTokens, countChanges(ludoSteps)});
    games.push_back({"Ludo", {"Ludo", {"2 players"}}, theDieTwice, countSounds("common/dice-roll")});
    games.push_back(
        {"Snake and Ladders", {"Snake Ladder", {"4 players"}}, theDieTwice, countSounds("common/dice-roll")});
    games.push_back({"Checkers",
                     {"Checkersnew", {"2 players", "White"}},
                     checkersSteps,
                     countChanges(checkerSquares),
                     Resting::MovesAsItLands});
    games.push_back({"Checkers 1v1", {"Checkers1v1", {}}, pawnSteps, countChanges(pawnFields)});
    games.push_back({"Checkers 4 Players", {"Checkers4Players", {}}, pawnSteps, countChanges(pawnFields)});
    games.push_back({"Chess", {"cgBoard", {"2D", "2 players"}}, chessMoves, countUp([] {
                         return static_cast<int>(chessGame().board().moves().size());
                     })});
    games.push_back({"Carrom",
                     {"OfflinePP", {"2 players"}},
                     [](Driver& driver) {
                         const Vec2 striker = driver.stagePoint("Striker");
                         return TwoStrokes{pull(striker), pull(striker + Vec2(10, 0))};
                     },
                     flicks,
                     flickAim});
    games.push_back({"Table Soccer",
                     {"Game-kx", {"2 players", "gameMode_1", "Btn-Start"}},
                     flickTwo,
                     flicks,
                     flickAim,
                     0});
    games.push_back({"Finger Knockout",
                     {"Game-kxFinger", {"2", "gameMode_1", "Btn-Start"}},
                     flickTwo,
                     flicks,
                     flickAim,
                     0});
    games.push_back({"Mini Golf", {"HedefGame3", {"4 players"}}, flickTwo, flicks, flickAim});
    games.push_back({"Mini Curling", {"HedefGame2", {"4 players"}}, flickTwo, flicks, flickAim});
    games.push_back({"Penalty Shoot-out", {"Penalty-kxPenalti", {"4 players"}}, flickTwo, flicks, flickAim});
    return games;
}

class TwoFingers : public testing::TestWithParam<TurnGame> {
protected:
    void enter() {
        const std::vector<shell::Game> games = catalogue();
        const auto game = std::ranges::find(games, GetParam().game, &shell::Game::name);
        ASSERT_NE(game, games.end());
        driver.enter(*game, GetParam().route);
        driver.wait(4); // Past the countdown.
    }

    /// Both fingers go their ways and lift in one frame. They land in one frame, or the second once the first
    /// has gone half its way.
    void play(const TwoStrokes& strokes, bool together) {
        constexpr int steps = 12;
        const int secondLands = together ? 0 : steps / 2;
        std::array<std::pair<Vec2, Vec2>, 2> ways;
        for (int finger = 0; finger < 2; ++finger)
            ways[finger] = {driver.stagePoint(strokes[finger].from), driver.stagePoint(strokes[finger].to)};
        const auto along = [&ways](int finger, int step, int of) {
            return mix(ways[finger].first, ways[finger].second,
                       static_cast<float>(step) / static_cast<float>(of));
        };
        driver.down(0, ways[0].first);
        for (int step = 0; step <= steps; ++step) {
            if (step > 0)
                driver.move(0, along(0, step, steps));
            if (step == secondLands)
                driver.down(1, ways[1].first);
            else if (step > secondLands)
                driver.move(1, along(1, step - secondLands, steps - secondLands));
            driver.frames();
        }
        driver.up(0);
        driver.up(1);
        driver.frames(2);
    }

    Driver driver;
};

// Each finger would make a lawful move for the player to move, so the one move that is made is theirs.
TEST_P(TwoFingers, MakeOneMoveWhetherTheyLandTogetherOrOneAfterTheOther) {
    for (const bool together : {true, false}) {
        SCOPED_TRACE(together ? "together" : "one after the other");
        enter();
        const TwoStrokes strokes = GetParam().twoMoves(driver);
        const std::function<int()> moves = GetParam().countMoves(driver);
        play(strokes, together);
        driver.wait(3);
        EXPECT_EQ(moves(), together ? GetParam().movesWhenTogether : 1);
    }
}

class ARestingFinger : public TwoFingers {};

// The resting finger's move is the one that is made, whenever the board makes it.
TEST_P(ARestingFinger, HoldsTheBoardUntilItLifts) {
    enter();
    const bool movesAsItLands = GetParam().resting == Resting::MovesAsItLands;
    const TwoStrokes strokes = GetParam().twoMoves(driver);
    const std::function<int()> moves = GetParam().countMoves(driver);
    driver.down(0, strokes[0].from);
    driver.wait(1);
    EXPECT_EQ(moves(), movesAsItLands ? 1 : 0);
    // Where the resting finger has moved already, the other tries the next player's move.
    const Stroke other = movesAsItLands ? GetParam().twoMoves(driver)[1] : strokes[1];
    driver.drag(other.from, other.to);
    driver.wait(3);
    EXPECT_EQ(moves(), movesAsItLands ? 1 : 0);
    driver.move(0, strokes[0].to, 0.2f);
    driver.up(0);
    driver.wait(3);
    EXPECT_EQ(moves(), 1);
}

std::string testName(const testing::TestParamInfo<TurnGame>& test) {
    std::string name = test.param.game + "_" + std::to_string(test.index);
    std::ranges::replace_if(
        name, [](unsigned char letter) { return !std::isalnum(letter); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(, TwoFingers, testing::ValuesIn(turnGames()), testName);

std::vector<TurnGame> boardsThatWait() {
    std::vector<TurnGame> games = turnGames();
    std::erase_if(games, [](const TurnGame& game) { return game.resting == Resting::Free; });
    return games;
}

INSTANTIATE_TEST_SUITE_P(, ARestingFinger, testing::ValuesIn(boardsThatWait()), testName);

} // namespace
} // namespace thistlecap
