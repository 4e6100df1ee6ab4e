/*
 * Lets players step through stored match settings on the start screen, and gives developers a
 * window for trying the presets. An option button reads its value from the store when it is made.
 * Each click moves to the next value and stores it, then goes through the same step as the
 * constructor, which redraws the caption and calls the option's callback if there is one. The
 * points reach the match through that callback, while the difficulty has none and goes only to the
 * store. The debug window hands its preset straight to the match and stores nothing.
 */
#include "tabletop/air-hockey/options.h"

#include "engine/render/debug_window.h"
#include "engine/store/store.h"
#include "engine/widgets/anchor.h"
#include "tabletop/air-hockey/keys.h"
#include "tabletop/common/points_to_win.h"
#include "ui/screen.h"

namespace thistlecap::air_hockey {
namespace {

/// The contents of the debug window.
class DebugOptions : public Component {
public:
    explicit DebugOptions(MainScript& match)
        : match_(match), window_(object().add<DebugWindow>("Debug Options", Vec2(200, 150),
                                                           [this](DebugControls& gui) { layOut(gui); })) {}

private:
    void layOut(DebugControls& gui) {
        if (gui.button({40, 30, 120, 50}, std::string("Gameplay : \n") + presets[gameplayPreset_].name))
            nextPreset();
        gui.toggle({22, 80, 200, 30}, "User smoothed moves", toggleUserSmoothedMove_);
        // The heights follow the rows: the slider ends at 120 + 30 = 150, and without it the
        // toggle is last, at 80 + 30 = 110.
        window_.size.y = toggleUserSmoothedMove_ ? 150 : 110;
        if (!toggleUserSmoothedMove_)
            return;
        gui.label({25, 100, 150, 30}, "Target speed :");
        gui.slider({15, 120, 150, 30}, userTargetSpeedValue_, 1, 100);
        gui.label({165, 115, 150, 30}, std::to_string(static_cast<int>(userTargetSpeedValue_)));
    }

    void nextPreset() {
        // Wraps after the last of the three presets: from 2, (2 + 1) % 3 gives 0.
        gameplayPreset_ = (gameplayPreset_ + 1) % presets.size();
        match_.SetGameplayPreset(presets[gameplayPreset_]);
        userTargetSpeedValue_ = presets[gameplayPreset_].targetSpeed;
    }

    MainScript& match_;
    DebugWindow& window_;
    std::size_t gameplayPreset_ = 0;
    float userTargetSpeedValue_ = presets.front().targetSpeed;
    bool toggleUserSmoothedMove_ = true;
};

} // namespace

UiOptionButtonScript::UiOptionButtonScript(Option option)
    : option_(std::move(option)), button_(*object().get<Button>()),
      optionValue_(store().getInt(option_.key, option_.usual)) {
    button_.clicked.add([this] { ProcessNumericOption(); });
    // Applies the stored value at once, so that the match has it before any click.
    announce();
}

void UiOptionButtonScript::ProcessNumericOption() {
    const std::vector<int>& values = option_.values;
    // With 3, 5, 7 and 9, a click at 5 gives 7 and one at 9 wraps to 3.
    if (auto found = std::find(values.begin(), values.end(), optionValue_); found != values.end())
        optionValue_ = ++found == values.end() ? values.front() : *found;
    store().set(option_.key, optionValue_);
    announce();
}

void UiOptionButtonScript::announce() {
    ui::faceOf(button_).setCaption(option_.name + " " + std::to_string(optionValue_));
    if (option_.apply)
        option_.apply(optionValue_);
}

void addOptionButtons(Object& parent, MainScript& match) {
    std::vector<UiOptionButtonScript::Option> options;
    if (!tabletop::chosenPointsToWin())
        options.push_back({"Points", scoreToWinKey, {3, 5, 7, 9}, 5, [&match](int goals) {
                               match.offerScoreToWin(goals);
                           }});
    // An empty mode also passes this test, because one player may still be picked on the start
    // screen.
    if (chosenMode() != GameMode::TwoPlayers)
        options.push_back({"Difficulty", difficultyKey, {1, 2, 3, 4, 5}, 2, {}});

    const int count = static_cast<int>(options.size());
    // The button comes first, since the script looks for it on its own object and then replaces
    // the plain name with name and value.
    for (int i = 0; i < count; ++i)
        ui::button(parent, options[i].name, {ui::spread(i, count, 400), 0}, {}, {.tint = ui::plum})
            .object()
            .add<UiOptionButtonScript>(options[i]);
}

Object& addDebugWindow(Object& canvas, MainScript& match) {
    constexpr float zoom = 3;
    Object& window = ui::pinned(canvas, Anchor::topLeft, {zoom, -zoom}, "Debug Options").scaled(zoom).hide();
    window.add<DebugOptions>(match);
    return window;
}

} // namespace thistlecap::air_hockey
