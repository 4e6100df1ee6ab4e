/*
 * Runs an air hockey match from menu to result. Events from the goals and the puck start routines
 * that count points and serve again, while buttons and keys arrive as requests in `UiEventButton`.
 * `gameState_` decides what those events mean: in the menu the computer plays both sides and goals
 * don't count. Serving and ending first wait for `unpaused`, so neither starts during a pause.
 * `InitMenu` is the common reset, and `InitGame` builds on the state that it leaves.
 */
#include "tabletop/air-hockey/match.h"

#include "engine/audio/listener.h"
#include "engine/input/input.h"
#include "engine/platform/services.h"
#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "tabletop/air-hockey/keys.h"
#include "tabletop/common/points_to_win.h"
#include "ui/effects.h"
#include "ui/sound.h"

namespace thistlecap::air_hockey {
namespace {} // namespace

// Gives a mode for exactly 1 or 2; with anything else `InitMenu` stays on the start screen.
std::optional<GameMode> chosenMode() {
    const float stored = store().getFloat(modeKey);
    if (stored != 1 && stored != 2)
        return std::nullopt;
    return stored == 1 ? GameMode::OnePlayer : GameMode::TwoPlayers;
}

MainScript::MainScript(Table table, Screens screens) : table_(table), screens_(screens) {
    // The number belongs to the goal that was entered, so it names the player who conceded.
    for (const int player : {1, 2})
        table_.sides[player - 1].goal.entered.add(*this, [this, player] { run(UpdateScore(player)); });
    // The puck then goes to the other player, served in their half.
    table_.puck.lingered.add(*this, [this](int player) {
        // Once the match is over, a resting puck must not bring about another service.
        if (gameState_ != State::GameOver)
            run(SetGameService(3 - player));
    });
    offerScoreToWin(scoreToWin_);
}

void MainScript::onStart() {
    services().setFrameRate(60);
    SetGameplayPreset(presets.front());
    store().set(cameraViewKey, TableCamera::overhead);
    InitMenu();
}

void MainScript::onFrame() {
    const bool escape = input().keyPressed(Key::Escape);
    if (escape && gameState_ == State::Menu)
        services().quit();
    else if (escape || input().keyPressed(Key::P))
        UiEventButton(Request::TogglePause);
}

void MainScript::UiEventButton(Request request) {
    switch (request) {
    case Request::OnePlayer:
        return InitGame(GameMode::OnePlayer);
    case Request::TwoPlayers:
        return InitGame(GameMode::TwoPlayers);
    case Request::NextView:
        return nextView();
    case Request::TogglePause:
        // Outside a match this comes out false, so the request can end a pause but not begin one.
        return setPaused(gameState_ == State::Game && !gamePause_);
    case Request::Resume:
        return setPaused(false);
    case Request::Restart:
        return InitMenu();
    }
}

void MainScript::offerScoreToWin(int goals) {
    // A stored choice comes before the number offered.
    scoreToWin_ = tabletop::chosenPointsToWin().value_or(goals);
}

void MainScript::SetGameplayPreset(const Preset& preset) {
    table_.puck.apply(preset);
    for (const Table::Side& side : table_.sides)
        side.human.object().get<Collider>()->surface.bounce = preset.malletBounce;
}

void MainScript::InitMenu() {
    stopRoutines(); // What the last match had yet to do must not reach into the next.
    // A restart may come from the pause screen; if the pause stayed on, the mallets placed below
    // would keep waiting.
    setPaused(false);
    gameState_ = State::Menu;
    scores_ = {};
    screens_.uiScore.ResetUIScore();
    screens_.uiScore.object().hide();
    screens_.uiGameOver.close();
    screens_.uiInGame.hide();
    screens_.pauseButton.hide();
    screens_.uiStartScreen.show();

    table_.camera.SetCameraView(TableCamera::overhead, false);
    // No people: the computer drives both mallets behind the menu.
    seat(0);
    table_.puck.object().show();
    table_.puck.Place(0);
    if (const std::optional<GameMode> mode = chosenMode())
        after(1, [this, mode] { InitGame(*mode); });
}

void MainScript::InitGame(GameMode mode) {
    constexpr int usualView = 2;
    const bool solo = mode == GameMode::OnePlayer;
    gameState_ = State::Game;
    // Must be set before `seat`, which hands the mode on to the mallets.
    gameMode_ = mode;
    screens_.uiStartScreen.hide();
    screens_.uiScore.object().show();
    screens_.pauseButton.show();
    screens_.uiInGame.setShown(solo);

    // Two players keep the overhead view that `InitMenu` has set.
    if (solo)
        table_.camera.swoopTo(store().getInt(cameraViewKey, usualView));
    seat(solo ? 1 : 2);
    table_.puck.Place(0);
    listener().volume = 1;
}

// The first `people` sides go to persons and the rest to the computer: with 1, side 1 gets the
// human script and side 2 the computer's. Enabling comes before `Place`, because disabling a
// script stops its wait.
void MainScript::seat(int people) {
    for (int i = 0; i < std::ssize(drivers_); ++i) {
        const Table::Side& side = table_.sides[i];
        side.human.gameMode = gameMode_;
        side.human.setEnabled(i < people);
        side.cpu.setEnabled(i >= people);
        // The cast gives both branches the common type `Mallet`, which the conditional needs.
        drivers_[i] = i < people ? static_cast<Mallet&>(side.human) : side.cpu;
        drivers_[i]->Place();
    }
}

Routine MainScript::SetGameService(int side) {
    co_await unpaused();
    for (const Ref<Mallet>& driver : drivers_)
        driver->Place();
    table_.puck.Place(side);
}

// A goal entered at 1 scores for player 3 - 1 = 2, whose count is `scores_[1]`; the next service
// goes to player 1, who conceded.
Routine MainScript::UpdateScore(int goalNumber) {
    if (gameState_ == State::Menu) {
        co_await SetGameService(goalNumber);
        co_return;
    }
    const int scorer = 3 - goalNumber;
    // A reference, so that the increment below reaches the stored score even after the wait.
    int& goals = scores_[scorer - 1];
    tabletop::PointLights* lights = screens_.uiScore.lightsOf(scorer);
    ui::announce("Goal!", ui::playerTint(scorer), 0.7f);
    // Without lights for this side, the score changes at once, with no wait.
    if (lights) {
        table_.puck.goal();
        co_await seconds(0.6f);
        // The old count serves as the light's index: the first goal lights 0, and the score then
        // becomes 1.
        lights->light(goals);
    }
    screens_.uiScore.UpdateUIScore(scorer, ++goals);

    const bool won = goals >= scoreToWin_;
    // Side 1 earns experience in both modes: 10 for the goal that wins the match, 5 for any other.
    if (scorer == 1)
        gainExperience(won ? 10 : 5);
    if (won && lights) {
        ui::playEffect("common/sparkle", ui::jingleVolume);
        run(lights->celebrate());
    }
    run(won ? GameOver(scorer) : SetGameService(goalNumber));
}

Routine MainScript::GameOver(int winner) {
    co_await unpaused();
    // From here on pausing is refused and a lingering puck is ignored.
    gameState_ = State::GameOver;
    screens_.pauseButton.hide();
    table_.puck.object().hide();
    // Leaves time for the last goal's announcement and lights before the result appears.
    co_await seconds(2.5f);

    const std::vector<int> scores(scores_.begin(), scores_.end());
    const bool solo = gameMode_ == GameMode::OnePlayer;
    ui::Outcome outcome = solo ? ui::Outcome::solo(winner == 1, {}, scores, tabletop::sideNames(true))
                               : ui::Outcome::win(winner, scores, tabletop::sideNames(false));
    outcome.detail = tabletop::firstTo(scoreToWin_);
    ui::playEffect(outcome.sound, ui::jingleVolume);
    screens_.uiGameOver.show(outcome.silent());
    for (const Ref<Mallet>& driver : drivers_)
        driver->setEnabled(false);
}

Routine MainScript::unpaused() const {
    return until([this] { return !gamePause_; });
}

// The flag, the pause panel and the broadcast change together here, so a pause should go through
// this method and not set the flag alone.
void MainScript::setPaused(bool paused) {
    gamePause_ = paused;
    screens_.uiPause.object().setShown(paused);
    scene().broadcast(paused ? pauseMessage : resumeMessage);
}

void MainScript::nextView() {
    table_.camera.nextView();
    // Read after the camera has switched, so that the new view is stored and not the one just
    // left.
    store().set(cameraViewKey, table_.camera.view());
}

void MainScript::gainExperience(int amount) {
    constexpr std::array levelling{25, 75, 150, 250, 400, 600, 850, 1150, 1500};
    const int experience = store().add(experienceKey, amount);
    // The experience is added first, so these points count towards the level at once; a player
    // with no stored level starts from 1.
    store().set(levelKey, levelAfterCheck(store().getInt(levelKey, 1), experience, levelling));
}

} // namespace thistlecap::air_hockey
