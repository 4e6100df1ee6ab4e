#pragma once

#include "engine/animation/animator.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/widgets/scroll_view.h"
#include "shell/menu/game_tile.h"

namespace thistlecap::shell {

/// Scroll panel: highlights and names the list's tile under the centre marker, with one click for each.
class scrolpanel : public Component {
public:
    scrolpanel(std::vector<Ref<GameTile>> tiles, Object& marker, Label& name)
        : logo_(std::move(tiles)), ortapnale_(marker), gamename_(name) {}

private:
    void onStart() override;
    void onFrame() override;
    void restAll();

    std::vector<Ref<GameTile>> logo_;
    Object& ortapnale_;
    Vec2 ortakonum_{0};
    Label& gamename_;
    ArrivalClick click_{"common/spin-tick"};
};

/// Fills a glow by how far the list is pulled past its start.
class scrollpostion : public Component {
public:
    scrollpostion(ScrollView& list, Sprite& glow) : GameScroll_(list), AltEfekt_(glow) {}

private:
    void onFrame() override { AltEfekt_.fillAmount = std::max(-2 * GameScroll_.value(), 0.f); }

    ScrollView& GameScroll_;
    Sprite& AltEfekt_;
};

/// Every few seconds, sets one more of its icons shining.
class PanelGameiconShine : public Component {
public:
    explicit PanelGameiconShine(std::vector<Ref<Animator>> icons) : ShineUiEfektObje_(std::move(icons)) {}

private:
    void onStart() override { run(spreadShine()); }
    Routine spreadShine();

    std::vector<Ref<Animator>> ShineUiEfektObje_;
};

} // namespace thistlecap::shell
