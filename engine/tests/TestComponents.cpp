/*
 * Ties the test components to the registry: each describe function binds the names used in scene
 * files to members, and the macro after it registers the type. A name bound here is the spelling
 * that JSON texts and error messages use.
 */
#include "TestComponents.h"

#include "engine/scene/Describe.h"

namespace enginetest {

// Created on first use and shared by all callers for the life of the process, so a test that
// compares it has to clear it first.
std::vector<std::string>& journal() {
    static std::vector<std::string> all;
    return all;
}

// The flag has one copy for all instances, so neither a new component nor a reload resets it.
bool Everything::sharedFlag = false;

void Recorder::describe(engine::Describe<Recorder>& d) { d.field("label", &Recorder::label); }

NOVELA_REGISTER(Recorder)

void Everything::describe(engine::Describe<Everything>& d) {
    d.field("count", &Everything::count)
        .field("ratio", &Everything::ratio)
        .field("small", &Everything::small)
        .field("flag", &Everything::flag)
        .field("text", &Everything::text)
        .field("colour", &Everything::colour)
        .field("numbers", &Everything::numbers)
        .field("pair", &Everything::pair)
        .field("target", &Everything::target)
        .field("recorder", &Everything::recorder)
        .field("panels", &Everything::panels)
        .field("story", &Everything::story)
        .field("sameStory", &Everything::sameStory)
        .field("actors", &Everything::actors)
        .staticField("sharedFlag", &Everything::sharedFlag);
    d.op("Bump", &Everything::Bump).op("BumpBy", &Everything::BumpBy);
}

NOVELA_REGISTER(Everything)

void Waiter::describe(engine::Describe<Waiter>&) {}

NOVELA_REGISTER(Waiter)

void Actor::describe(engine::Describe<Actor>& d) {
    d.field("nombre", &Actor::nombre);
    d.field("calidad", &Actor::calidad);
}

NOVELA_REGISTER_RECORD(Actor)

} // namespace enginetest
