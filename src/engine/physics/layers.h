#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace thistlecap {

/// A set of the layers 0 to 31: `Layers::only({8, 9})`, `Layers::except({4})`. By default, all of them.
class Layers {
public:
    static constexpr int count = 32;

    /// These layers and no others.
    static constexpr Layers only(std::initializer_list<int> layers) {
        Layers set = except(layers);
        set.bits_ = ~set.bits_;
        return set;
    }

    /// Every layer but these.
    static constexpr Layers except(std::initializer_list<int> layers) {
        Layers set;
        for (int layer : layers)
            set.put(layer, false);
        return set;
    }

    /// True when the layer is in the set.
    constexpr bool has(int layer) const { return (bits_ & bit(layer)) != 0; }
    /// Puts a layer in, or takes it out.
    constexpr void put(int layer, bool in) { bits_ = in ? bits_ | bit(layer) : bits_ & ~bit(layer); }

private:
    static constexpr std::uint32_t bit(int layer) { return layer >= 0 && layer < count ? 1u << layer : 0u; }

    std::uint32_t bits_ = ~0u;
};

/// Which layers meet each other, in contacts and in triggers. At first, all do.
class LayerPairs {
public:
    /// Lets two layers pass through each other unnoticed, or meet again.
    void ignore(int a, int b, bool ignored = true) {
        partners_.at(a).put(b, !ignored);
        partners_.at(b).put(a, !ignored);
    }

    /// True unless the pair is ignored.
    bool meet(int a, int b) const { return partners_.at(a).has(b); }

private:
    std::array<Layers, Layers::count> partners_;
};

} // namespace thistlecap
