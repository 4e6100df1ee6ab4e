#pragma once

#include "soccer/core/menus/tap_screen.h"
#include "soccer/core/scene_names.h"

#include <array>
#include <optional>

namespace thistlecap::soccer {

enum class Competition { Match, Tournament, Penalties };

/// Who a match is against: the values of the key "GameMode".
enum class Rival { Cpu, People };

/// What one of a menu's four mode buttons chooses.
struct ModeChoice {
    std::optional<Rival> rival; ///< If empty, the choice of the player buttons stands.
    Competition competition;
    const char* scene;
};

/// What one of a menu's player buttons chooses.
struct PlayerChoice {
    Rival rival = Rival::People;
    const char* countKey = nullptr; ///< If given, the number of players is stored under it.
};

/// All that sets one soccer menu apart from the others.
struct MenuVariant {
    std::array<ModeChoice, 4> modes;                     ///< For "gameMode_1" to "gameMode_4".
    std::array<PlayerChoice, 4> players{{{Rival::Cpu}}}; ///< For one to four players.
};

/// Table Soccer's menu.
inline constexpr MenuVariant menuController{{{
    {std::nullopt, Competition::Match, sceneNames::setup},
    {std::nullopt, Competition::Match, sceneNames::setup},
    {std::nullopt, Competition::Tournament, sceneNames::setup},
    {std::nullopt, Competition::Penalties, sceneNames::shootOut},
}}};

/// The menu whose matches are played in the finger mode.
inline constexpr MenuVariant menuController1{{{
    {Rival::Cpu, Competition::Match, sceneNames::fingerSetup},
    {Rival::People, Competition::Match, sceneNames::fingerSetup},
    {Rival::Cpu, Competition::Tournament, sceneNames::setup},
    {Rival::Cpu, Competition::Penalties, sceneNames::penalties},
}}};

/// The menu of the Game1 set, which has no player buttons.
inline constexpr MenuVariant penaltiMenuGame1{{{
    {Rival::Cpu, Competition::Match, sceneNames::setup},
    {Rival::People, Competition::Match, sceneNames::setup},
    {Rival::Cpu, Competition::Tournament, sceneNames::setup},
    {Rival::Cpu, Competition::Penalties, sceneNames::shootOut},
}}};

/// The first screen of a soccer game: it stores what kind of match is wanted, and leads on.
class MenuController : public TapScreen {
public:
    /// How long taps are refused after the menu has opened, and after each tap.
    static constexpr float tapLock = 1;

    explicit MenuController(const MenuVariant& variant = menuController);

    /// Chooses how many play, 1 to 4. It works even while taps are refused.
    void playerSecme(int players);

    /// Makes a button choose mode 1 to 4.
    void bindMode(Button& button, int mode);
    /// Makes a button lead to a scene.
    void bindLink(Button& button, const char* sceneName);
    /// Makes a button end the application.
    void bindQuit(Button& button);
    /// Makes a button that acts by itself sound and pulse like the rest.
    void bindPassive(Button& button);

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void bindDelayed(Button& button, Action action);

    MenuVariant variant_;
    std::vector<Ref<Button>> buttons_;
};

} // namespace thistlecap::soccer
