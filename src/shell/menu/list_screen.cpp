/*
 * Builds the main menu's scrolling list of games and the strip of shortcuts below it. Both work on
 * one `ScrollView`, whose offset is the page times `tilePitch`: the strip scrolls it on touch and
 * reads the offset back in each late frame to place its marks. Tapping a tile stores its page in
 * the shared `ListMemory` before the game is loaded, and the next `addGameList` starts from there.
 */
#include "engine/core/shared.h"
#include "shell/menu/game_list.h"
#include "shell/menu/main_menu.h"
#include "ui/paint.h"
#include "ui/screen.h"
#include "ui/sound.h"

namespace thistlecap::shell {
namespace {

// Tiles are 370 wide, so at full scale 30 is left between neighbours.
constexpr float tilePitch = 400;
constexpr float listY = 92;
constexpr Vec2 listWindow{4000, 660}; // Wider than any screen.

/// The page at which the list was left, so that a player comes back to the game that they played.
struct ListMemory {
    int page = 2; // At first, one with tiles on both sides.
};

/// A small picture of every game in a row: touching or sliding along it takes the list there.
class Shortcuts : public Component {
public:
    static constexpr float pitch = 52;

    Shortcuts(ScrollView& list, const std::vector<Game>& games) : list_(list) {
        const int count = static_cast<int>(games.size());
        // Room for the marks, for the push on both sides and a margin of 20: five games give 260 +
        // 36 + 20 = 316.
        const Vec2 size{pitch * static_cast<float>(count) + 2 * push + 20, 66};
        object().add<TouchArea>(size + Vec2(0, 44));
        object().add<Drawing>([size](Painter& painter) { ui::paintWell(painter, {.size = size}, 22); });
        for (const Game& game : games)
            marks_.push_back(&object().child(game.name + " shortcut").add<Sprite>(game.tile, Vec2(44)));
        cursor_ = ui::drawing(object(), "cursor", [](Painter& painter) {
                      painter.boxOutline({.size = Vec2(48)}, 8, 4, ui::yellow.top);
                  }).object();
    }

private:
    static constexpr float growth = 0.6f; // Of the current mark.
    static constexpr float push = 18;     // How far the others make way for it.

    int count() const { return static_cast<int>(marks_.size()); }

    void onPointerDown(const Pointer& pointer) override { onPointerDrag(pointer); }
    void onPointerDrag(const Pointer& pointer) override {
        const float x = pointer.localTo(object()).x;
        int nearest = 0;
        // Passes a mark once x is beyond the midpoint to the next, so a touch past either end
        // takes the first or last game. The midpoints move with the marks.
        while (nearest + 1 < count() && x > (markX(nearest) + markX(nearest + 1)) / 2)
            ++nearest;
        list_.scrollTo(static_cast<float>(nearest) * tilePitch);
    }

    // The mark's distance from the list's place in pages, held to one either way. At offset 1000,
    // which is page 2.5, mark 2 gives -0.5, mark 3 gives 0.5 and mark 4 gives 1.
    float fromCurrent(int mark) const {
        return std::clamp(static_cast<float>(mark) - list_.offset() / tilePitch, -1.f, 1.f);
    }
    float markX(int mark) const { return ui::spread(mark, count(), pitch) + push * fromCurrent(mark); }

    void onLateFrame() override {
        // A mark at the list's place is drawn at 1.6, one that is half a page off at 1.3, and
        // those a page or more away at 1.
        for (int mark = 0; mark < count(); ++mark)
            marks_[mark]->object().at(markX(mark), 0).scaled(1 + growth * (1 - std::abs(fromCurrent(mark))));
        // Comes after the loop, so that the cursor copies the place and scale of this frame. It
        // needs at least one mark, which the early return in `addGameList` ensures.
        const Object& current = marks_[list_.page()]->object();
        cursor_->at(current.localPosition).scaled(current.localScale);
    }

    ScrollView& list_;
    std::vector<Sprite*> marks_;
    Ref<Object> cursor_;
};

/// A twinkle on a tile's corner, which waits to be enabled.
Animator& addShine(const GameTile& tile) {
    constexpr float period = 3;
    constexpr float twinkleShare = 0.3f;
    Object& spark =
        ui::picture(tile.card(), "shell/spark", GameTile::size / 2.f - 34.f, 130).object().scaled(0);
    auto& shine = spark.add<Animator>();
    const auto twinkle = [&spark](float t) {
        // The spark grows, shrinks and turns in the first 0.9 of the 3 seconds; from there
        // progress stays at 1, where the sine is practically 0 and hides it.
        const float progress = clamp01(t / twinkleShare);
        spark.scaled(std::sin(pi * progress)).turned(90 * progress);
    };
    shine.addState("shine", period, twinkle).looping();
    shine.setEnabled(false);
    return shine;
}

GameTile& addTile(Object& row, const Game& game, int index, game_canvas& canvas) {
    Object& tile = row.child(game.name).at(static_cast<float>(index) * tilePitch, 0);
    // The button sits on the tile's own object, because `GameTile` looks there for a held
    // `Control`. The handler keeps a reference to the canvas, which must outlive the tile.
    tile.add<Button>(GameTile::size, [&canvas, index, entry = game.entryScene()] {
        ui::playEffect("common/select", 0.7f);
        shared<ListMemory>().page = index;
        canvas.redirectreklamli(entry);
    });
    return tile.add<GameTile>(game);
}

} // namespace

void addGameList(const MainMenu& menu) {
    const int count = static_cast<int>(menu.games.size());
    if (count == 0)
        return;
    Object& list = menu.home.child("game list").at(0, listY);
    // The list scrolls from the first tile's centre to the last's: five games give a range of
    // 1600, and a single one gives 0.
    auto& view = list.add<ScrollView>(listWindow, static_cast<float>(count - 1) * tilePitch);
    view.pitch = tilePitch;
    view.jumpTo(static_cast<float>(shared<ListMemory>().page) * tilePitch);

    std::vector<Ref<GameTile>> tiles;
    std::vector<Ref<Animator>> shines;
    for (int i = 0; i < count; ++i) {
        tiles.emplace_back(addTile(view.content(), menu.games[i], i, menu.canvas));
        shines.emplace_back(addShine(*tiles.back()));
    }
    Label& name = ui::label(menu.home, {}, {0, -226}, ui::headingText);
    list.add<scrolpanel>(tiles, list.child("marker"), name);
    list.add<PanelGameiconShine>(shines);

    Object& strip = ui::pinned(menu.home, {0.5f, 0.35f}, {0, -158}, "shortcuts");
    strip.add<Shortcuts>(view, menu.games);
    const Vec2 glowSize{Shortcuts::pitch * static_cast<float>(count), 16};
    list.add<scrollpostion>(
        view, strip.child("glow").at(0, 52).add<Sprite>("shell/glow-line", glowSize, ui::yellow.top));
}

} // namespace thistlecap::shell
