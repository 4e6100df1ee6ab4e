/*
 * Builds the loading screen and adds the music player, analytics and messaging. Two clocks run
 * without knowing of each other: loadingTime loads the main menu after 5.25 seconds, and
 * LoadStartScene fills the ring in about 3. The drawings read their moving values, the cutoff and
 * the hand's rotation, whenever they are painted.
 */
#include "shell/startup/loading.h"

#include "engine/scene/game_time.h"
#include "engine/scene/scenes.h"
#include "shell/branding.h"
#include "shell/game_frame.h"
#include "shell/music_player.h"
#include "shell/services/analytics.h"
#include "shell/utilities/effects.h"
#include "ui/effects.h"
#include "ui/paint.h"

namespace thistlecap::shell {

void loadingTime::onStart() {
    constexpr float waitTime = 5.25f;
    gameTime().scale = 1;
    after(waitTime, [] { scenes().load(mainMenuScene); });
}

// The loop ends only once a value of 1 or more has been stored, so the ring finishes full;
// addRing() clamps the excess.
Routine LoadStartScene::fill() {
    for (float value = 0; value < 1;) {
        value += gameTime().delta / static_cast<float>(timeToComplete);
        material.floats[cutoff] = value;
        co_await nextFrame();
    }
}

namespace {

constexpr float ringRadius = 236;

void addRing(Object& emblem) {
    const Material& material = emblem.add<LoadStartScene>().material;
    ui::drawing(emblem, "radial fill", [&material](Painter& painter) {
        const float filled = clamp01(material.floats.at(LoadStartScene::cutoff));
        ui::paintCoin(painter, {0, 0}, ringRadius + 34, ui::plum, 14);
        painter.ring({0, 0}, ringRadius, 36, ui::ink);
        // The end stays at 90 degrees while the start runs back from it: a quarter filled spans 0
        // to 90, and a full ring starts at -270.
        painter.arc({0, 0}, ringRadius, 26, 90 - 360 * filled, 90, ui::yellow.top);
    });
}

/// The four players' pieces, which circle the emblem.
void addPlayers(Object& emblem) {
    constexpr float orbit = ringRadius + 100;
    const Object& hand = emblem.child("hand").add<donusscript>().object();
    ui::drawing(emblem, "players", [&hand](Painter& painter) {
        for (int player = 1; player <= 4; ++player) {
            // The pieces stand 90 degrees apart and turn against the hand: with the hand at 30,
            // player 1 is at 60 and player 2 at 150.
            const float angle = 90.f * static_cast<float>(player) - angleOf(hand.right());
            ui::paintPuck(painter, direction(angle) * orbit, 38, ui::playerTint(player));
        }
    });
}

} // namespace

void buildLoading(Scene& scene) {
    scene.add("music player").add<music_redirect>();
    // Analytics and messaging are added here and not on the consent screen, because privacy goes
    // on to this scene only with the consent stored.
    scene.add("analytics").add<AddAnalytics>();
    scene.add("messaging").add<AddInAppMessage>();
    scene.add(sahnaismiScript::objectName).add<sahnaismiScript>(loadingScene);
    scene.add("level analytics").add<LevelAnalytics>();

    ui::backdrop(scene);
    Object& canvas = ui::canvas(scene);
    canvas.add<loadingTime>();
    Object& emblem = canvas.child("emblem").at(0, 130).add<ui::PopIn>().object();
    addRays(emblem, {0, 0}, 1300, ui::thistle.top.withAlpha(0.35f));
    addRing(emblem);
    addMascot(emblem, {0, 6}, 330);
    addPlayers(emblem);
    ui::label(canvas, "Thistlecap", {0, -330}, {.size = 150, .color = ui::cream.top, .shadow = ui::ink});
    ui::label(canvas, "Loading...", {0, -460}, {.size = 48, .color = ui::mist});
}

} // namespace thistlecap::shell
