#pragma once

#include "soccer/core/menus/tap_screen.h"
#include "soccer/core/scene_names.h"

#include <array>

namespace thistlecap::soccer {

/// All that sets one setup screen apart from the others.
struct SetupVariant {
    const char* matchScene = sceneNames::match;
    const char* backKeyScene = sceneNames::menu;
    const char* backButtonScene = sceneNames::menu;
    bool obeysSfx = false; ///< If false, its taps sound even while sound effects are off.
    std::array<const char*, 3> availableTimes{"3 min", "5 min", "8 min"};
    // A screen leaves out the pickers that its game would not heed.
    bool offersPitchAndFormations = true;
    bool offersLength = true;
    int secondTeam = 2; ///< The team that side 2 starts with; 2 is a blue one beside side 1's red, both free.
    const char* playersKey = nullptr; ///< Where a mode keeps its player count. One player chooses alone.
};

/// Table Soccer's setup screen.
inline constexpr SetupVariant configController{.obeysSfx = true};
/// The one that leads to the finger mode.
inline constexpr SetupVariant configController1{.matchScene = sceneNames::fingerMatch,
                                                .backKeyScene = sceneNames::fingerMenu};
/// The one of the Game1 set.
inline constexpr SetupVariant configControllerGame1{};

/// What one side plays with.
struct Lineup {
    int team = 0;
    int formation = 0;
};

/// The setup screen: it keeps the choices for the next match, and stores them when that starts.
class ConfigController : public TapScreen {
public:
    explicit ConfigController(const SetupVariant& variant = configController);

    /// Fires when the screen opens, and after each change of a choice.
    Signal<> changed;

    bool isTournamentMode() const { return isTournamentMode_; }
    /// The choices of side 1 or 2.
    const Lineup& lineup(int side) const { return lineups_.at(side - 1); }
    const char* timeCaption() const { return variant_.availableTimes.at(timeCounter_); }
    int selectedFieldIndex() const { return selectedFieldIndex_; }
    /// True while a chosen team or formation has yet to be bought.
    bool locked() const;

    // Each picker goes round its list, by a step of -1 or 1.
    void stepTeam(int side, int step);
    void stepFormation(int side, int step);
    void stepTime(int step);
    void stepField(int step);

    /// Stores the choices and, after a moment, starts. Refused while something is locked.
    void start();
    /// Goes back after a moment.
    void back();

    // For plain buttons, which neither pulse nor wait.

    /// Stores the choices and starts at once. Refused while something is locked.
    void ButtonStart();
    /// Chooses the previous match length.
    void durationtimealtcalt();
    /// Chooses the next match length.
    void durationtimeyukselt();

private:
    void onCreate() override;
    void playTap() override;
    void turn(int& counter, int step, int count);
    void storeChoices() const;
    const char* nextScene() const;

    SetupVariant variant_;
    bool isTournamentMode_;
    std::array<Lineup, 2> lineups_{{{.team = 0}, {.team = variant_.secondTeam}}};
    int timeCounter_ = 0;
    int selectedFieldIndex_ = 0;
};

} // namespace thistlecap::soccer
