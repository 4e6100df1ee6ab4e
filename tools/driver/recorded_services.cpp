/*
 * Stands in for the platform's services and writes requests as lines of text into `calls`. The ads
 * and analytics objects add to their owner's list rather than keep their own, so the order of
 * calls across services is kept too. A restart renews the ads and messaging, but leaves the
 * analytics, the clipboard and the list as they were.
 */
#include "driver/recorded_services.h"

#include "engine/core/log.h"
#include "engine/platform/assets.h"

namespace thistlecap {
namespace {

class RecordedAds : public Ads {
public:
    explicit RecordedAds(RecordedServices& owner) : owner_(owner) {}

    void initialise() override {
        Ads::initialise();
        owner_.calls.emplace_back("ads.initialise");
    }
    void loadInterstitial() override {
        requested_ = true;
        owner_.calls.emplace_back("ads.load");
    }
    // True only between a load and the next show, and only while offersAds is set. The flag is
    // read at each call, so changing it takes effect even after the load.
    bool isInterstitialReady() const override { return requested_ && owner_.offersAds; }
    void showInterstitial() override {
        requested_ = false;
        owner_.calls.emplace_back("ads.show");
    }
    void setMuted(bool muted) override { owner_.calls.emplace_back(muted ? "ads.mute" : "ads.unmute"); }
    void setVolume(float volume) override { owner_.calls.push_back(fmt::format("ads.volume {}", volume)); }

private:
    // Refers back to the object that owns this one, which must therefore stay at one address.
    RecordedServices& owner_;
    bool requested_ = false;
};

class RecordedAnalytics : public Analytics {
public:
    explicit RecordedAnalytics(RecordedServices& owner) : owner_(owner) {}

    void checkDependencies(const std::function<void()>& done) override {
        owner_.calls.emplace_back("analytics.check");
        // Runs before checkDependencies returns, so the caller must be ready for it by then.
        done();
    }
    void setCollecting(bool collecting) override {
        owner_.calls.emplace_back(collecting ? "analytics.on" : "analytics.off");
    }
    void send(std::string_view event, const std::vector<Parameter>& parameters) override {
        // An event "start" with a parameter level of 3 is listed as "analytics.start level=3".
        std::string call = fmt::format("analytics.{}", event);
        for (const Parameter& parameter : parameters)
            call += fmt::format(" {}={}", parameter.name, parameter.value);
        owner_.calls.push_back(std::move(call));
    }

private:
    RecordedServices& owner_;
};

} // namespace

RecordedServices::RecordedServices() : analytics_(std::make_unique<RecordedAnalytics>(*this)) {
    restart();
}

void RecordedServices::restart() {
    quitRequested = false;
    // Lets the first picture set after a restart be listed, even if it is the same as before.
    cursor_.clear();
    ads_ = std::make_unique<RecordedAds>(*this);
    messaging_ = {};
}

void RecordedServices::openLink(const std::string& address) {
    calls.push_back("open " + address);
}

void RecordedServices::setClipboard(const std::string& text) {
    clipboard_ = text;
    calls.push_back("clipboard " + text);
}

void RecordedServices::quit() {
    quitRequested = true;
    calls.emplace_back("quit");
}

void RecordedServices::setFrameRate(int framesPerSecond) {
    calls.push_back(fmt::format("frameRate {}", framesPerSecond));
}

// Some scenes set the cursor every frame, so only changes are listed.
void RecordedServices::setCursor(const std::string& picture, Vec2) {
    if (std::exchange(cursor_, picture) == picture)
        return;
    // A missing picture is logged as an error, and the call is listed all the same.
    if (!assetExists(picture + ".svg"))
        log::error("missing asset {}.svg", picture);
    calls.push_back("cursor " + picture);
}

void RecordedServices::resetCursor() {
    // Resetting twice in a row adds only one line, as the first reset empties the name.
    if (!std::exchange(cursor_, {}).empty())
        calls.emplace_back("cursor default");
}

} // namespace thistlecap
