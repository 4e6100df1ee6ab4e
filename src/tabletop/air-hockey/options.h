#pragma once

#include "tabletop/air-hockey/match.h"
#include "ui/button.h"

namespace thistlecap::air_hockey {

/// A button that steps through the values of a stored option, and shows the present one.
class UiOptionButtonScript : public Component {
public:
    struct Option {
        std::string name;
        const char* key;
        std::vector<int> values;
        int usual;
        std::function<void(int)> apply; ///< May be empty.
    };

    /// Its object must have a button.
    explicit UiOptionButtonScript(Option option);

    /// Steps to the next value. One that is not on the list stays.
    void ProcessNumericOption();

private:
    void announce();

    Option option_;
    Button& button_;
    int optionValue_;
};

/// Adds the option buttons that apply to the match, side by side about the parent's origin.
void addOptionButtons(Object& parent, MainScript& match);

/// Adds the window in which a developer tries the presets. It is hidden.
Object& addDebugWindow(Object& canvas, MainScript& match);

} // namespace thistlecap::air_hockey
