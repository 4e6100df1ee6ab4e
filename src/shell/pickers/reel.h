#pragma once

#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "shell/menu/game_tile.h"

namespace thistlecap::shell {

/// The legend's pictures of the kinds that have been drawn, by kind.
struct wscode {
    std::vector<Picture> cases;
};

/// Case code: the reel, a strip of random tiles that slows down and loads the one under its marker.
class casekode : public Component {
public:
    static constexpr int kindCount = 30;
    static constexpr int tileCount = 80;
    static constexpr float tilePitch = 350;
    static constexpr float highlightedScale = 1;
    static constexpr float restingScale = 0.8f;

    /// One kind of tile.
    struct Kind {
        std::string name; ///< The game's, and a comma.
        Template build;   ///< Adds a GameTile, and the tag that names its scene.
    };

    /// What it works with.
    struct Parts {
        Object& panel;             ///< All that shows during a spin.
        Object& scroolpanelnormal; ///< The game list, which a spin hides.
        Object& sp;                ///< The strip.
        Object& ortapnale;         ///< The centre marker.
        Label& gamenames;
        Button& spinbutton;
        std::vector<Kind> pref;
        std::vector<Ref<Sprite>> games; ///< The legend: a picture for each kind.
        wscode ws;
    };

    explicit casekode(Parts parts) : parts_(std::move(parts)) {}

    float scrolspeed = -9000; ///< Stage units a second.
    Signal<> stopped;         ///< It has picked a game.

    /// The kind for a draw from 0 to 3499; none for the draws that fall between the bands.
    static std::optional<int> kindFor(int draw);

    /// True once it has been spun.
    bool openCase() const { return openCase_; }
    /// Fills the reel and spins it, once.
    void caseBtn();

private:
    void onStart() override { ortakonum_ = parts_.ortapnale.position(); }
    void onFrame() override;
    void simulateCases();
    void follow(GameTile& tile);
    void creep();
    void stand();
    void restAll();
    Routine gamego();

    Parts parts_;
    std::vector<Ref<GameTile>> paneldekiler_;
    Ref<GameTile> thobj_; // The tile that was highlighted last.
    std::string gamename_;
    Vec2 ortakonum_{0};
    float velocity_ = 0; // The deceleration.
    ArrivalClick click_{"common/spin-tick"};
    bool openCase_ = false;
    bool sonsesplay_ = false;
    bool sonhareket_ = false;
};

/// Moves its object with a reel.
class sprintscrool : public Component {
public:
    explicit sprintscrool(casekode& reel) : cs_(reel) {}

private:
    void onFrame() override;

    casekode& cs_;
};

} // namespace thistlecap::shell
