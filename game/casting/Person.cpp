#include "game/casting/Person.h"

#include "engine/scene/Describe.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>

namespace game {
namespace {

constexpr std::int32_t kOwnWords = 3;
constexpr std::int32_t kOpenWords = 2;

// The value of each quality, 1 to the top: half the quality.
constexpr std::array<double, Person::kTopQuality> kValues{0.5, 1.0, 1.5, 2.0, 2.5};

/// The four pools one after the other: comedy first and romance last, so that the first words
/// after an actor's own three are those of comedy.
struct CombinedPool {
    static constexpr std::size_t kMostWords = 32;
    std::array<const std::string*, kMostWords> words{};
    std::size_t size = 0;
    /// Where each actor type's pool (1 to 4; 0 is no type) starts among the words, and how many
    /// it has.
    std::array<std::size_t, 5> first{};
    std::array<std::size_t, 5> count{};
    /// Whether no two words are equal, so that a word's place alone says which word it is.
    bool distinct = true;
};

const CombinedPool& combinedPool() {
    static const CombinedPool all = [] {
        CombinedPool made;
        for (std::int32_t type : {4, 3, 2, 1}) {
            const ActorWords& pool = wordPoolOf(type);
            made.first[size_t(type)] = made.size;
            made.count[size_t(type)] = pool.size();
            for (const auto& word : pool) {
                if (made.size == made.words.size()) throw std::length_error("more qualification words than a list holds");
                made.words[made.size++] = &word;
            }
        }
        for (size_t i = 0; i < made.size; ++i)
            for (size_t j = i + 1; j < made.size; ++j)
                if (*made.words[i] == *made.words[j]) made.distinct = false;
        return made;
    }();
    return all;
}

/// Words by their place in the combined pool, as the bits of a mask: the draws take places off
/// these lists, never words off the pools, and only the words an actor keeps are copied. The
/// places stay in pool order, so the k-th place left is the k-th bit set.
class WordList {
public:
    static_assert(CombinedPool::kMostWords <= 32);
    /// The places FIRST to FIRST + COUNT.
    WordList(std::size_t first, std::size_t count)
        : places_(count == 0 ? 0u : ((count == 32 ? ~0u : (1u << count) - 1u) << first)),
          size_(count) {}
    bool empty() const { return size_ == 0; }

    std::size_t pick(const Draw& generator) const {
        std::uint32_t left = places_;
        for (std::size_t k = indexIn(size_, generator); k > 0; --k) left &= left - 1; // drop the lowest
        return std::size_t(std::countr_zero(left));
    }

    /// Takes off the first word equal to the word at PLACE.
    void removeFirst(std::size_t place, const CombinedPool& pool) {
        if (pool.distinct) {
            // The word at PLACE is only there.
            if (places_ & (1u << place)) {
                places_ &= ~(1u << place);
                --size_;
            }
            return;
        }
        for (std::uint32_t left = places_; left != 0; left &= left - 1) {
            const auto at = std::size_t(std::countr_zero(left));
            if (*pool.words[at] == *pool.words[place]) {
                places_ &= ~(1u << at);
                --size_;
                return;
            }
        }
    }

private:
    std::uint32_t places_;
    std::size_t size_;
};

} // namespace

Person::Person(std::string name_, std::int32_t quality_, std::int32_t actorType_, std::int32_t genderIndex,
               const Draw& generator)
    : name(std::move(name_)), quality(quality_) {
    qualifications = QualificationsList(actorType_, generator);
    gender = CheckGender(genderIndex);
    actorType = actorType_;
    CheckValue(quality);
}

void Person::CheckValue(std::int32_t q) {
    if (q >= 1 && q <= std::int32_t(kValues.size())) value = kValues[size_t(q - 1)];
}

std::string Person::CheckGender(std::int32_t index) {
    if (index == 0) return "Male";
    if (index == 1) return "Female";
    return "NULL";
}

ActorWords Person::QualificationsList(std::int32_t index, const Draw& generator) {
    // Fresh lists every time: one actor's draws never thin out another's pools.
    ActorWords result;
    const CombinedPool& pool = combinedPool();
    if (index < 0 || std::size_t(index) >= pool.count.size()) return result;
    WordList own(pool.first[size_t(index)], pool.count[size_t(index)]);
    if (own.empty()) return result;
    WordList all(0, pool.size);
    result.reserve(size_t(kOwnWords + kOpenWords));

    for (std::int32_t i = 0; i < kOwnWords; ++i) {
        const std::size_t place = own.pick(generator);
        result.push_back(*pool.words[place]);
        all.removeFirst(place, pool);
        own.removeFirst(place, pool);
    }
    // The open draws may still pick the two own words left, so an actor can carry four or five.
    for (std::int32_t i = 0; i < kOpenWords; ++i) {
        const std::size_t place = all.pick(generator);
        result.push_back(*pool.words[place]);
        all.removeFirst(place, pool);
    }
    return result;
}

void Person::describe(engine::Describe<Person>& d) {
    d.field("name", &Person::name)
        .field("quality", &Person::quality)
        .field("qualifications", &Person::qualifications)
        .field("value", &Person::value)
        .field("gender", &Person::gender)
        .field("actorType", &Person::actorType);
}

NOVELA_REGISTER_RECORD(Person)

} // namespace game
