#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/assets/Picture.h"
#include "engine/scene/Component.h"
#include "engine/ui/ColourSwap.h"

namespace engine {
class Image;
}

namespace game {

struct Person;

/// One look an actor can have on a casting card: a headshot and the colours it is drawn in
/// (none: its own).
struct ActorFace {
    NOVELA_RECORD(ActorFace)
public:
    std::shared_ptr<engine::Picture> picture;
    std::vector<engine::ColourSwap> recolor;
};

/// The casting cards' faces. Each actor keeps one face for good, picked by the actor's place in
/// the roster's table, so the same person looks the same at every casting of a run, and of every
/// run; two actors that one casting may offer together never share a face while a gender has faces
/// enough (24: the most one roster holds), and with fewer they share as little as they can.
/// Picking takes none of the game's random draws: every draw of a day comes out as without it.
class ActorFaces : public engine::Component {
    NOVELA_COMPONENT(ActorFaces)
public:
    std::vector<ActorFace> maleFaces;
    std::vector<ActorFace> femaleFaces;

    /// ACTOR's face, or null when its gender has no faces or its table has no such actor.
    const ActorFace* faceOf(const Person& actor) const;
    /// Shows ACTOR's face on IMAGE, which stays as it was when the actor has none.
    void dress(engine::Image& image, const Person& actor) const;

    /// For every place of a gender's table, which of FACES faces the actor there wears: the first
    /// face no actor offered together with it wears already, going through the table quality by
    /// quality, so each roster's actors all differ when FACES allows.
    static std::vector<std::size_t> faceIndexes(std::size_t faces);
};

} // namespace game
