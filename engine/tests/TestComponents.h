/*
 * Declares components whose behaviour can be observed from outside. Recorder logs its lifecycle to
 * a shared journal, Everything holds values for the loader and the registry to fill, and Waiter
 * offers coroutines that note when they resume. They share no state apart from the journal and one
 * static flag.
 */
#pragma once
// Small components that the engine tests place in scenes.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace enginetest {

/// Every lifecycle step of every Recorder, in the order they ran: "label:step".
std::vector<std::string>& journal();

// The label is read when each step runs, so it must be set before awake for the entries to be told
// apart.
class Recorder : public engine::Component {
    NOVELA_COMPONENT(Recorder)
public:
    std::string label;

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
};

/// One field of every kind a scene can set.
class Everything : public engine::Component {
    NOVELA_COMPONENT(Everything)
public:
    // The defaults matter: tests read them back to prove that a reload made a new component.
    int count = 0;
    double ratio = 0;
    float small = 0;
    bool flag = false;
    std::string text;
    engine::Color colour;
    std::vector<int> numbers;
    std::array<std::string, 2> pair;
    // Plain pointers into the scene, which owns the objects; they are valid only as long as that
    // scene.
    engine::SceneObject* target = nullptr;
    Recorder* recorder = nullptr;
    std::vector<engine::SceneObject*> panels;
    std::shared_ptr<engine::TextAsset> story;
    std::shared_ptr<engine::TextAsset> sameStory;
    std::vector<Actor> actors;
    static bool sharedFlag;

    void Bump() { ++count; }
    void BumpBy(int n) { count += n; }
};

/// Runs a routine that the test hands it, once started.
class Waiter : public engine::Component {
    NOVELA_COMPONENT(Waiter)
public:
    // Each routine appends after a wait has ended, so the list shows when it resumed.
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
        // Never finishes by itself. The first entry is written before the first wait.
        for (;;) {
            steps.push_back("frame");
            co_await engine::nextFrame();
        }
    }
    engine::Routine endOfFrameThenHide() {
        co_await engine::endOfFrame();
        steps.push_back("end of frame");
        // Hides the routine's own object, then waits once more: the last entry appears only if the
        // routine is resumed after that.
        object().setShown(false);
        co_await engine::nextFrame();
        steps.push_back("after hiding");
    }
};

} // namespace enginetest
