// Each actor keeps one face: the casting cards of the real game scene, over many castings of
// one seeded run, show an actor the same face every time, never the same face twice in one offer,
// and deal every draw of the design exactly as they would without faces.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/casting/ActorFaces.h"
#include "game/casting/CastingController.h"
#include "game/casting/UICastingMinigame.h"
#include "game/standing/PlayerVariables.h"
#include "FixedDraws.h"

namespace {

using game::ActorFaces;
using game::CastingController;

// Every actor a roster can hold has its own place, and the place tells it again at each build.
TEST(ActorFaces, EveryActorOfEveryRosterHasItsOwnPlaceInTheTable) {
    CastingController roster;
    roster.generators = [] { return gametest::lowestDraw(); };
    for (std::int32_t rep = 1; rep <= 5; ++rep) {
        roster.maleCast->clear();
        roster.femaleCast->clear();
        roster.InitiateMaleCast(rep);
        roster.InitiateFemaleCast(rep);
        for (const auto* cast : {roster.maleCast.get(), roster.femaleCast.get()}) {
            std::set<std::size_t> places;
            for (const auto& actor : *cast) {
                const auto place = CastingController::tablePlace(*actor);
                ASSERT_TRUE(place) << actor->name;
                EXPECT_EQ(CastingController::tableQuality(*place), actor->quality) << actor->name;
                places.insert(*place);
            }
            EXPECT_EQ(places.size(), cast->size()) << "reputation " << rep;
        }
    }
    const game::Person stranger("Nadie", 3, 2, 0, gametest::lowestDraw());
    EXPECT_FALSE(CastingController::tablePlace(stranger));
}

// The table places of each reputation's men, as the roster builds them.
std::vector<std::vector<std::size_t>> rosterPlaces() {
    CastingController roster;
    roster.generators = [] { return gametest::lowestDraw(); };
    std::vector<std::vector<std::size_t>> rosters;
    for (std::int32_t rep = 1; rep <= 5; ++rep) {
        roster.maleCast->clear();
        roster.InitiateMaleCast(rep);
        rosters.emplace_back();
        for (const auto& actor : *roster.maleCast) rosters.back().push_back(*CastingController::tablePlace(*actor));
    }
    return rosters;
}

// With a roster's worth of faces every roster's actors all differ; with fewer they share as
// evenly as they can.
TEST(ActorFaces, ActorsOfferedTogetherWearDifferentFaces) {
    struct Case {
        std::size_t faces;
        std::size_t mostWearingOne;
    };
    const auto rosters = rosterPlaces();
    for (const Case c : {Case{24, 1}, Case{30, 1}, Case{12, 2}, Case{6, 4}}) {
        const auto face = ActorFaces::faceIndexes(c.faces);
        for (size_t r = 0; r < rosters.size(); ++r) {
            std::map<std::size_t, std::size_t> wearing;
            for (std::size_t place : rosters[r]) ++wearing[face[place]];
            for (const auto& [index, count] : wearing) {
                EXPECT_LT(index, c.faces);
                EXPECT_LE(count, c.mostWearingOne) << c.faces << " faces, reputation " << r + 1 << ", face " << index;
            }
        }
    }
}

struct Offer {
    std::vector<std::string> who;    // each card's actor: gender, name, quality and type
    std::vector<std::string> words;  // and the words the design's draws gave it
    std::vector<std::string> faces;  // the picture and colours on each card
};

// The offers of twenty castings, men and women, at reputations 1 to 5, of a run seeded SEED.
std::vector<Offer> castings(std::uint64_t seed, bool withFaces) {
    engine::Engine engine{NOVELA_CONTENT};
    engine.random().reseed(seed);
    engine.loadSceneNow(engine.sceneIndex("Game"));
    auto* screen = engine.activeScene()->findComponent<game::UICastingMinigame>();
    auto* stats = engine.activeScene()->findComponent<game::PlayerVariables>();
    if (!withFaces) screen->faces = nullptr;
    std::vector<Offer> offers;
    auto record = [&] {
        Offer offer;
        for (size_t s = 0; s < screen->castOptions.size(); ++s) {
            const auto& actor = *screen->castOptions[s];
            std::string words;
            for (const auto& w : actor.qualifications) words += w + " ";
            offer.who.push_back(actor.gender + " " + actor.name + " " + std::to_string(actor.quality) + " " +
                                std::to_string(actor.actorType));
            offer.words.push_back(words);
            const engine::Image& image = *screen->castImages[s];
            std::string face = image.sprite ? image.sprite->name() : "";
            for (const auto& swap : image.recolor) face += " " + std::to_string(swap.to.r + 2 * swap.to.g + 4 * swap.to.b);
            offer.faces.push_back(face);
        }
        offers.push_back(offer);
    };
    for (int casting = 0; casting < 20; ++casting) {
        stats->reputation = 1 + casting % 5;
        screen->CastMinigameStart();
        record();
        screen->ButtonsSelect(casting % 3);
        record();
    }
    return offers;
}

TEST(ActorFaces, AnActorKeepsOneFaceForTheRunAndTheDrawsStayAsTheyWere) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        const auto dressed = castings(seed, true);
        const auto plain = castings(seed, false);
        ASSERT_EQ(dressed.size(), plain.size());
        std::map<std::string, std::string> faceOf;
        int seenAgain = 0;
        for (size_t i = 0; i < dressed.size(); ++i) {
            EXPECT_EQ(dressed[i].who, plain[i].who) << "seed " << seed << ", offer " << i;
            EXPECT_EQ(dressed[i].words, plain[i].words) << "seed " << seed << ", offer " << i;
            std::set<std::string> inOffer;
            for (size_t s = 0; s < dressed[i].who.size(); ++s) {
                const std::string& who = dressed[i].who[s];
                const auto [it, first] = faceOf.emplace(who, dressed[i].faces[s]);
                if (!first) {
                    ++seenAgain;
                    EXPECT_EQ(it->second, dressed[i].faces[s]) << who << ", seed " << seed << ", offer " << i;
                }
                inOffer.insert(dressed[i].faces[s]);
            }
            EXPECT_EQ(inOffer.size(), dressed[i].faces.size()) << "two cards of one offer share a face, offer " << i;
        }
        EXPECT_GT(seenAgain, 20) << "the run should meet actors again";
    }
}

} // namespace
