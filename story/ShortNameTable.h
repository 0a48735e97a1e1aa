#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace story {

/// Looks up names of at most seven bytes, each packed into one word with its length. The
/// commands and keys of a compiled story are that short, and the loader looks one up for nearly
/// every token, so this spares it hashing strings. Longer names are simply not found.
template <class T> class ShortNameTable {
public:
    /// The word for name, or 0 when the name is too long to pack.
    static std::uint64_t pack(std::string_view name) {
        if (name.size() > 7) return 0;
        std::uint64_t word = 0;
        std::memcpy(&word, name.data(), name.size());
        return word | (static_cast<std::uint64_t>(name.size() + 1) << 56);
    }

    /// Adds a name (seven bytes at most) with its value.
    constexpr void add(std::string_view name, T value) {
        const std::uint64_t word = pack(name);
        std::size_t i = slotOf(word);
        while (slots_[i].word != 0) i = (i + 1) % kSlots;
        slots_[i] = {word, value};
    }

    /// The value of name, if it was added.
    std::optional<T> find(std::string_view name) const {
        const std::uint64_t word = pack(name);
        if (word == 0) return std::nullopt;
        for (std::size_t i = slotOf(word);; i = (i + 1) % kSlots) {
            if (slots_[i].word == word) return slots_[i].value;
            if (slots_[i].word == 0) return std::nullopt;
        }
    }

private:
    // Room for a few dozen names with most slots empty, so probes end quickly.
    static constexpr std::size_t kSlots = 256;
    struct Slot {
        std::uint64_t word = 0;
        T value{};
    };
    static std::size_t slotOf(std::uint64_t word) { return static_cast<std::size_t>((word * 0x9E3779B97F4A7C15ull) >> 56); }

    std::array<Slot, kSlots> slots_{};
};

} // namespace story
