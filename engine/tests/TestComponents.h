/*
 * Provides components whose behaviour tests can observe from outside. Recorder writes its
 * lifecycle steps to a journal shared by the process, Everything offers many kinds of field and
 * two operations, and Waiter records how far its routines got. Their describe() functions give the
 * names that scene files use for fields and operations. The journal and the static flag outlive
 * scenes and engines, so a test that reads them should reset them first.
 */
#pragma once
// Small components that the engine tests place in scenes.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Color.h"
#include "engine/scene/Describe.h"

namespace enginetest {

/// Every lifecycle step of every Recorder, in the order they ran: "label:step".
std::vector<std::string>& journal();

class Recorder : public engine::Component {
    NOVELA_COMPONENT(Recorder)
public:
    std::string label;
    static void describe(engine::Describe<Recorder>& d) { d.field("label", &Recorder::label); }

    // The label has to be filled in before this step, or the entry would be just ":awake".
    void awake() override { journal().push_back(label + ":awake"); }
    void onEnable() override { journal().push_back(label + ":enable"); }
    void start() override { journal().push_back(label + ":start"); }
    void update() override { journal().push_back(label + ":update"); }
    void onDisable() override { journal().push_back(label + ":disable"); }
    void onDestroy() override { journal().push_back(label + ":destroy"); }
};

struct Actor {
    NOVELA_RECORD(Actor)
public:
    std::string nombre;
    int calidad = 0;
    // Also used for records inside a list: each entry of "actors" is an object with these keys.
    static void describe(engine::Describe<Actor>& d) {
        d.field("nombre", &Actor::nombre);
        d.field("calidad", &Actor::calidad);
    }
};

/// One field of every kind a scene can set.
class Everything : public engine::Component {
    NOVELA_COMPONENT(Everything)
public:
    int count = 0;
    double ratio = 0;
    float small = 0;
    bool flag = false;
    std::string text;
    engine::Color colour;
    std::vector<int> numbers;
    // Two elements whatever the file gives; a shorter list leaves the rest empty.
    std::array<std::string, 2> pair;
    // The raw pointers here are references into a scene that owns the objects; they must not be
    // deleted, nor used after it is gone.
    engine::SceneObject* target = nullptr;
    Recorder* recorder = nullptr;
    std::vector<engine::SceneObject*> panels;
    // Shared ownership lets two fields hold the very same asset, which the loader tests check by
    // comparing pointers.
    std::shared_ptr<engine::TextAsset> story;
    std::shared_ptr<engine::TextAsset> sameStory;
    std::vector<Actor> actors;
    // One value for the class, so reloading a scene does not reset it.
    static bool sharedFlag;

    static void describe(engine::Describe<Everything>& d) {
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
    // Operations with and without an argument, so that tests can check both forms of call.
    void Bump() { ++count; }
    void BumpBy(int n) { count += n; }
};

/// Runs a routine that the test hands it, once started.
class Waiter : public engine::Component {
    NOVELA_COMPONENT(Waiter)
public:
    static void describe(engine::Describe<Waiter>&) {}
    std::vector<std::string> steps;

    engine::Routine waitReal(double s) {
        co_await engine::waitRealSeconds(s);
        steps.push_back("real");
    }
    engine::Routine waitGame(double s) {
        co_await engine::waitGameSeconds(s);
        steps.push_back("game");
    }
    engine::Routine everyFrame() {
        for (;;) {
            // Recorded before the wait, so the first entry appears as soon as the routine is
            // started. The loop has no end: the routine runs until it is stopped from outside.
            steps.push_back("frame");
            co_await engine::nextFrame();
        }
    }
    engine::Routine endOfFrameThenHide() {
        co_await engine::endOfFrame();
        steps.push_back("end of frame");
        // Hiding stops the object's routines, this one included, but the body is running and goes
        // on to the next co_await. It is not resumed from there, so "after hiding" in the steps
        // would mean that the stop had failed.
        object().setShown(false);
        co_await engine::nextFrame();
        steps.push_back("after hiding");
    }
};

} // namespace enginetest
