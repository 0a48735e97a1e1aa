#include "game/casting/CastingController.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/i18n/Marks.h"
#include "engine/scene/Describe.h"
#include "engine/scene/SceneObject.h"
#include "game/scripting/NovelaType.h"
#include "game/standing/PlayerVariables.h"

namespace game {
namespace {

constexpr std::int32_t kMaleIndex = 0;
constexpr std::int32_t kFemaleIndex = 1;

// The roster's tables hold, for each actor type (a block) and each quality from 1 up, the names
// of that row, left to right: every actor of a gender that a build makes. The catalogs translate
// each name in its table's gender, so a name may read otherwise for a woman.
constexpr size_t kNamesPerRow = 4;
template <class T>
using RosterTable = std::array<std::array<std::array<T, kNamesPerRow>, size_t(Person::kTopQuality)>, size_t(novela::kTypes)>;
using NameTable = RosterTable<const char*>;

const NameTable kMen{{
    {{{NC_("Male", "Juan"), NC_("Male", "Pedro"), NC_("Male", "Ivan"), NC_("Male", "Mario")},
      {NC_("Male", "Luigi"), NC_("Male", "Marco"), NC_("Male", "Adan"), NC_("Male", "Jose")},
      {NC_("Male", "Cristopher"), NC_("Male", "Luis"), NC_("Male", "Rodolfo"), NC_("Male", "Victor")},
      {NC_("Male", "Adrian"), NC_("Male", "Alejandro"), NC_("Male", "Fernando"), NC_("Male", "Leonardo")},
      {NC_("Male", "Alvaro"), NC_("Male", "Daniel"), NC_("Male", "Manuel"), NC_("Male", "Joel")}}},
    {{{NC_("Male", "Romeo"), NC_("Male", "Christian"), NC_("Male", "Claudio"), NC_("Male", "Edison")},
      {NC_("Male", "Homero"), NC_("Male", "Nelson"), NC_("Male", "Josue"), NC_("Male", "Mauricio")},
      {NC_("Male", "Lionel"), NC_("Male", "Nolan"), NC_("Male", "Lucas"), NC_("Male", "Osiel")},
      {NC_("Male", "Sebastian"), NC_("Male", "Fernando"), NC_("Male", "Santos"), NC_("Male", "Axel")},
      {NC_("Male", "Adam"), NC_("Male", "Erick"), NC_("Male", "Bruno"), NC_("Male", "Dante")}}},
    {{{NC_("Male", "Dario"), NC_("Male", "Gael"), NC_("Male", "Dylan"), NC_("Male", "Hugo")},
      {NC_("Male", "Oliver"), NC_("Male", "Joel"), NC_("Male", "Armando"), NC_("Male", "Barry")},
      {NC_("Male", "Allen"), NC_("Male", "Calvin"), NC_("Male", "Harry"), NC_("Male", "Charles")},
      {NC_("Male", "Luca"), NC_("Male", "Yael"), NC_("Male", "Omar"), NC_("Male", "Raymundo")},
      {NC_("Male", "Rene"), NC_("Male", "Diego"), NC_("Male", "Alex"), NC_("Male", "German")}}},
    {{{NC_("Male", "Tomas"), NC_("Male", "Justin"), NC_("Male", "Roman"), NC_("Male", "Matt")},
      {NC_("Male", "Dave"), NC_("Male", "Caleb"), NC_("Male", "Dwayne"), NC_("Male", "Derek")},
      {NC_("Male", "Evan"), NC_("Male", "Aldo"), NC_("Male", "Osvaldo"), NC_("Male", "Nicolas")},
      {NC_("Male", "Philip"), NC_("Male", "Conan"), NC_("Male", "Noah"), NC_("Male", "Ian")},
      {NC_("Male", "Arturo"), NC_("Male", "Iker"), NC_("Male", "Iñaki"), NC_("Male", "Mateo")}}},
}};

const NameTable kWomen{{
    {{{NC_("Female", "Anahi"), NC_("Female", "Bella"), NC_("Female", "Denise"), NC_("Female", "Emma")},
      {NC_("Female", "Regina"), NC_("Female", "Cristal"), NC_("Female", "Evelin"), NC_("Female", "Irene")},
      {NC_("Female", "Patricia"), NC_("Female", "Samanta"), NC_("Female", "Ruby"), NC_("Female", "Roberta")},
      {NC_("Female", "Valeria"), NC_("Female", "Danna"), NC_("Female", "Fernanda"), NC_("Female", "Paola")},
      {NC_("Female", "Isabela"), NC_("Female", "Leia"), NC_("Female", "Lisa"), NC_("Female", "Maribel")}}},
    {{{NC_("Female", "Mabel"), NC_("Female", "Mariana"), NC_("Female", "Nadia"), NC_("Female", "Nelly")},
      {NC_("Female", "Homero"), NC_("Female", "Rosa"), NC_("Female", "Jasmine"), NC_("Female", "Sana")},
      {NC_("Female", "Yadira"), NC_("Female", "Martina"), NC_("Female", "Julia"), NC_("Female", "Karla")},
      {NC_("Female", "Karely"), NC_("Female", "Sara"), NC_("Female", "Sarahi"), NC_("Female", "Olivia")},
      {NC_("Female", "Daniela"), NC_("Female", "Ximena"), NC_("Female", "Rebeca"), NC_("Female", "Renata")}}},
    {{{NC_("Female", "Alma"), NC_("Female", "Carmen"), NC_("Female", "Vega"), NC_("Female", "Abril")},
      {NC_("Female", "Candela"), NC_("Female", "Victoria"), NC_("Female", "Adriana"), NC_("Female", "Rocio")},
      {NC_("Female", "Nora"), NC_("Female", "Blanca"), NC_("Female", "Laura"), NC_("Female", "Eva")},
      {NC_("Female", "Zoe"), NC_("Female", "Luna"), NC_("Female", "Isabel"), NC_("Female", "Gabriela")},
      {NC_("Female", "Lesly"), NC_("Female", "Arely"), NC_("Female", "Jasmine"), NC_("Female", "Antonia")}}},
    {{{NC_("Female", "Iris"), NC_("Female", "Diana"), NC_("Female", "Carolina"), NC_("Female", "Yuridia")},
      {NC_("Female", "Itza"), NC_("Female", "Fatima"), NC_("Female", "Aurora"), NC_("Female", "Teresa")},
      {NC_("Female", "Chloe"), NC_("Female", "Celia"), NC_("Female", "Edna"), NC_("Female", "Rose")},
      {NC_("Female", "Jenny"), NC_("Female", "Mina"), NC_("Female", "Alba"), NC_("Female", "Berta")},
      {NC_("Female", "Ivanna"), NC_("Female", "Maria"), NC_("Female", "Cecilia"), NC_("Female", "Sofia")}}},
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

/// The block, quality and place in its row of the actor at table PLACE.
struct Seat {
    std::int32_t block;
    std::int32_t quality;
    size_t place;
};
Seat seatAt(size_t place) {
    const size_t perBlock = size_t(Person::kTopQuality) * kNamesPerRow;
    return {std::int32_t(place / perBlock) + 1, std::int32_t(place % perBlock / kNamesPerRow) + 1, place % kNamesPerRow};
}

} // namespace

static_assert(CastingController::kTableSize == size_t(novela::kTypes) * size_t(Person::kTopQuality) * kNamesPerRow);

std::optional<std::size_t> CastingController::tablePlace(const Person& actor) {
    const NameTable* names = actor.gender == "Male" ? &kMen : actor.gender == "Female" ? &kWomen : nullptr;
    if (!names) return std::nullopt;
    for (size_t place = 0; place < kTableSize; ++place) {
        const Seat seat = seatAt(place);
        const bool marked = seat.block == kMarkedBlock && seat.quality == kMarkedQuality && seat.place == kMarkedPlace;
        if (actor.quality == seat.quality && actor.actorType == (marked ? kMarkedType : seat.block) &&
            actor.name == (*names)[size_t(seat.block - 1)][size_t(seat.quality - 1)][seat.place])
            return place;
    }
    return std::nullopt;
}

std::int32_t CastingController::tableQuality(std::size_t place) { return seatAt(place).quality; }

bool CastingController::offeredTogether(std::size_t a, std::size_t b) {
    const Seat p = seatAt(a), q = seatAt(b);
    for (std::int32_t rep = kLowestReputation; rep <= kHighestReputation; ++rep)
        if (selected(p.quality, p.place, rep) && selected(q.quality, q.place, rep)) return true;
    return false;
}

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
