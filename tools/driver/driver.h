#pragma once

#include "driver/target.h"
#include "engine/core/random.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_entry.h"
#include "engine/store/store.h"
#include "shell/game.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace thistlecap {

class Renderer;

/// How a driver's application is set up.
struct DriverOptions {
    std::uint64_t seed = 1;
    int width = 1280; ///< Of the screen, in pixels.
    int height = 720;
    std::string storeFile; ///< If empty, the store starts empty and stays in memory.
    std::vector<SceneEntry>
        scenes; ///< Scenes to know besides the catalogue's; one of the same name is replaced.
    bool waitsForWorkers = true; ///< Background jobs end in the next frame, so that runs repeat exactly.
    bool mixesSound = false;     ///< The mix can be heard, through mixer().takeSamples().
};

/// The real application with no display and no sound device, on a virtual clock, played by touches.
///
///     Driver game;
///     game.load("PongMenu");
///     game.press("2 players");
///     ASSERT_TRUE(game.waitForScene("PongDuel"));
///     game.drag({-800, 0}, {-800, 300});
///     ASSERT_TRUE(game.waitUntil([&] { return game.shows("Blue wins!"); }, 120));
///     EXPECT_TRUE(game.errors().empty());
///
/// While it exists, the engine's own calls work too: store().set(...), rng().script({6, 6}),
/// scene().find<Ball>(), shared<T>(). Times are real seconds, and points are in stage units.
class Driver {
public:
    /// A clip that was played.
    struct Sound {
        std::string clip;
        float volume;
        float time; ///< Game time since its scene was loaded.
    };

    explicit Driver(DriverOptions options = {});
    ~Driver();

    // Starting.

    /// Starts as the game does, in the first scene. If one has run, it is a new run on the same store.
    void start();
    /// Loads a scene and runs its first frame.
    void load(std::string_view scene);
    /// Loads a scene made on the spot, and runs its first frame.
    void load(std::function<void(Scene&)> build);
    /// Loads the entry scene of the game that has a route to `playScene`, and follows that route.
    void enter(std::string_view playScene);
    /// Loads a game's entry scene, and follows this one of its routes.
    void enter(const shell::Game& game, const shell::Game::Route& route);
    /// Follows a route from its entry scene, which is running.
    void follow(const shell::Game::Route& route);

    // Time.

    /// Runs frames, a sixtieth of a second each. None run once the game has quit.
    void frames(int count = 1);
    /// Fires after every frame, whatever ran it: the place for what must always hold.
    Signal<> afterFrame;
    /// Lets time pass.
    void wait(float seconds);
    /// Runs frames until `condition` holds; false if it still does not after `timeout`.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, float timeout = 10);
    /// Runs frames until this scene is the running one.
    [[nodiscard]] bool waitForScene(std::string_view scene, float timeout = 10);
    /// Runs frames until this caption shows.
    [[nodiscard]] bool waitForText(std::string_view caption, float timeout = 10);
    /// Sets the UTC clock, which goes on with the frames. It starts at 2025-01-01 12:00.
    void setUtcSeconds(std::int64_t seconds);

    // Touches and keys.

    /// One free finger down for a frame and up for a frame, and one more frame if that changes the scene.
    void tap(const Target& target);
    /// Waits until the button of this name or caption can be pressed, and taps it. Throws if it never can.
    void press(std::string_view nameOrCaption, float timeout = 10);
    /// One free finger down, along a straight line, and up.
    void drag(const Target& from, const Target& to, float seconds = 0.2f);
    /// Puts finger 0 to 9 down, in the next frame that runs.
    void down(int finger, const Target& target);
    /// Moves a finger that is down: in the next frame that runs, or over `seconds`, running frames.
    void move(int finger, const Target& target, float seconds = 0);
    /// Lifts a finger, in the next frame that runs.
    void up(int finger);
    /// Presses a key for a frame and releases it for a frame. The name is SDL's: "Escape", "Space", "A".
    void key(std::string_view name);
    /// Holds a key, from the next frame that runs.
    void keyDown(std::string_view name);
    /// Releases a key, in the next frame that runs.
    void keyUp(std::string_view name);
    /// Random taps, drags and holds by up to four fingers, half of them on things that can be pressed.
    void monkey(float seconds);

    // Looking.

    /// The running scene's name.
    const std::string& sceneName() const;
    /// True once the game has asked to quit.
    bool hasQuit() const;
    /// True if a label on the screen has just this text, colour tags aside.
    bool shows(std::string_view caption) const;
    /// The text of every label on the screen.
    std::vector<std::string> captions() const;
    /// True if an object of this name or caption is on the screen.
    bool sees(std::string_view nameOrCaption) const;
    /// True if a tap on this name or caption would reach something that reacts.
    bool canPress(std::string_view nameOrCaption) const;
    /// Where a target is on the stage.
    Vec2 stagePoint(const Target& target) const { return target.locate(); }
    /// The oldest visible object of this name. Throws if there is none.
    Object& object(std::string_view name) const;
    /// The oldest visible component of this type. Throws if there is none.
    template <class T>
    T& the() const {
        if (T* found = scene().find<T>())
            return *found;
        throw DriverError("no such component in scene \"" + sceneName() + "\"");
    }

    /// Draws the screen.
    void draw();
    /// Draws the screen and writes it as a PNG file.
    void shot(const std::string& file);
    /// The renderer, which is made on first use.
    Renderer& renderer();

    // What has happened since the start, or since `forget`.

    /// The clips that were played.
    const std::vector<Sound>& sounds() const;
    /// How often this clip, such as "soccer/kick", was played.
    int timesPlayed(std::string_view clip) const;
    /// The calls on the services, such as "ads.load" or "open https://example.org/privacy".
    const std::vector<std::string>& serviceCalls() const;
    /// The errors that were logged.
    std::vector<std::string> errors() const;
    /// Empties these three lists.
    void forget();

    /// Makes the ads provider have an ad ready whenever one was asked for.
    void offerAds();

private:
    struct State;
    static int framesIn(float seconds);
    void launch();
    void slide(int finger, Vec2 from, Vec2 to, int frameCount);
    void runRelease();

    std::unique_ptr<State> state_;
};

} // namespace thistlecap
