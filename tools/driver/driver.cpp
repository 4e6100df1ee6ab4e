/*
 * Runs the application in steps of one frame and lets a caller look at it in between. `State` owns
 * the store, mixer, services and settings, and lends them to an application that `launch` can
 * replace while they live on. Time passes only through `frames`, which the loading and waiting
 * methods here call, and which also collects sounds and fires `afterFrame`. The questions about
 * the screen read the running scene directly and run no frames.
 */
#include "driver/driver.h"

#include "app/catalogue.h"
#include "driver/driver_state.h"
#include "driver/screen.h"
#include "engine/render/stage.h"
#include "engine/scene/scenes.h"

namespace thistlecap {
namespace {

/// Adds a scene to a list, in place of one of the same name.
void put(std::vector<SceneEntry>& entries, SceneEntry entry) {
    // A replaced entry keeps its place in the list. That matters because `start` loads the scene
    // at index 0.
    const auto same = std::ranges::find(entries, entry.name, &SceneEntry::name);
    if (same == entries.end())
        entries.push_back(std::move(entry));
    else
        *same = std::move(entry);
}

} // namespace

Driver::Driver(DriverOptions options) : state_(std::make_unique<State>(std::move(options))) {
    // Must be set before `launch`, which restarts the services and hands them to the application.
    state_->services.virtualClock = state_->options.waitsForWorkers;
    launch();
}

// Defined here because `State` is incomplete in the header, and the unique_ptr needs the whole
// type to delete it.
Driver::~Driver() = default;

// The old application goes first, since it holds pointers to the mixer and services that are reset
// next, and two never exist side by side. Fingers are forgotten, so a number that was down can go
// down again. Sounds collected so far stay until `forget`.
void Driver::launch() {
    State& state = *state_;
    state.application.reset();
    state.mixer.stopAll();
    state.services.restart();
    state.fingers = {};

    std::vector<SceneEntry> entries = allScenes();
    for (const SceneEntry& entry : state.options.scenes)
        put(entries, entry);
    const Host device{&state.store, &state.mixer, &state.services, &state.settings, state.options.seed};
    state.application.emplace(device, std::move(entries));
    stage().resize(state.options.width, state.options.height);
}

void Driver::start() {
    // An index of zero or more means that a scene has been loaded already, so this is a new run.
    if (hasQuit() || scenes().index() >= 0)
        launch();
    scenes().load(0);
    frames();
}

void Driver::load(std::string_view scene) {
    const std::string name(scene); // It may be the running application's own text.
    if (hasQuit())
        launch();
    // Checked after the possible relaunch, which rebuilds the list of scenes. An unknown name
    // leaves the running scene as it is.
    if (!scenes().knows(name))
        throw DriverError(fmt::format("there is no scene named \"{}\"", name));
    scenes().load(name);
    frames();
}

// The scene goes into two lists: the options, from which `launch` rebuilds if the game has quit,
// and the running application's entries. Each call replaces the scene built by the one before.
void Driver::load(std::function<void(Scene&)> build) {
    constexpr const char* name = "Test";
    put(state_->options.scenes, {name, build});
    std::vector<SceneEntry> entries = scenes().entries();
    put(entries, {name, std::move(build)});
    scenes().setEntries(std::move(entries));
    load(name);
}

int Driver::framesIn(float seconds) {
    return std::max(static_cast<int>(std::lround(seconds * 60.0)), seconds > 0 ? 1 : 0);
}

void Driver::frames(int count) {
    for (; count > 0 && !hasQuit(); --count) {
        state_->application->frame();
        state_->services.clock += 1.0 / 60;
        for (StartedSound& sound : state_->mixer.takeStarted())
            state_->sounds.push_back({std::move(sound.clip), sound.volume, sound.time});
        // Comes last, so handlers find the clock moved on and this frame's sounds in the list.
        afterFrame();
    }
}

void Driver::wait(float seconds) {
    frames(framesIn(seconds));
}

// The condition is tested before the first frame, so one that holds already costs no time. A
// timeout of 10 s allows 600 frames and 601 tests, and a timeout of 0 tests once. After a quit the
// condition still gets a last look.
bool Driver::waitUntil(const std::function<bool()>& condition, float timeout) {
    for (int left = framesIn(timeout); !condition(); --left) {
        if (left == 0 || hasQuit())
            return false;
        frames();
    }
    return true;
}

bool Driver::waitForScene(std::string_view scene, float timeout) {
    return waitUntil([&] { return sceneName() == scene; }, timeout);
}

bool Driver::waitForText(std::string_view caption, float timeout) {
    return waitUntil([&] { return shows(caption); }, timeout);
}

void Driver::setUtcSeconds(std::int64_t seconds) {
    state_->services.clock = static_cast<double>(seconds);
}

const std::string& Driver::sceneName() const {
    return scenes().name();
}

bool Driver::hasQuit() const {
    return state_->services.quitRequested;
}

bool Driver::shows(std::string_view caption) const {
    // The whole caption must match, not a part of it. The wanted text is put on one line first, so
    // line breaks in it don't matter.
    return std::ranges::count(captions(), screen::onOneLine(std::string(caption))) > 0;
}

std::vector<std::string> Driver::captions() const {
    return screen::captions();
}

bool Driver::sees(std::string_view nameOrCaption) const {
    return screen::find(nameOrCaption) != nullptr;
}

bool Driver::canPress(std::string_view nameOrCaption) const {
    const Object* found = screen::find(nameOrCaption);
    return found && screen::answersTap(*found);
}

Object& Driver::object(std::string_view name) const {
    if (Object* found = scene().find(name))
        return *found;
    throw DriverError(fmt::format("scene \"{}\" shows no object named \"{}\"", sceneName(), name));
}

// Runs that never draw need no graphics context. The context has to exist before the renderer is
// made, and both outlive a relaunch.
Renderer& Driver::renderer() {
    if (!state_->renderer) {
        state_->context.emplace();
        state_->renderer.emplace(Renderer::Target::Offscreen);
    }
    return *state_->renderer;
}

void Driver::draw() {
    renderer().draw();
}

void Driver::shot(const std::string& file) {
    draw();
    if (!renderer().savePng(file))
        throw DriverError("cannot write " + file);
}

// Hands out the live list, which grows with the frames and is emptied by `forget`. Copy it to
// compare two moments.
const std::vector<Driver::Sound>& Driver::sounds() const {
    return state_->sounds;
}

int Driver::timesPlayed(std::string_view clip) const {
    return static_cast<int>(std::ranges::count(sounds(), clip, &Sound::clip));
}

const std::vector<std::string>& Driver::serviceCalls() const {
    return state_->services.calls;
}

std::vector<std::string> Driver::errors() const {
    return state_->errors.lines();
}

void Driver::forget() {
    state_->sounds.clear();
    state_->services.calls.clear();
    state_->errors.clear();
}

void Driver::offerAds() {
    state_->services.offersAds = true;
}

} // namespace thistlecap
