#pragma once

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"

#include <optional>

namespace thistlecap::match_pairs {

/// The rotation in which a toy shows its best side.
inline constexpr Vec3 showPose{140, 0, 180};

/// Touch control: a toy that follows one finger, lies in a tray, or glides back to the middle.
class TouchCont : public Component {
public:
    /// `look` carries its model, and `merkez` is the middle of the board. Its body must be there already.
    TouchCont(int pairId, Object& look, Vec3 merkez);

    const int ObjeId; ///< Two toys with one id are a pair.
    /// What a touch does while it lies in a tray; nothing if empty.
    Action onTouchInTray;

    /// True while a tray may take it.
    bool loose() const { return state_ == State::Free; }
    bool held() const { return LockedFingerID_.has_value(); }

    /// Takes it from its finger and lays it in a tray.
    void layAt(Vec3 place);
    /// Brings it from its tray back to the middle, untouchable for a second.
    void takeBack();
    /// Shows it as the wrong toy at `place`, and then flings it to the middle.
    void reject(Vec3 place);
    /// Makes it shake its head.
    void shudder();

private:
    enum class State { Free, InTray, Returning };

    void onPointerDown(const Pointer& pointer) override;
    void onTriggerEnter(const Contact& contact) override;
    void onFrame() override;
    void followFinger();
    void release();
    void setState(State state);
    void setTouchable(bool touchable);
    Routine glideBack();
    Routine flingBack();

    Object& look_;
    Body& body_;
    Vec3 merkez_;
    State state_ = State::Free;
    std::optional<int> LockedFingerID_;
    float glideRate_ = 0; // Above 0 while it glides to the middle.
    RoutineHandle returning_;
};

/// Go-to-the-middle wall: draws each toy that is inside it back to where it came in.
class MerkezeGitWall : public Component {
    struct Intruder {
        Ref<TouchCont> DeyenObje;
        Vec3 IlkPos;
    };

    void onTriggerEnter(const Contact& contact) override;
    void onTriggerExit(const Contact& contact) override;
    void onLateFrame() override;

    std::vector<Intruder> inside_;
};

} // namespace thistlecap::match_pairs
