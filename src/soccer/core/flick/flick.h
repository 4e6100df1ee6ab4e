#pragma once

#include "soccer/core/flick/aim_guide.h"
#include "soccer/core/flick/flick_rules.h"
#include "soccer/core/teams.h"

#include <optional>

namespace thistlecap::soccer {

/// The slingshot of the table games: press a piece, pull back and let go.
///
/// It follows the one finger that pressed its object's collider, shows the aim, and gives the object's
/// Body the impulse. The table lies in the x-y plane. A game derives from it, to say when a piece may be
/// played and what follows a shot:
///
///     class Stone : public Flick {
///     public:
///         Stone() : Flick({.weakest = 15, .strongest = 19, .teamDivisor = 35, .cut = 0.85f}) {}
///
///     private:
///         bool mayShoot() const override { return armed_; }
///         void onShot(float) override { armed_ = false; }
///     };
class Flick : public Component {
public:
    explicit Flick(FlickRules rules = {}, AimLook look = {}) : rules(rules), look(look) {}

    FlickRules rules;
    AimLook look;
    int unitIndex = 0; ///< Its number within a soccer team, from 1.

    /// True while a finger holds it.
    bool held() const { return finger_.has_value(); }
    /// True while it is pulled far enough to shoot, and shows its aim.
    bool aiming() const { return pull_.longEnough(); }
    const Pull& pull() const { return pull_; }
    /// Drops the finger and hides the aim, without a shot.
    void letGo();

    // An override of one of these must call it too.
    void onPointerDown(const Pointer& pointer) override;
    void onFrame() override;
    void onDisable() override { letGo(); }
    void onDestroy() override;

protected:
    /// Whether it may be aimed and shot now. A finger can hold it meanwhile.
    virtual bool mayShoot() const = 0;
    /// While this is true, the aim stays as it is.
    virtual bool aimFrozen() const { return false; }
    /// The team whose power and aim it has, if any.
    virtual std::optional<TeamSettings> team() const { return std::nullopt; }

    /// Each frame in which a finger pulls it, however little.
    virtual void onPull() {}
    /// It was let go without a shot.
    virtual void onCancel() {}
    /// It has been given an impulse of this size.
    virtual void onShot(float /*power*/) {}

private:
    void pullTo(Vec2 stagePoint);
    void setPull(Pull pull);
    void dropFinger();
    void release();

    std::optional<int> finger_;
    bool dragged_ = false;
    Pull pull_;
    int powerPerUnit_ = 0;
    Ref<AimGuide> guide_;
};

} // namespace thistlecap::soccer
