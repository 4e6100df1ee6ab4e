#pragma once

#include "engine/core/signal.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace thistlecap {

/// Full-screen ads between games. This one never has an ad ready; a provider overrides it.
class Ads {
public:
    virtual ~Ads() = default;

    /// True once `initialise` has been called.
    virtual bool isInitialised() const { return initialised_; }
    /// Starts the provider.
    virtual void initialise() { initialised_ = true; }
    /// Asks for an ad to be fetched in the background.
    virtual void loadInterstitial() {}
    /// True if a fetched ad can be shown.
    virtual bool isInterstitialReady() const { return false; }
    /// Shows the fetched ad.
    virtual void showInterstitial() {}
    /// Silences every ad, or lets them be heard.
    virtual void setMuted(bool /*muted*/) {}
    /// Sets how loud ads are, from 0 to 1.
    virtual void setVolume(float /*volume*/) {}

private:
    bool initialised_ = false;
};

/// Usage events. This one sends nothing off the device; a provider overrides it.
class Analytics {
public:
    /// A named value that goes with an event.
    struct Parameter {
        std::string_view name;
        std::string value;
    };

    static constexpr std::string_view levelStart = "level_start"; ///< An event.
    static constexpr std::string_view levelEnd = "level_end";     ///< An event.
    static constexpr std::string_view levelName = "level_name";   ///< A parameter.
    static constexpr std::string_view endDate = "end_date";       ///< A parameter.

    virtual ~Analytics() = default;

    /// Checks what the provider needs, then calls `done` on the main thread, whatever it found.
    virtual void checkDependencies(const std::function<void()>& done) { done(); }
    /// Switches the collection of events on or off.
    virtual void setCollecting(bool /*collecting*/) {}
    /// Reports an event.
    virtual void send(std::string_view /*event*/, const std::vector<Parameter>& /*parameters*/) {}
};

/// Push messages. With no provider, no token ever arrives.
struct Messaging {
    /// Fires with the device's registration token, which must stay out of the log.
    Signal<const std::string&> tokenReceived;
};

} // namespace thistlecap
