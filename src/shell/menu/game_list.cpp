/*
 * Highlights whichever tile lies above the marker, and starts the icons' shine one by one at
 * random.
 */
#include "shell/menu/game_list.h"

#include "engine/core/random.h"

namespace thistlecap::shell {
namespace {

constexpr float highlightedScale = 1.1f;
constexpr float restingScale = 0.9f;

} // namespace

void scrolpanel::onStart() {
    ortakonum_ = ortapnale_.position();
    restAll();
}

void scrolpanel::onFrame() {
    GameTile* tile = GameTile::above(ortakonum_.x);
    if (!tile) {
        restAll();
        return;
    }
    tile->highlight(highlightedScale);
    gamename_.text = tile->displayName();
    // On a change of tile this rests them all, the new one too, which is highlighted again in the
    // next frame.
    if (!click_.settleOn(*tile))
        restAll();
}

void scrolpanel::restAll() {
    for (const Ref<GameTile>& tile : logo_)
        tile->rest(restingScale);
    gamename_.text.clear();
}

Routine PanelGameiconShine::spreadShine() {
    constexpr float before = 3;
    constexpr float afterwards = 5;
    while (!ShineUiEfektObje_.empty()) {
        // Icons are enabled after 3, 11, 19 seconds and so on; a pick may repeat.
        co_await seconds(before);
        decorRng().pick(ShineUiEfektObje_)->setEnabled(true);
        co_await seconds(afterwards);
    }
}

} // namespace thistlecap::shell
