#include "story/TextIndex.h"

#include "story/Program.h"

#include <cstring>

namespace story {
namespace {

std::uint64_t mix(std::uint64_t h, std::uint64_t word) {
    h = (h ^ word) * 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 29);
}

} // namespace

TextIndex::TextIndex(const Program& program) : program_(program), slots_(1024) {}

std::uint64_t TextIndex::hashOf(std::string_view text) {
    // Eight bytes a step: texts are short, and most of them differ early.
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ text.size();
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        h = mix(h, word);
    }
    if (i < text.size()) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + i, text.size() - i);
        h = mix(h, word);
    }
    return h ^ (h >> 32);
}

std::int32_t TextIndex::find(std::string_view text, std::uint64_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    const auto shortHash = static_cast<std::uint32_t>(hash);
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (s.id < 0) return -1;
        if (s.hash == shortHash && program_.text(s.id) == text) return s.id;
    }
}

void TextIndex::add(std::int32_t id, std::uint64_t hash) {
    // At most half full, so probes stay short.
    if ((count_ + 1) * 2 > slots_.size()) grow();
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    while (slots_[i].id >= 0) i = (i + 1) & mask;
    slots_[i] = {static_cast<std::uint32_t>(hash), id};
    ++count_;
}

void TextIndex::grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& s : old) {
        if (s.id < 0) continue;
        // The low 32 bits kept in the slot are all that a mask of this table ever looks at.
        std::size_t i = s.hash & mask;
        while (slots_[i].id >= 0) i = (i + 1) & mask;
        slots_[i] = s;
    }
}

} // namespace story
