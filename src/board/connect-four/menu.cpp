#include "board/connect-four/menu.h"

#include "engine/core/shared.h"
#include "engine/scene/scenes.h"

namespace thistlecap::connect_four {

void connecfourmenu::player_bt(bool oneplayer) {
    shared<Choice>().ai = oneplayer;
}

void connecfourmenu::play() {
    constexpr float loadDelay = 1;
    fader_.FadeToLevel({});
    // In real time, because the result may stop the clock meanwhile.
    run([]() -> Routine {
        co_await realSeconds(loadDelay);
        scenes().load(playScene);
    }());
}

} // namespace thistlecap::connect_four
