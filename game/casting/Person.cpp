#include "game/casting/Person.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace game {
namespace {

constexpr std::int32_t kOwnWords = 3;
constexpr std::int32_t kOpenWords = 2;

// The value of each quality, 1 to 5: half the quality.
constexpr std::array<double, 5> kValues{0.5, 1.0, 1.5, 2.0, 2.5};

/// Words by their place in the fixed pools: the draws take words off these lists, never off the
/// pools, and only the words an actor keeps are copied. Thousands of actors are made in a
/// simulated run, one hundred and sixty at each casting, so the lists live on the stack.
class WordList {
public:
    void append(const ActorWords& pool) {
        for (const auto& word : pool) {
            if (size_ == words_.size()) throw std::length_error("more qualification words than a list holds");
            words_[size_++] = &word;
        }
    }
    bool empty() const { return size_ == 0; }
    size_t size() const { return size_; }
    const std::string& operator[](size_t i) const { return *words_[i]; }

    const std::string& pick(const Draw& generator) const { return *words_[indexIn(size_, generator)]; }

    /// Takes off the first word equal to WORD, a word of the pools. When no two words of the
    /// pools are equal, the same word is the same string, and its address says so at once.
    void removeFirst(const std::string& word, bool poolWordsDistinct) {
        for (size_t i = 0; i < size_; ++i)
            if (words_[i] == &word || (!poolWordsDistinct && *words_[i] == word)) {
                std::copy(words_.begin() + std::ptrdiff_t(i) + 1, words_.begin() + std::ptrdiff_t(size_),
                          words_.begin() + std::ptrdiff_t(i));
                --size_;
                return;
            }
    }

private:
    std::array<const std::string*, 32> words_{};
    size_t size_ = 0;
};

// The combined pool lists comedy first and romance last, so its first words after an actor's
// own three are those of comedy.
const WordList& combinedPool() {
    static const WordList all = [] {
        WordList made;
        for (std::int32_t type : {4, 3, 2, 1}) made.append(wordPoolOf(type));
        return made;
    }();
    return all;
}

bool poolWordsDistinct() {
    static const bool distinct = [] {
        const WordList& all = combinedPool();
        for (size_t i = 0; i < all.size(); ++i)
            for (size_t j = i + 1; j < all.size(); ++j)
                if (all[i] == all[j]) return false;
        return true;
    }();
    return distinct;
}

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
    WordList own;
    own.append(wordPoolOf(index));
    ActorWords result;
    if (own.empty()) return result;
    WordList all = combinedPool();
    const bool distinct = poolWordsDistinct();
    result.reserve(size_t(kOwnWords + kOpenWords));

    for (std::int32_t i = 0; i < kOwnWords; ++i) {
        const std::string& word = own.pick(generator);
        result.push_back(word);
        all.removeFirst(word, distinct);
        own.removeFirst(word, distinct);
    }
    // The open draws may still pick the two own words left, so an actor can carry four or five.
    for (std::int32_t i = 0; i < kOpenWords; ++i) {
        const std::string& word = all.pick(generator);
        result.push_back(word);
        all.removeFirst(word, distinct);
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
