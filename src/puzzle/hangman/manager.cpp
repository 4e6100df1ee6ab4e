/*
 * Leads a game of hangman from word to word. A typed letter goes to `guess`, where `match_` judges
 * it, and the verdict chooses the sounds, the movements and whether the word is over. `endWord`
 * then either runs a changeover, which ends in `RandomWord`, or brings up the result after the
 * last word. `bind` has to be called before `onStart`, since everything from there on reads
 * `parts_`.
 */
#include "puzzle/hangman/manager.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "puzzle/hangman/art.h"
#include "ui/effects.h"
#include "ui/sound.h"

#include <fmt/core.h>

namespace thistlecap::hangman {
namespace {

constexpr float volume = 0.5f;
constexpr float turnShowsAfter = 0.35f;
// Longer than `turnShowsAfter`, so after a miss the keys take the colour of the player on turn
// before they work again.
constexpr float lockTime = 0.85f;

/// What one player hears of a score of at least `least`.
struct Rating {
    int least;
    const char* title;
    Color color;
    const char* sound;
};
// Must run from the highest score to the lowest and end with 0: the search takes the first entry
// that fits, and its result is used without a check. A score of 7 passes over 10 and 8 and gets
// "Good!".
constexpr std::array<Rating, 5> ratings{{{10, "Flawless!", rgb(0x99FF00), "common/fanfare"},
                                         {8, "Very nice!", rgb(0x00FFB9), "common/win"},
                                         {5, "Good!", rgb(0xFFEB04), "common/applause"},
                                         {3, "So-so", rgb(0xFF6900), "common/draw"},
                                         {0, "Bad luck", rgb(0xFF0000), "common/lose"}}};

ui::Outcome soloOutcome(int score) {
    const Rating& rating =
        *std::ranges::find_if(ratings, [score](const Rating& each) { return score >= each.least; });
    const Tint tint{rating.color, mix(rating.color, ui::ink, 0.3f)};
    return {.title = rating.title,
            .tint = tint,
            .celebrate = score >= 5,
            .sound = rating.sound,
            .detail = fmt::format("{} of {} words solved", score, wordsInGame),
            .rows = {{tint, fmt::format("10/{}", score), static_cast<float>(score) / wordsInGame}}};
}

} // namespace

void S_GameManager::bind(Parts parts) {
    parts_.emplace(std::move(parts));
    parts_->keyboard.typed.add(*this, [this](char letter) { guess(letter); });
}

void S_GameManager::onStart() {
    cues_.volume = volume;
    cue("common/go");
    RandomWord();
    showTurn();
}

// There is one source for cues, so each cue replaces the clip of the one before. The other sounds
// go through `ui::playEffect`.
void S_GameManager::cue(const Clip& clip) {
    cues_.clip = clip;
    cues_.play();
}

void S_GameManager::RandomWord() {
    const Word& word = rng().pick(ListOfWords_);
    match_.begin(word.text);
    parts_->textTip.text = inCapitals(categories[word.tip]);
    // Brings back the single keys that were used up, and the next line the whole keyboard, which
    // `endWord` hid.
    parts_->keyboard.showAllKeys();
    parts_->keyboard.object().show();
}

void S_GameManager::guess(char letter) {
    using enum Match::Verdict;
    cue("common/click");
    // Read before the letter is judged, so that the point and the burst go to whoever guessed,
    // even if the verdict moves the turn on.
    const int player = match_.playerToMove();
    switch (const Match::Verdict verdict = match_.CheckLetterInWord(letter)) {
    case Refused:
        return;
    case AlreadyShown:
        ui::playEffect("common/denied", volume);
        tween::shakeRotation(parts_->textWord, {0, 0, 2}, 0.5f);
        return;
    case Hit:
        ui::playEffect("common/correct", volume);
        tween::punchScale(parts_->textWord, Vec3(0.06f), 0.25f, 5);
        return;
    case Solved:
        ui::playEffect("common/point", volume);
        cue("common/star");
        parts_->chips[player - 1]->set(match_.scores()[player - 1]);
        ui::burst(stagePosition(parts_->chips[player - 1]->object()), ui::playerTint(player).top, 160);
        endWord(MoveTextRight());
        break;
    case Miss:
    case RepeatedMiss:
        answerMiss(verdict == RepeatedMiss);
        break;
    case Lost:
        // The miss that loses the word is answered like any other, so the puppet swings and the
        // keys are locked before the word ends.
        answerMiss(false);
        ui::playEffect("common/fall", volume);
        cue("common/groan");
        endWord(nextime());
        break;
    }
    // Only a solved word, a miss or a lost word gets this far. The other verdicts have returned,
    // and the turn on display stays as it is.
    after(turnShowsAfter, [this] { showTurn(); });
}

void S_GameManager::answerMiss(bool repeated) {
    ui::playEffect("common/wrong", volume);
    // A letter that was already missed gets a second sound in place of the puppet's swing.
    if (repeated)
        ui::playEffect("common/denied", volume);
    else
        tween::punchRotation(parts_->hangman, {0, 0, 4}, 0.5f, 8);
    S_KeyClicked& keyboard = parts_->keyboard;
    tween::shakePosition(keyboard.object(), {12, 0, 0}, 0.5f, 16);
    keyboard.setLocked(true);
    after(lockTime, [&keyboard] { keyboard.setLocked(false); });
}

// `changeover` is handed to `run` only while words are left. After the last word it is dropped,
// the keyboard stays hidden, and the result follows a second later.
void S_GameManager::endWord(Routine changeover) {
    parts_->keyboard.object().hide();
    parts_->wordsLeft.text = std::to_string(match_.wordsLeft());
    if (match_.wordsLeft() == 0) {
        parts_->wordMarker.hide();
        after(1, [this] { sonsahne(); });
        return;
    }
    // When the first word is over the difference is 1, which is the second place in the row, as
    // places count from 0.
    tween::moveLocal(parts_->wordMarker, {progressX(wordsInGame - match_.wordsLeft()), 0, 0}, 1);
    run(std::move(changeover));
}

Routine S_GameManager::MoveTextRight() {
    constexpr float moveTime = 0.8f;
    constexpr float outOfSight = 1200;
    Object& word = parts_->textWord;
    // It leaves slowly at first, so that everyone can read it.
    co_await tween::moveLocal(word, {outOfSight, 0, 0}, moveTime).ease(Ease::InExpo).done();
    // The word changes while it is out of sight on the right. It is then set down on the left, so
    // that the new one slides in from there.
    RandomWord();
    tween::moveLocal(word.at(-outOfSight, 0), Vec3(0), moveTime).ease(Ease::OutExpo);
}

Routine S_GameManager::nextime() {
    // Leaves the lost word on view, with its missing letters in red, before `RandomWord` replaces
    // it. The keyboard is hidden meanwhile.
    co_await seconds(3);
    RandomWord();
}

void S_GameManager::showTurn() {
    parts_->keyboard.setTint(ui::playerTint(match_.playerToMove()));
    // After the tenth word it is no one's turn, and no chip keeps a ring behind the result.
    for (int player = 1; match_.players() > 1 && player <= match_.players(); ++player)
        if (match_.wordsLeft() == 0)
            parts_->chips[player - 1]->turn = ui::ScoreChip::Turn::None;
        else
            parts_->chips[player - 1]->setMyTurn(player == match_.playerToMove());
}

void S_GameManager::sonsahne() {
    // A single score means a solo game, which is rated by the number of solved words; with more
    // players the scores are compared.
    const std::vector<int> scores = match_.scores();
    parts_->gameoverpanel->show(
        scores.size() == 1 ? soloOutcome(scores.front())
                           : ui::Outcome::mostWins(scores, {"word", "words", "Words solved"}, "solved"));
}

} // namespace thistlecap::hangman
