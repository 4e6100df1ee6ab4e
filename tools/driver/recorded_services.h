#pragma once

#include "engine/platform/services.h"

#include <memory>
#include <string>
#include <vector>

namespace thistlecap {

/// Services that touch nothing outside the process, and keep a list of what they were asked.
class RecordedServices : public Services {
public:
    RecordedServices();

    std::vector<std::string> calls;
    double clock = 1'735'732'800; ///< UTC seconds: noon of 2025-01-01, until it is set.
    bool virtualClock = true;
    bool offersAds = false;
    bool quitRequested = false;

    void openLink(const std::string& address) override;
    std::string clipboard() const override { return clipboard_; }
    void setClipboard(const std::string& text) override;
    std::int64_t utcSeconds() const override { return static_cast<std::int64_t>(clock); }
    void quit() override;
    void setFrameRate(int framesPerSecond) override;
    void setCursor(const std::string& picture, Vec2 hotSpot) override;
    void resetCursor() override;
    Ads& ads() override { return *ads_; }
    Analytics& analytics() override { return *analytics_; }
    Messaging& messaging() override { return messaging_; }
    bool hasVirtualClock() const override { return virtualClock; }

    /// Forgets what a real process would lose when it ends.
    void restart();

private:
    std::string clipboard_;
    std::string cursor_;
    std::unique_ptr<Ads> ads_;
    std::unique_ptr<Analytics> analytics_;
    Messaging messaging_;
};

} // namespace thistlecap
