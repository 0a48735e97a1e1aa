#include "game/casting/CastingController.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/SceneObject.h"
#include "game/scripting/NovelaType.h"
#include "game/standing/PlayerVariables.h"

namespace game {
namespace {

constexpr std::int32_t kMaleIndex = 0;
constexpr std::int32_t kFemaleIndex = 1;

// The roster's tables hold, for each actor type (a block) and each quality from 1 up, the names
// of that row, left to right: every actor of a gender that a build makes.
constexpr size_t kNamesPerRow = 4;
template <class T>
using RosterTable = std::array<std::array<std::array<T, kNamesPerRow>, size_t(Person::kTopQuality)>, size_t(novela::kTypes)>;
using NameTable = RosterTable<const char*>;

const NameTable kMen{{
    {{{"Juan", "Pedro", "Ivan", "Mario"},
      {"Luigi", "Marco", "Adan", "Jose"},
      {"Cristopher", "Luis", "Rodolfo", "Victor"},
      {"Adrian", "Alejandro", "Fernando", "Leonardo"},
      {"Alvaro", "Daniel", "Manuel", "Joel"}}},
    {{{"Romeo", "Christian", "Claudio", "Edison"},
      {"Homero", "Nelson", "Josue", "Mauricio"},
      {"Lionel", "Nolan", "Lucas", "Osiel"},
      {"Sebastian", "Fernando", "Santos", "Axel"},
      {"Adam", "Erick", "Bruno", "Dante"}}},
    {{{"Dario", "Gael", "Dylan", "Hugo"},
      {"Oliver", "Joel", "Armando", "Barry"},
      {"Allen", "Calvin", "Harry", "Charles"},
      {"Luca", "Yael", "Omar", "Raymundo"},
      {"Rene", "Diego", "Alex", "German"}}},
    {{{"Tomas", "Justin", "Roman", "Matt"},
      {"Dave", "Caleb", "Dwayne", "Derek"},
      {"Evan", "Aldo", "Osvaldo", "Nicolas"},
      {"Philip", "Conan", "Noah", "Ian"},
      {"Arturo", "Iker", "Iñaki", "Mateo"}}},
}};

const NameTable kWomen{{
    {{{"Anahi", "Bella", "Denise", "Emma"},
      {"Regina", "Cristal", "Evelin", "Irene"},
      {"Patricia", "Samanta", "Ruby", "Roberta"},
      {"Valeria", "Danna", "Fernanda", "Paola"},
      {"Isabela", "Leia", "Lisa", "Maribel"}}},
    {{{"Mabel", "Mariana", "Nadia", "Nelly"},
      {"Homero", "Rosa", "Jasmine", "Sana"},
      {"Yadira", "Martina", "Julia", "Karla"},
      {"Karely", "Sara", "Sarahi", "Olivia"},
      {"Daniela", "Ximena", "Rebeca", "Renata"}}},
    {{{"Alma", "Carmen", "Vega", "Abril"},
      {"Candela", "Victoria", "Adriana", "Rocio"},
      {"Nora", "Blanca", "Laura", "Eva"},
      {"Zoe", "Luna", "Isabel", "Gabriela"},
      {"Lesly", "Arely", "Jasmine", "Antonia"}}},
    {{{"Iris", "Diana", "Carolina", "Yuridia"},
      {"Itza", "Fatima", "Aurora", "Teresa"},
      {"Chloe", "Celia", "Edna", "Rose"},
      {"Jenny", "Mina", "Alba", "Berta"},
      {"Ivanna", "Maria", "Cecilia", "Sofia"}}},
}};

// "Fernando" and "Fernanda" stand among the romance actors of quality 4 but play suspense: they
// are selected by their place in the romance block and score as suspense actors.
constexpr std::int32_t kMarkedBlock = 1;
constexpr std::int32_t kMarkedQuality = 4;
constexpr size_t kMarkedPlace = 2;
constexpr std::int32_t kMarkedType = 3;

// The 1st and 3rd actors of each block's row one step below the reputation stay on offer.
constexpr std::array<size_t, 2> kKeptFromBelow{0, 2};

/// Whether the selection for reputation REP takes the actor at that place of the table: every
/// actor of quality REP, and from 2 on the 1st and 3rd of each block's row one step below.
bool selected(std::int32_t quality, size_t place, std::int32_t rep) {
    if (rep < CastingController::kLowestReputation || rep > CastingController::kHighestReputation) return false;
    if (quality == rep) return true;
    return rep > CastingController::kLowestReputation && quality == rep - 1 &&
           std::find(kKeptFromBelow.begin(), kKeptFromBelow.end(), place) != kKeptFromBelow.end();
}

/// All the actors of a table in table order: block by block, quality 1 to 5, names left to right.
/// Each gets its own generator in that order, as when all are made; only those the selection
/// keeps are made, since the others are dropped at once and nothing could ever see them (a
/// casting makes one hundred and sixty, of which it keeps thirty-two or forty-eight).
using Made = RosterTable<std::shared_ptr<Person>>;
Made makeAll(const NameTable& names, std::int32_t genderIndex, const DrawMaker& generators, std::int32_t rep) {
    Made made;
    for (std::int32_t block = 1; block <= novela::kTypes; ++block)
        for (std::int32_t quality = 1; quality <= Person::kTopQuality; ++quality)
            for (size_t place = 0; place < kNamesPerRow; ++place) {
                const bool marked = block == kMarkedBlock && quality == kMarkedQuality && place == kMarkedPlace;
                if (!selected(quality, place, rep)) {
                    generators.skip();
                    continue;
                }
                made[size_t(block - 1)][size_t(quality - 1)][place] =
                    std::make_shared<Person>(names[size_t(block - 1)][size_t(quality - 1)][place], quality,
                                             marked ? kMarkedType : block, genderIndex, generators());
            }
    return made;
}

void initiate(Cast& cast, const NameTable& names, std::int32_t genderIndex, std::int32_t rep, const DrawMaker& generators) {
    const Made made = makeAll(names, genderIndex, generators, rep);
    if (rep < CastingController::kLowestReputation || rep > CastingController::kHighestReputation) return;
    if (rep > CastingController::kLowestReputation)
        for (const auto& block : made)
            for (size_t place : kKeptFromBelow) cast.push_back(block[size_t(rep - 2)][place]);
    for (const auto& block : made)
        for (const auto& actor : block[size_t(rep - 1)]) cast.push_back(actor);
}

} // namespace

void CastingController::CastCreation() {
    auto* statObject = find("PlayerVariables");
    playerVariables = statObject ? statObject->getComponent<PlayerVariables>() : nullptr;
    // Without the stat block the last reputation stands (the game scene always has one).
    if (playerVariables) reputation = playerVariables->reputation;
    reputation = std::clamp(reputation, kLowestReputation, kHighestReputation);
    log().info("Reputación: " + engine::numberText(reputation));
    InitiateMaleCast(reputation);
    InitiateFemaleCast(reputation);
}

void CastingController::InitiateMaleCast(std::int32_t rep) { initiate(*maleCast, kMen, kMaleIndex, rep, generators); }

void CastingController::InitiateFemaleCast(std::int32_t rep) {
    initiate(*femaleCast, kWomen, kFemaleIndex, rep, generators);
}

void CastingController::describe(engine::Describe<CastingController>& d) {
    d.field("reputation", &CastingController::reputation)
        .field("playerVariables", &CastingController::playerVariables)
        .field("maleCast", &CastingController::maleCast)
        .field("femaleCast", &CastingController::femaleCast);
    d.op("CastCreation", &CastingController::CastCreation)
        .op("InitiateMaleCast", &CastingController::InitiateMaleCast)
        .op("InitiateFemaleCast", &CastingController::InitiateFemaleCast);
}

NOVELA_REGISTER(CastingController)

} // namespace game
