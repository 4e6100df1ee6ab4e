#pragma once

#include "shell/fader.h"

namespace thistlecap::shell {

/// The stored count of games started "with ad" since the rate-us prompt last showed.
inline constexpr const char* gamesStartedKey = "rateusCount";

/// The three ways from one scene to another. When it starts it sets the time scale to 1, and asks for an ad.
class game_canvas : public Component {
public:
    game_canvas() : fade(addFader(scene())) {}

    LevelChanger& fade;

    /// The plain change: at the end of this frame.
    void redirect(const std::string& sceneName);
    /// The change behind a loading bar, if the scene has one.
    void redirectLoading(const std::string& sceneName);
    /// The change with ad: also reports to analytics, and counts towards the rate-us prompt.
    void redirectreklamli(const std::string& sceneName);

    /// True once a change has begun here.
    bool changing() const;

private:
    void onCreate() override;
    void onStart() override;

    bool reported_ = false;
};

/// Gives a scene its `game_canvas`; with a label, also the object that names it to analytics.
game_canvas& addSceneCanvas(Scene& scene, std::string analyticsLabel = {});

} // namespace thistlecap::shell
