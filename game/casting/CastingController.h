#pragma once
#include "engine/scene/Describe.h"

namespace game {

/// The cast roster: the male and female actors on offer for the studio's reputation.
/// Still to be built; the phase controller only holds a reference to it.
class CastingController : public engine::Component {
    NOVELA_COMPONENT(CastingController)
public:
    static void describe(engine::Describe<CastingController>&) {}
};

} // namespace game
