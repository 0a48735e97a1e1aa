#include "game/casting/ActorFaces.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <numeric>

#include "engine/scene/Describe.h"
#include "engine/ui/Image.h"
#include "game/casting/CastingController.h"
#include "game/casting/Person.h"

namespace game {

std::vector<std::size_t> ActorFaces::faceIndexes(std::size_t faces) {
    constexpr std::size_t kPlaces = CastingController::kTableSize;
    std::vector<std::size_t> face(kPlaces, 0);
    if (faces == 0) return face;
    // Quality by quality: each quality's actors meet only those of the qualities beside it, so
    // every actor finds a face free whenever a gender has as many as one roster holds.
    std::vector<std::size_t> order(kPlaces);
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(), [](std::size_t a, std::size_t b) {
        return CastingController::tableQuality(a) < CastingController::tableQuality(b);
    });
    std::vector<bool> done(kPlaces, false);
    for (std::size_t place : order) {
        // How often each face is worn by the actors this one may meet.
        std::vector<std::size_t> worn(faces, 0);
        for (std::size_t other = 0; other < kPlaces; ++other)
            if (done[other] && CastingController::offeredTogether(place, other)) ++worn[face[other]];
        face[place] = std::size_t(std::min_element(worn.begin(), worn.end()) - worn.begin());
        done[place] = true;
    }
    return face;
}

const ActorFace* ActorFaces::faceOf(const Person& actor) const {
    const bool man = actor.gender == "Male";
    if (!man && actor.gender != "Female") return nullptr;
    const auto& faces = man ? maleFaces : femaleFaces;
    const auto place = CastingController::tablePlace(actor);
    if (faces.empty() || !place) return nullptr;
    // The same for every casting, every run and every engine: worked out once for each number of
    // faces, so the simulator's thousands of runs pay for it once.
    static std::mutex guard;
    static std::map<std::size_t, std::vector<std::size_t>> known;
    const std::lock_guard lock(guard);
    auto it = known.find(faces.size());
    if (it == known.end()) it = known.emplace(faces.size(), faceIndexes(faces.size())).first;
    return &faces[it->second[*place]];
}

void ActorFaces::dress(engine::Image& image, const Person& actor) const {
    const ActorFace* face = faceOf(actor);
    if (!face || !face->picture) return;
    image.sprite = face->picture;
    image.recolor = face->recolor;
}

void ActorFace::describe(engine::Describe<ActorFace>& d) {
    d.field("picture", &ActorFace::picture).field("recolor", &ActorFace::recolor);
}

void ActorFaces::describe(engine::Describe<ActorFaces>& d) {
    d.field("maleFaces", &ActorFaces::maleFaces).field("femaleFaces", &ActorFaces::femaleFaces);
}

NOVELA_REGISTER(ActorFaces)
NOVELA_REGISTER_RECORD(ActorFace)

} // namespace game
