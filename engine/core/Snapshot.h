#pragma once
#include <array>
#include <cstddef>
#include <vector>

namespace engine {

/// What a list holds at one moment, taken through TAKE, to walk while the walk may change the
/// list (a handler that unsubscribes, a sink that detaches, a set that leaves). Up to FEW items
/// are kept on the stack and more on the heap: such lists are short and walked at every input
/// event, every raised action and every log line.
template <class T, std::size_t Few> class Snapshot {
public:
    template <class Items, class Take> Snapshot(const Items& items, Take take) : count_(items.size()) {
        if (count_ <= Few) {
            std::size_t i = 0;
            for (const auto& item : items) few_[i++] = take(item);
        } else {
            many_.reserve(count_);
            for (const auto& item : items) many_.push_back(take(item));
        }
    }

    const T* begin() const { return count_ <= Few ? few_.data() : many_.data(); }
    const T* end() const { return begin() + count_; }

private:
    std::size_t count_;
    std::array<T, Few> few_{};
    std::vector<T> many_;
};

} // namespace engine
