#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace thistlecap {

/// A counted flag that outlives the thing whose life it reports. For the main thread only.
class Life {
public:
    Life() = default;
    Life(const Life& other) : record_(other.record_) {
        if (record_)
            ++record_->holders;
    }
    Life(Life&& other) noexcept : record_(std::exchange(other.record_, nullptr)) {}
    Life& operator=(Life other) noexcept {
        std::swap(record_, other.record_);
        return *this;
    }
    ~Life();

    bool lasts() const { return record_ && record_->alive; }
    /// Aborts with a message, unless the life lasts.
    void require() const;

private:
    friend class Tracked;
    struct Record {
        int holders = 1;
        bool alive = true;
    };
    Record* record_ = nullptr;
};

/// The base of everything that a Ref can point at.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// False once destroyed. The memory lasts until the end of the frame.
    bool alive() const { return life_.lasts(); }
    const Life& life() const { return life_; }

protected:
    Tracked() { life_.record_ = new Life::Record; }
    ~Tracked() { expire(); }
    void expire() { life_.record_->alive = false; }

private:
    Life life_;
};

/// A handle to an object or a component that reads as empty once its target is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : target_(&target), life_(target.life()) {}
    Ref(T* target) : target_(target), life_(target ? target->life() : Life()) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.get()) {}

    T* get() const { return life_.lasts() ? target_ : nullptr; }
    explicit operator bool() const { return life_.lasts(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        life_.require();
        return *target_;
    }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* target_ = nullptr;
    Life life_;
};

} // namespace thistlecap
