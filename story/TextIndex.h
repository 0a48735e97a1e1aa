#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace story {

class Program;

/// Finds an interned string of a Program by its text while the story loads. An open-addressing
/// table of ids with their hashes: a big story interns a few hundred thousand texts and paths,
/// and a node-based set spends most of its time chasing pointers there.
class TextIndex {
public:
    /// Indexes the strings that will be added for program; program keeps the texts.
    explicit TextIndex(const Program& program);

    /// The hash add() and find() take.
    static std::uint64_t hashOf(std::string_view text);
    /// The id of the interned string equal to text, or -1.
    std::int32_t find(std::string_view text, std::uint64_t hash) const;
    /// Records string id, whose text has this hash; the id must not be indexed yet.
    void add(std::int32_t id, std::uint64_t hash);

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::int32_t id = -1; ///< -1 for an empty slot
    };
    void grow();

    const Program& program_;
    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

} // namespace story
