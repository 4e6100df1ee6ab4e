#pragma once

#include "engine/scene/object.h"

namespace thistlecap::soccer {

/// Lets a player choose another formation during a match. It sits on the panel that offers them.
class IngameFormation : public Component {
public:
    /// Shows the panel for player 1 or 2.
    void open(int player);
    void close() { object().hide(); }

    /// The player who asked for it.
    int formationChangeRequestID() const { return player_; }
    /// That player's stored formation.
    int chosen() const;
    /// Stores a formation for that player, whether or not it is locked elsewhere.
    void saveNewFormationSetting(int formation);

    Signal<> changed; ///< It was opened, or a formation was chosen.

private:
    int player_ = 1;
};

} // namespace thistlecap::soccer
