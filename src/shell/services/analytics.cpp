/*
 * Reports scenes to analytics and registers for push messages. The scene's name comes from a label
 * component, which is looked up through its object's name; without that label, a level's start and
 * end go unreported.
 */
#include "shell/services/analytics.h"

#include "engine/core/log.h"
#include "engine/platform/services.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"

namespace thistlecap::shell {

sahnaismiScript* sahnaismiScript::find() {
    const Object* carrier = scene().find(objectName);
    return carrier ? carrier->get<sahnaismiScript>() : nullptr;
}

void sahnaismiScript::sendEvent() const {
    // Keeps seven significant digits: 12.3456789 seconds in a scene labelled Chess gives "Chess
    // Time : 12.34568".
    const std::string stay = fmt::format("{} Time : {:.7g}", Asilsahneismi, gameTime().sinceLoad);
    services().analytics().send(Analytics::levelStart,
                                {{Analytics::levelName, Asilsahneismi}, {Analytics::endDate, stay}});
}

void AddAnalytics::onStart() {
    Analytics& analytics = services().analytics();
    analytics.checkDependencies([&analytics] { analytics.setCollecting(true); });
}

void AddInAppMessage::onStart() {
    // The token identifies the device, so it is neither logged nor kept.
    services().messaging().tokenReceived.add(
        *this, [](const std::string&) { log::debug("registered for push messages"); });
}

void LevelAnalytics::onStart() {
    constexpr float delay = 0.75f;
    after(delay, [this] {
        sahneismibulucu_ = sahnaismiScript::find();
        report(Analytics::levelStart);
    });
}

void LevelAnalytics::onDestroy() {
    report(Analytics::levelEnd);
}

void LevelAnalytics::report(std::string_view event) const {
    // There is no label if the scene has none or ends before the 0.75 second delay is over, so an
    // end is not reported without its start.
    if (sahneismibulucu_)
        services().analytics().send(event, {{Analytics::levelName, sahneismibulucu_->Asilsahneismi}});
}

} // namespace thistlecap::shell
