#pragma once

#include <cstddef>
#include <vector>

namespace thistlecap {

/// Owns the values of shared<T>() for one application. Only one exists at a time.
class SharedValues {
public:
    SharedValues();
    ~SharedValues();
    SharedValues(const SharedValues&) = delete;
    SharedValues& operator=(const SharedValues&) = delete;

    template <class T>
    static T& get() {
        static const std::size_t slot = newSlot();
        if (void* value = find(slot))
            return *static_cast<T*>(value);
        T* made = new T();
        keep(slot, made, [](void* value) { delete static_cast<T*>(value); });
        return *made;
    }

private:
    using Deleter = void (*)(void*);
    struct Owned {
        std::size_t slot;
        Deleter destroy;
    };

    static std::size_t newSlot();
    static void* find(std::size_t slot);
    static void keep(std::size_t slot, void* value, Deleter destroy);

    std::vector<void*> values_;
    std::vector<Owned> owned_;
};

/// The application's one T, made on first use. This is where class-wide state lives: it outlives
/// scenes, and a new application starts with a fresh one.
template <class T>
T& shared() {
    return SharedValues::get<T>();
}

} // namespace thistlecap
