#pragma once

#include "engine/audio/clip.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "shell/game.h"

namespace thistlecap::shell {

/// A game's card in the list or the reel, with a 2D collider and its picture on the child "game_logo".
/// Its object's scale changes at once; what is drawn glides after it.
class GameTile : public Component {
public:
    static constexpr Vec2 size{370, 450};

    explicit GameTile(const Game& game);

    /// The first tile straight above a point of the x axis, or null.
    static GameTile* above(float x);

    /// Its object's name, up to the first comma.
    std::string displayName() const;
    /// The parent of all that is drawn.
    Object& card() const { return card_; }

    /// Shows its picture in full colour.
    void highlight(float scale) { setLook(scale, white); }
    /// Greys its picture.
    void rest(float scale) { setLook(scale, grey); }
    /// Greys its picture, and lets the card show through.
    void blink(float scale) { setLook(scale, grey.withAlpha(grey.r)); }

private:
    static constexpr Color grey = rgb(0x7D7D7D);

    void onStart() override { drawnScale_ = object().localScale.x; }
    void onLateFrame() override;
    void setLook(float scale, Color logoColor);
    void paintCard(Painter& painter) const;

    Object& card_;
    Sprite& logo_;
    Label& players_;
    float drawnScale_ = 1;
    float light_ = 0; // From 0 at rest to 1 when highlighted.
};

/// Clicks once for each tile that arrives under a marker.
class ArrivalClick {
public:
    explicit ArrivalClick(Clip click) : click_(std::move(click)) {}

    /// Hears of the tile under the marker. False in the frame in which it takes another's place.
    bool settleOn(const GameTile& tile);

private:
    Clip click_;
    std::string index_; // The name of the tile that the last click was for.
    bool soundplay_ = false;
};

} // namespace thistlecap::shell
