#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace thistlecap {

/// A number that tells one content from another, by its bytes. Its parts must have no padding.
class Fingerprint {
public:
    template <class... Parts>
    static Fingerprint of(const Parts&... parts) {
        Fingerprint made;
        (made.add(parts), ...);
        return made;
    }

    std::uint64_t value() const { return value_; }
    bool operator==(const Fingerprint&) const = default;

private:
    template <class Element>
    void add(std::span<Element> list) {
        constexpr std::uint64_t largePrime = 0x100000001B3;
        const std::string_view bytes(reinterpret_cast<const char*>(list.data()), list.size_bytes());
        value_ = value_ * largePrime + std::hash<std::string_view>()(bytes);
    }
    template <class Part>
    void add(const Part& part) {
        static_assert(std::is_trivially_copyable_v<Part>);
        add(std::span(&part, 1));
    }

    std::uint64_t value_ = 0;
};

} // namespace thistlecap
