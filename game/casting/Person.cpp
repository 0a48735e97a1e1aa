#include "game/casting/Person.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

constexpr std::int32_t kOwnWords = 3;
constexpr std::int32_t kOpenWords = 2;

// The value of each quality, 1 to 5: half the quality.
constexpr std::array<double, 5> kValues{0.5, 1.0, 1.5, 2.0, 2.5};

// The combined pool lists comedy first and romance last, so its first words after an actor's
// own three are those of comedy.
ActorWords combinedPool() {
    ActorWords all;
    for (std::int32_t type : {4, 3, 2, 1}) {
        const auto& pool = wordPoolOf(type);
        all.insert(all.end(), pool.begin(), pool.end());
    }
    return all;
}

std::string pick(const ActorWords& words, const Draw& generator) { return words[indexIn(words.size(), generator)]; }

void removeFirst(ActorWords& words, const std::string& word) {
    if (auto it = std::find(words.begin(), words.end(), word); it != words.end()) words.erase(it);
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
    // Fresh copies every time: one actor's draws never thin out another's pools.
    ActorWords own = wordPoolOf(index);
    ActorWords all = combinedPool();
    ActorWords result;
    if (own.empty()) return result;

    for (std::int32_t i = 0; i < kOwnWords; ++i) {
        const std::string word = pick(own, generator);
        result.push_back(word);
        removeFirst(all, word);
        removeFirst(own, word);
    }
    // The open draws may still pick the two own words left, so an actor can carry four or five.
    for (std::int32_t i = 0; i < kOpenWords; ++i) {
        const std::string word = pick(all, generator);
        result.push_back(word);
        removeFirst(all, word);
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
