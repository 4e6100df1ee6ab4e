#pragma once

#include "engine/audio/audio_source.h"
#include "puzzle/hangman/keyboard.h"
#include "puzzle/hangman/rules.h"
#include "puzzle/hangman/words.h"
#include "ui/readouts.h"
#include "ui/result_panel.h"

namespace thistlecap::hangman {

/// Runs a game: draws the words, answers the guesses, and shows the turn and the result.
class S_GameManager : public Component {
public:
    struct Parts {
        S_KeyClicked& keyboard;
        Object& textWord; ///< The row of tiles, which slides away once it is solved.
        Object& hangman;
        Label& textTip;
        Label& wordsLeft;
        Object& wordMarker;
        std::vector<Ref<ui::ScoreChip>> chips;
        Ref<ui::ResultPanel> gameoverpanel;
    };

    S_GameManager(int players, int category)
        : match_(players), ListOfWords_(wordsOf(category)), cues_(object().add<AudioSource>()) {}

    const Match& match() const { return match_; }
    void bind(Parts parts);

private:
    void onStart() override;
    void RandomWord();
    void guess(char letter);
    void answerMiss(bool repeated);
    void endWord(Routine changeover);
    Routine MoveTextRight();
    Routine nextime();
    void showTurn();
    void sonsahne();
    /// Plays one of the sounds that replace each other, and that ignore the effects switch.
    void cue(const Clip& clip);

    Match match_;
    std::vector<Word> ListOfWords_;
    AudioSource& cues_;
    std::optional<Parts> parts_;
};

} // namespace thistlecap::hangman
