#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/registry/TypeInfo.h"
#include "game/casting/ActorWords.h"
#include "game/random/Draw.h"

namespace game {

/// One actor of the casting: a first name, a quality from 1 to 5, an actor type from 1 to 4
/// (the novela type it fits), a gender label, a value of half its quality (its weight in the
/// casting score and the base of its fee) and five qualification words, three from its own
/// type's pool and two from everything left. Set once when made; never changed.
struct Person {
    NOVELA_RECORD(Person)
public:
    /// Qualities run from 1 to this; each has its value, and the roster a row of names.
    static constexpr std::int32_t kTopQuality = 5;

    std::string name;
    std::int32_t quality = 0;
    ActorWords qualifications;
    double value = 0.0;
    std::string gender;
    std::int32_t actorType = 0;

    /// Makes the actor; its words are drawn from `generator`, which should be its own so that
    /// actors made together still differ. Out-of-range numbers fall back: value 0.0, no words,
    /// gender "NULL".
    Person(std::string name, std::int32_t quality, std::int32_t actorType, std::int32_t genderIndex,
           const Draw& generator);

    const std::string& GetName() const { return name; }
    std::int32_t GetQuality() const { return quality; }
    std::int32_t GetActorType() const { return actorType; }
    /// The actor's own list, not a copy.
    const ActorWords& GetQualifications() const { return qualifications; }
    double GetValue() const { return value; }
    const std::string& GetGender() const { return gender; }

private:
    void CheckValue(std::int32_t quality);
    static std::string CheckGender(std::int32_t index);
    static ActorWords QualificationsList(std::int32_t index, const Draw& generator);
};

} // namespace game
