#pragma once

#include "engine/scene/object.h"

// Gathers red cubes that touch under numbered group objects. It changes nothing but their parents.
namespace thistlecap::popit_blocks {

inline constexpr const char* redTag = "kirmizi";

/// Makes the groups, and decides which one a red object joins.
class PopitGame3GameControl : public Component {
public:
    /// A red object joins the newest group if it and `WhoFriend`, a member, touch each other; else a new one.
    void RedAddGrup(Object& RedBox, bool mutual, const Object& WhoFriend);

private:
    void onStart() override;
    void GameObjectMachine();

    Ref<Object> BasListGameObject_;
    std::vector<std::string> members_; // The names of the red objects seen in groups so far.
};

/// Contact or none: a trigger that knows which red object is in it.
class TemasVarYok : public Component {
public:
    Ref<Object> TemasEden;

private:
    void onTriggerEnter(const Contact& contact) override;
    void onTriggerExit(const Contact& contact) override;
};

/// A red cube with a sensor on each side. It invites the first red object that it feels into a group.
class GamePopit3Temas : public Component {
public:
    explicit GamePopit3Temas(PopitGame3GameControl& control);

private:
    void onFrame() override;
    bool feels(const Object& other) const;

    PopitGame3GameControl& control_;
    std::vector<Ref<TemasVarYok>> sensors_;
};

} // namespace thistlecap::popit_blocks
