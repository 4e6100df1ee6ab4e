/*
 * Builds the reel's screen: a hidden panel with the track, strip, marker, legend and confetti, and
 * the component that spins them. The opener's click starts the spin, the strip's movement also
 * drives the lamps, and the signal for a picked game shows the confetti.
 */
#include "engine/render/stage.h"
#include "shell/menu/main_menu.h"
#include "shell/pickers/reel.h"
#include "ui/effects.h"
#include "ui/paint.h"
#include "ui/screen.h"

namespace thistlecap::shell {
namespace {

constexpr float stripY = 70;
constexpr float trackHeight = 540;

/// The dark track between two rails of lamps, which travel with the strip.
void paintTrack(Painter& painter, float travelled) {
    constexpr float lampPitch = 96;
    constexpr float lampPace = 0.2f;
    const float width = stage().size.x + 2 * lampPitch;
    painter.box({.size = {width, trackHeight}}, 0, rgb(0x181236));
    for (const float y : {-trackHeight / 2, trackHeight / 2}) {
        ui::paintSlab(painter, {{0, y}, {width, 36}}, 0, ui::thistle, 8);
        // The offset repeats every 480 units of travel, when the lamps have moved one pitch. The
        // strip goes left, so fmod gives 0 down to -96, and the spare width keeps both ends of the
        // row off the stage.
        for (float x = std::fmod(travelled * lampPace, lampPitch) - width / 2; x < width / 2; x += lampPitch)
            painter.circle({x, y}, 9, ui::cream.top);
    }
}

Sprite& addLegendPicture(Object& legend, int kind, Picture art) {
    constexpr int perRow = casekode::kindCount / 2;
    constexpr float pitch = 76;
    const Vec2 place{ui::spread(kind % perRow, perRow, pitch), -ui::spread(kind / perRow, 2, pitch)};
    // Stays faint until simulateCases draws this kind and sets the colour to full white.
    return ui::picture(legend, art, place, 66, white.withAlpha(0.25f));
}

} // namespace

void addReel(const MainMenu& menu, Button& opener) {
    Object& holder = menu.screen.child("reel");
    Object& panel = holder.child("reel panel").hide();
    Object& confetti = ui::confetti(panel).object().hide();
    ui::label(panel, "Lucky reel", {0, 466}, {.size = 96, .color = ui::cream.top, .shadow = ui::ink});
    Object& track = panel.child("track").at(0, stripY);
    Object& strip = track.child("strip");
    track.add<Drawing>([&strip](Painter& painter) { paintTrack(painter, strip.localPosition.x); });
    Object& marker = ui::picture(track, "shell/pointer", {0, trackHeight / 2 - 6}, 92).object();

    casekode::Parts parts{panel, menu.home, strip, marker, ui::label(panel, {}, {0, -284}, ui::headingText),
                          opener};
    Object& legend = panel.child("legend").at(0, -430);
    for (int kind = 0; kind < casekode::kindCount; ++kind) {
        // A build with fewer games repeats them.
        const Game& game = menu.games[kind % menu.games.size()];
        // Copies the game, because the reel builds its tiles when the button is pressed, after
        // addReel has returned. The tag is the scene name that stand reads and gamego loads.
        const auto build = [game](Object& tile) { tile.tagged(game.entryScene()).add<GameTile>(game); };
        parts.pref.push_back({game.name + ",", build});
        parts.games.emplace_back(addLegendPicture(legend, kind, game.tile));
        parts.ws.cases.emplace_back(game.tile);
    }

    auto& reel = holder.add<casekode>(std::move(parts));
    strip.add<sprintscrool>(reel);
    opener.clicked.add([&reel] { reel.caseBtn(); });
    // The confetti was made before the panel's other children, so without this they would cover
    // it.
    confetti.bringToFront();
    reel.stopped.add([&confetti] { confetti.show(); });
}

} // namespace thistlecap::shell
