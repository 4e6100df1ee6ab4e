#pragma once

#include "engine/render/drawable.h"
#include "engine/widgets/slider.h"
#include "shell/panels/pop_up.h"

namespace thistlecap::shell {

/// 1 once the player has chosen to rate the game.
inline constexpr const char* ratedKey = "rateusyesbuttonbasildi";
/// An older counter, which `ratecount` still honours.
inline constexpr const char* oldRateCountKey = "ratemy";

/// Asks for a rating after every tenth game, until the player has chosen to give one.
class ratebuttondcont : public Component {
public:
    PopUp ratepanel;

    /// Opens the prompt.
    void rateyesbutton();
    /// Opens the game's store page, and never asks again.
    void RateYes();
    /// Closes the prompt, and counts from 0 again.
    void ratenobutton();
    /// The same.
    void ratelaterbutton() { ratenobutton(); }
    /// Only closes the prompt.
    void rateclose() { run(popClose(ratepanel)); }
    /// Starts a mail to the maker.
    void Contactus();

private:
    void onStart() override;
    void onFrame() override;
};

/// Five stars that are lit from the left.
class RateSystemQel : public Component {
public:
    explicit RateSystemQel(std::vector<Ref<Drawable>> stars) : StarImage_(std::move(stars)) {}

    /// Lights this many stars, and dims the rest.
    void StarButton(int count);

private:
    std::vector<Ref<Drawable>> StarImage_;
};

/// Stars that follow a slider from 0 to 5. Four or five offer the rate button, fewer the contact button.
class RateSystemDragQel : public RateSystemQel {
public:
    RateSystemDragQel(std::vector<Ref<Drawable>> stars, Slider& slider, Object& rate, Object& contact)
        : RateSystemQel(std::move(stars)), mainSlider_(slider), ButtonRate_(rate), ButtonContact_(contact) {}

private:
    void onStart() override { run(sweep()); }
    void onFrame() override;
    Routine sweep();

    Slider& mainSlider_;
    Object& ButtonRate_;
    Object& ButtonContact_;
};

/// Pops its own object in as it starts, more slowly than the prompt does.
class PopRateUs : public Component {
public:
    explicit PopRateUs(Object& inner) : popRateAlt_(inner) {}

private:
    void onStart() override;

    Object& popRateAlt_;
};

/// Shows a panel a second after it starts, if the older counter is above 5.
class ratecount : public Component {
public:
    explicit ratecount(Object& panel) : ratepanel_(panel) {}

private:
    void onStart() override;

    Object& ratepanel_;
};

} // namespace thistlecap::shell
