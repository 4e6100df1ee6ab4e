#pragma once

#include "engine/render/picture.h"
#include "popit/kit/kept.h"

namespace thistlecap::ZQ {

/// The kit's settings.
struct configEditor {
    struct MouseSettings {
        bool useMouseSettings = false;
        std::string normalCursor; ///< The name of a picture.
    };

    Picture logo;
    MouseSettings MouseSetting;
};

/// Carries the settings from scene to scene.
class config : public NewestWins<config> {
public:
    explicit config(configEditor settings) : gameConfigEditor(std::move(settings)) {}

    configEditor gameConfigEditor;
};

/// Gives its object's sprite the logo of the settings.
class LogoBt : public Component {
    void onStart() override;
};

/// Hides its object if that is meant for a build for a web portal.
class ShowObject : public Component {
public:
    enum class ShowTypes { Normal, FirstPortal, SecondPortal };

    explicit ShowObject(ShowTypes ShowType) : ShowType_(ShowType) {}

private:
    void onCreate() override { object().setShown(ShowType_ == ShowTypes::Normal); }

    ShowTypes ShowType_;
};

} // namespace thistlecap::ZQ
