#pragma once

#include "engine/core/ref.h"

#include <functional>
#include <optional>
#include <vector>

namespace thistlecap {

/// Something to do.
using Action = std::function<void()>;

/// An event with any number of handlers, which may be changed even while it fires.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    void add(Handler handler) {
        if (handler)
            slots_.push_back({std::move(handler), std::nullopt});
    }
    /// Adds a handler that is called only while `owner` is alive.
    void add(const Tracked& owner, Handler handler) { slots_.push_back({std::move(handler), owner.life()}); }
    void clear() { slots_.clear(); }
    bool empty() const { return slots_.empty(); }

    /// Calls the handlers that are there now, oldest first.
    void operator()(Args... args) const {
        for (const Slot& slot : std::vector(slots_))
            if (!slot.owner || slot.owner->lasts())
                slot.handler(args...);
    }

private:
    struct Slot {
        Handler handler;
        std::optional<Life> owner;
    };
    std::vector<Slot> slots_;
};

} // namespace thistlecap
