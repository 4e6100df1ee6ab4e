#pragma once

#include "driver/driver.h"
#include "driver/error_log.h"
#include "driver/monkey.h"
#include "driver/recorded_services.h"
#include "engine/application.h"
#include "engine/audio/mixer.h"
#include "engine/platform/gl_context.h"
#include "engine/platform/settings.h"
#include "engine/render/renderer.h"

#include <array>
#include <optional>

namespace thistlecap {

/// The device that a driver stands in for. Kept out of driver.h, which every test includes.
struct Driver::State {
    explicit State(DriverOptions chosen)
        : options(std::move(chosen)), store(options.storeFile),
          mixer(options.mixesSound ? Mixer::Mode::Loopback : Mixer::Mode::Silent), monkey(~options.seed) {}

    /// Where a numbered finger is. Throws if there is no such finger, or it is not as expected.
    std::optional<Vec2>& finger(int id, bool expectDown);

    DriverOptions options;
    ErrorLog errors;
    Store store;
    Settings settings = Settings::load();
    Mixer mixer;
    RecordedServices services;
    std::optional<GlContext> context;
    std::optional<Renderer> renderer;
    std::optional<Application> application;

    Monkey monkey;
    std::array<std::optional<Vec2>, 10> fingers; ///< Where each is, while it is down.
    std::vector<Sound> sounds;
};

} // namespace thistlecap
