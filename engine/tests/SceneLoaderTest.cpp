/*
 * Builds scenes from JSON text and compares the result with exact values, rectangles, object order
 * or error messages. The text is parsed first, then built into a Scene whose component fields are
 * filled and whose references to objects and assets are resolved. Many cases go through the
 * fixture's load helper; others parse once and build twice, or read a path on disk. Refusals
 * arrive as SceneError and are compared as whole strings, so their wording, zero-based indices and
 * one-based columns are fixed here. The limits on depth, objects, references and bytes are pinned
 * by number as well.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "ContentFolder.h"
#include "TestComponents.h"
#include "engine/scene/SceneContext.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/TreeWalk.h"
#include "engine/scene/ValueText.h"
#include "engine/registry/TypeInfo.h"
#include "engine/ui/Text.h"

using namespace engine;
using enginetest::Everything;

namespace {

// Gives each test its own content folder and engine, so assets read by one test cannot serve
// another.
class SceneFiles : public ::testing::Test {
protected:
    // Members are constructed before SetUp runs, so the engine already exists when this file is
    // written. The story must therefore be looked up when a scene asks for it, not when the engine
    // starts.
    void SetUp() override { folder.write("stories/call.json", R"({"inkVersion": 21})"); }
    // The first argument is the name that opens error messages: no test writes scenes/T.json,
    // since the text comes from memory. The caller owns the returned Scene and must keep it while
    // using pointers to its objects or components.
    std::unique_ptr<Scene> load(const std::string& text) {
        return SceneLoader::fromText("scenes/T.json", text, "T", 0, engine);
    }
    // Declared before the engine because its path initialises the engine. Members are destroyed in
    // reverse order, so the folder outlives the engine that reads from it.
    enginetest::ContentFolder folder;
    Engine engine{folder.path()};
};

TEST_F(SceneFiles, EveryKindOfFieldIsFilled) {
    // Holder stands before Panel on purpose: its references name objects that the loader has not
    // met yet when it reads them, so they can only be resolved once the objects exist.
    auto scene = load(R"({"objects": [
      {"name": "Holder", "components": [{"type": "Everything",
        "count": -3, "ratio": 0.25, "small": 2, "flag": true, "text": "¿Qué tal?",
        "colour": "#ff000080", "numbers": [1, 2, 3], "pair": ["a"],
        "target": "Panel/Inner", "recorder": "Panel/Inner", "panels": ["Panel", "Panel/Inner"],
        "story": "stories/call.json", "sameStory": "stories/call.json",
        "actors": [{"nombre": "Lucía", "calidad": 4}]}]},
      {"name": "Panel", "shown": false, "rect": {"anchor": [0, 0], "pivot": [0, 0], "position": [10, 20], "size": [100, 50]},
       "children": [{"name": "Inner", "components": [{"type": "Recorder", "label": "inner"}]}]}
    ]})");
    // Searched by type rather than by path. The check that follows is an ASSERT because every
    // later line dereferences the pointer.
    auto* e = scene->findComponent<Everything>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->count, -3);
    // Exact comparison is sound here, because 0.25 and 2 have exact binary forms.
    EXPECT_EQ(e->ratio, 0.25);
    EXPECT_EQ(e->small, 2.0f);
    EXPECT_TRUE(e->flag);
    EXPECT_EQ(e->text, "¿Qué tal?");
    // The word holds two hexadecimal digits per channel, alpha last: ff is 255/255 = 1, and 80 is
    // 128, which gives 128/255 and not exactly one half.
    EXPECT_EQ(e->colour, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(e->numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(e->pair[0], "a");
    // The file gives one element for an array of two, so the element left out keeps its default,
    // the empty string.
    EXPECT_EQ(e->pair[1], "");
    // References reach hidden objects and objects defined later in the file.
    ASSERT_NE(e->target, nullptr);
    EXPECT_EQ(e->target->path(), "Panel/Inner");
    // The file names an object, but the field's type is a component: the loader takes the Recorder
    // found on that object.
    ASSERT_NE(e->recorder, nullptr);
    EXPECT_EQ(e->recorder->label, "inner");
    ASSERT_EQ(e->panels.size(), 2u);
    // The same path, written once in a list and once in a plain field, must give the same object
    // and not a copy.
    EXPECT_EQ(e->panels[1], e->target);
    // An asset named twice is read once and shared.
    ASSERT_NE(e->story, nullptr);
    // Comparing shared pointers compares addresses, so equal contents in two separate assets would
    // not pass.
    EXPECT_EQ(e->story, e->sameStory);
    EXPECT_EQ(e->story->text(), R"({"inkVersion": 21})");
    // Each element of the list is a JSON object that fills one Actor record by its described field
    // names.
    ASSERT_EQ(e->actors.size(), 1u);
    EXPECT_EQ(e->actors[0].nombre, "Lucía");
    EXPECT_EQ(e->actors[0].calidad, 4);
    // Anchor and pivot at zero put the rectangle's corner at the position itself, and being hidden
    // does not stop the rectangle from being computed.
    EXPECT_EQ(scene->findIncludingHidden("Panel")->screenRect(), (Rect{10, 20, 100, 50}));
}

// Every object, its rectangle and every field of every component, as text.
std::string dump(Scene& scene) {
    std::string s;
    // Each object gives one line with its path, a mark if it is hidden itself, and the x and y of
    // its rectangle, followed by one line per component. The walk order is part of the text, so
    // two scenes whose children stand in another order give different dumps.
    walkBelow(scene.root(), [&](SceneObject& o) {
        s += o.path() + (o.shownSelf() ? "" : " (hidden)") + " at " + std::to_string(o.screenRect().x) + "," +
             std::to_string(o.screenRect().y) + "\n";
        for (auto& c : o.components()) {
            const TypeInfo& type = c->typeInfo();
            s += "  " + type.name + ":";
            // Static fields are left out: their value belongs to the class and not to this scene,
            // so it would say nothing about how the scene was built.
            for (const auto& field : type.fields)
                if (!field.isStatic) s += " " + field.name + "=" + valueText(field.get(type.self(c.get())));
            s += "\n";
        }
    });
    return s;
}

// A parsed file is built many times over (each new run of the game); the later builds replay
// the first, and must give the same scene, with references into their own objects.
TEST_F(SceneFiles, BuildingAFileAgainGivesTheSameSceneWithItsOwnObjects) {
    // First and Second each hold an Inner. They are not siblings, so the bare name is accepted and
    // resolves to the earlier one, under First, whose label is "first". First is hidden, so the
    // replay has to carry that over too.
    const auto file = SceneLoader::parse("scenes/T.json", R"({"objects": [
      {"name": "First", "shown": false, "children": [{"name": "Inner", "components": [{"type": "Recorder", "label": "first"}]}]},
      {"name": "Second", "children": [{"name": "Inner", "components": [{"type": "Recorder", "label": "second"}]}]},
      {"name": "Holder", "position": [3, 4], "components": [{"type": "Everything", "count": 7, "text": "hola",
        "target": "Inner", "recorder": "Inner", "panels": ["First", "Holder"],
        "story": "stories/call.json", "actors": [{"nombre": "Lucía", "calidad": 4}]}]},
      {"name": "Panel", "rect": {"anchor": [0, 0], "pivot": [0, 0], "position": [10, 20], "size": [100, 50]}}
    ]})");
    // Both scenes stay alive together, so their objects have different addresses and the pointer
    // checks below would notice a reference that led into the first scene.
    auto first = SceneLoader::build(*file, "T", 0, engine);
    auto second = SceneLoader::build(*file, "T", 0, engine);
    // The objects differ between the scenes, so equal text also requires a reference to be written
    // the same way for the matching object in each.
    EXPECT_EQ(dump(*second), dump(*first));
    auto* e = second->findComponent<Everything>();
    ASSERT_NE(e, nullptr);
    // A path leads to the first object it names, in the new scene.
    EXPECT_EQ(e->target, second->root().children()[0]->children()[0].get());
    ASSERT_NE(e->recorder, nullptr);
    EXPECT_EQ(e->recorder->label, "first");
    // Holder names itself in its own list, so a reference to the object that carries the component
    // has to be remapped as well.
    EXPECT_EQ(e->panels[1], second->findIncludingHidden("Holder"));
    EXPECT_FALSE(second->findIncludingHidden("First")->shownSelf());
}

// A build that fails leaves nothing behind: building the same file again fails the same way.
TEST_F(SceneFiles, AFileThatFailsToBuildFailsTheSameWayAgain) {
    // The parse succeeds, because a missing object is only noticed while building. The component
    // also has a count that can be set, so the build has work behind it when the reference is
    // refused.
    const auto file = SceneLoader::parse(
        "scenes/T.json", R"({"objects": [{"name": "A", "components": [{"type": "Everything", "count": 1, "target": "Ghost"}]}]})");
    // The first attempt has no earlier build to replay and the second follows a refused one. Both
    // must give the same message.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            SceneLoader::build(*file, "T", 0, engine);
            // ADD_FAILURE records the problem and lets the loop go on, so the second attempt is
            // still made.
            ADD_FAILURE() << "built at attempt " << attempt;
        } catch (const SceneError& e) {
            EXPECT_EQ(std::string(e.what()), "scenes/T.json: A: field Everything.target: no object Ghost in the scene");
        }
    }
}

TEST_F(SceneFiles, RectanglesFollowAnchorsPivotAndParent) {
    // Centred gives neither anchor nor pivot, so it also pins the defaults, which are the middle
    // for both.
    auto scene = load(R"({"objects": [
      {"name": "Full", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]}, "children": [
        {"name": "Centred", "rect": {"size": [200, 100]}},
        {"name": "BottomRight", "rect": {"anchor": [1, 1], "pivot": [1, 1], "position": [-10, -10], "size": [50, 50]}},
        {"name": "Inset", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-40, -40]}}
      ]}
    ]})");
    // Anchors from 0 to 1 stretch over the whole parent, which for a top-level object is the 1920
    // by 1080 screen.
    EXPECT_EQ(scene->findIncludingHidden("Full")->screenRect(), (Rect{0, 0, 1920, 1080}));
    // Centred in its parent: (1920 - 200) / 2 = 860 and (1080 - 100) / 2 = 490.
    EXPECT_EQ(scene->findIncludingHidden("Centred")->screenRect(), (Rect{860, 490, 200, 100}));
    // The anchor is the parent's corner (1920, 1080). The position moves it to (1910, 1070), and a
    // pivot of 1 takes off the full size of 50, giving (1860, 1020). A larger y is lower on the
    // screen.
    EXPECT_EQ(scene->findIncludingHidden("BottomRight")->screenRect(), (Rect{1860, 1020, 50, 50}));
    // With separate anchors the size is added to the stretched span: 1920 - 40 = 1880 and 1080 -
    // 40 = 1040. The default pivot shares the loss between both sides, hence the corner at (20,
    // 20).
    EXPECT_EQ(scene->findIncludingHidden("Inset")->screenRect(), (Rect{20, 20, 1880, 1040}));
}

// One scene text and the complete message it must give, file name included.
struct BadFile {
    const char* text;
    const char* message;
};

TEST_F(SceneFiles, ABadFileStopsTheLoadWithOneMessage) {
    // A message gives the path of the object and then the field, with elements counted from 0. An
    // object without a name is called by its index instead. In the first case the comma is
    // accepted and the brace after it, at column 16, is what the parser reports. 3000000000 is
    // refused because the field is an int, whose largest value is 2147483647.
    const BadFile cases[] = {
        {"{\"objects\": [\n  {\"name\": \"A\",}\n]}", "scenes/T.json: JSON syntax error at line 2, column 16"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
         "scenes/T.json: A: unknown component Nope"},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Everything", "cuenta": 1}]}]}]})",
         "scenes/T.json: A/B: field Everything.cuenta: unknown field of Everything"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Everything", "count": "three"}]}]})",
         "scenes/T.json: A: field Everything.count: expected an integer, found a string"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Everything", "count": 3000000000}]}]})",
         "scenes/T.json: A: field Everything.count: the integer 3000000000 is out of range"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Everything", "numbers": [1, "x"]}]}]})",
         "scenes/T.json: A: field Everything.numbers: element 1: expected an integer, found a string"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Everything", "target": "Ghost"}]}]})",
         "scenes/T.json: A: field Everything.target: no object Ghost in the scene"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Everything", "recorder": "A"}]}]})",
         "scenes/T.json: A: field Everything.recorder: no Recorder on A"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Everything", "story": "stories/none.json"}]}]})",
         "scenes/T.json: A: field Everything.story: stories/none.json: cannot be read: No such file or directory"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Everything", "actors": [{"nombre": 1}]}]}]})",
         "scenes/T.json: A: field Everything.actors: element 0: nombre: expected a string, found an integer"},
        {R"({"objects": [{"name": "A", "shown": 1}]})", "scenes/T.json: A: field shown: expected a boolean"},
        {R"({"objects": [{"name": "A", "rect": {"size": [1]}}]})",
         "scenes/T.json: A: field rect.size: expected a point [x, y], found a list"},
        {R"({"objects": [{"name": "A", "colour": "#fff"}]})", "scenes/T.json: A: unknown key \"colour\""},
        {R"({"objects": [{"children": []}]})", "scenes/T.json: objects[0]: every object needs a \"name\" string"},
        {R"({"things": []})", "scenes/T.json: scene: unknown key \"things\""},
    };
    // Each text must throw SceneError. Another kind of exception is not caught here, so it ends
    // the test as a failure.
    for (const auto& c : cases) {
        try {
            load(c.text);
            ADD_FAILURE() << "loaded: " << c.text;
        } catch (const SceneError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.text;
        }
    }
}

// Values that a field or a rectangle cannot mean are refused where they stand, as unknown keys
// are: a misspelt word, a size below nothing, a colour channel written as 0..255, a key given
// twice, a path that two siblings of one name make ambiguous.
TEST_F(SceneFiles, ValuesThatMeanNothingAreRefusedWithTheirPlace) {
    // Wraps one component in an otherwise valid scene with a single object A, so the field
    // messages below start with "A: field" and the component's text is the only thing that can be
    // refused.
    auto on = [](const std::string& component) {
        return R"({"objects": [{"name": "A", "components": [)" + component + "]}]}";
    };
    // The same wrapping for a rectangle, which belongs to the object itself and not to a
    // component.
    auto rect = [](const std::string& r) { return R"({"objects": [{"name": "A", "rect": )" + r + "}]}"; };
    // These pieces are put together in two ways below: once with a single Panel that has two
    // children named Label, and once with a second Panel beside it. In the latter the message is
    // about the two Panels, the first step of the path that can be read in two ways.
    const std::string panelWithTwoLabels =
        R"({"name": "Panel", "children": [{"name": "Label"}, {"name": "Label"}]})";
    const std::string holder = R"({"name": "H", "components": [{"type": "Everything", "target": "Panel/Label"}]})";
    // Messages leave out the file name, which the loop adds. The size rule is applied per axis:
    // with anchors [0, 0] and [0, 1] the x anchors meet, so a width of -10 is refused even though
    // the height stretches. A repeated key is reported where its second copy starts: in the text
    // with two "objects" lists, the second begins at column 17.
    const std::pair<std::string, std::string> cases[] = {
        {on(R"({"type": "Text", "alignment": "centre"})"),
         R"(A: field Text.alignment: expected one of "left", "center", "right", found "centre")"},
        {on(R"({"type": "Text", "verticalAlignment": 2})"),
         R"(A: field Text.verticalAlignment: expected one of "top", "middle", "bottom", found an integer)"},
        {on(R"({"type": "Text", "fontSize": 0})"), "A: field Text.fontSize: must be at least 4, found 0"},
        {on(R"({"type": "Text", "fontSize": -12})"), "A: field Text.fontSize: must be at least 4, found -12"},
        {on(R"({"type": "Text", "fontSize": 0.5})"), "A: field Text.fontSize: must be at least 4, found 0.5"},
        {on(R"({"type": "Everything", "colour": [255, 0, 0]})"),
         "A: field Everything.colour: a colour channel is a fraction from 0 to 1, found 255"},
        {on(R"({"type": "Image", "color": [0, -0.5, 0, 1]})"),
         "A: field Image.color: a colour channel is a fraction from 0 to 1, found -0.5"},
        {on(R"({"type": "Camera", "orthographicSize": -540})"),
         "A: field Camera.orthographicSize: must be above 0, found -540"},
        {on(R"({"type": "Camera", "orthographicSize": 0})"), "A: field Camera.orthographicSize: must be above 0, found 0"},
        {on(R"({"type": "NavMeshAgent", "speed": -1})"), "A: field NavMeshAgent.speed: cannot be negative, found -1"},
        {on(R"({"type": "NavMeshAgent", "acceleration": 0})"),
         "A: field NavMeshAgent.acceleration: must be above 0, found 0"},
        {on(R"({"type": "BoxCollider2D", "size": [-1, 2]})"),
         "A: field BoxCollider2D.size: cannot be negative, found [-1, 2]"},
        {rect(R"({"anchor": [1.5, 0]})"),
         "A: field rect.anchor: an anchor is a fraction of the parent from 0 to 1, found [1.5, 0]"},
        {rect(R"({"anchorMin": [0, -0.25]})"),
         "A: field rect.anchorMin: an anchor is a fraction of the parent from 0 to 1, found [0, -0.25]"},
        {rect(R"({"anchorMin": [0.6, 0], "anchorMax": [0.4, 1]})"),
         "A: field rect.anchorMax: lies left of or above anchorMin [0.6, 0], found [0.4, 1]"},
        {rect(R"({"size": [-10, 20]})"), "A: field rect.size: cannot be negative where the anchors meet, found [-10, 20]"},
        {rect(R"({"anchorMin": [0, 0], "anchorMax": [0, 1], "size": [-10, -10]})"),
         "A: field rect.size: cannot be negative where the anchors meet, found [-10, -10]"},
        {"{\"objects\": [{\"name\": \"A\",\n  \"shown\": true, \"name\": \"B\"}]}",
         "line 2, column 18: objects[0]: the key \"name\" is given twice"},
        {R"({"objects": [], "objects": []})", "line 1, column 17: the key \"objects\" is given twice"},
        {on(R"({"type": "Text", "fontSize": 30, "fontSize": 40})"),
         "line 1, column 76: objects[0].components[0]: the key \"fontSize\" is given twice"},
        {R"({"objects": [)" + panelWithTwoLabels + ", " + holder + "]}",
         "H: field Everything.target: the path Panel/Label could mean more than one object: Panel has two objects "
         "named Label"},
        {R"({"objects": [{"name": "Panel", "children": [{"name": "Label"}]}, )" + panelWithTwoLabels + ", " + holder +
             "]}",
         "H: field Everything.target: the path Panel/Label could mean more than one object: the scene has two "
         "objects named Panel"},
    };
    for (const auto& [text, message] : cases) {
        // The result of load is dropped, because only the refusal matters.
        try {
            load(text);
            ADD_FAILURE() << "loaded: " << text;
        } catch (const SceneError& e) {
            EXPECT_EQ(std::string(e.what()), "scenes/T.json: " + message) << text;
        }
    }
    // Siblings may share a name that no path has to tell apart, and a stretched rectangle's
    // size may shrink its span.
    EXPECT_NO_THROW(load(R"({"objects": [)" + panelWithTwoLabels +
                         R"(, {"name": "Inset", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-40, -40]}}]})"));
}

// An enumerated field is read and written as its word, and a write that a field's check refuses
// leaves the field as it was.
TEST_F(SceneFiles, EnumeratedAndCheckedFieldsThroughTheRegistry) {
    // All three values differ from what later lines write, so a write that had no effect would
    // show.
    auto scene = load(R"({"objects": [{"name": "A", "components": [
        {"type": "Text", "alignment": "left", "verticalAlignment": "bottom", "fontSize": 28}]}]})");
    auto* text = scene->findComponent<Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->alignment, TextAlignment::Left);
    EXPECT_EQ(text->verticalAlignment, VerticalAlignment::Bottom);
    const TypeInfo& type = text->typeInfo();
    // Reading through the registry gives the word used in the file and not the enumerator's
    // number.
    EXPECT_EQ(type.field("alignment")->get(text), Value("left"));
    // Setting a field needs a context in which references could be resolved. This one looks in the
    // scene that holds the component.
    SceneContext context(*scene);
    type.field("alignment")->set(text, Value("right"), context);
    EXPECT_EQ(text->alignment, TextAlignment::Right);
    // The minimum font size is 4, so 2 is refused with FieldError. There is no file to name here,
    // hence no SceneError. The field must still hold the 28 from the file.
    EXPECT_THROW(type.field("fontSize")->set(text, Value(2), context), FieldError);
    EXPECT_EQ(text->fontSize, 28);
}

std::string repeated(const std::string& piece, std::size_t times) {
    std::string s;
    // The final length is known, so a single reservation avoids growing the string again and again
    // for tens of thousands of pieces.
    s.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) s += piece;
    return s;
}

// What a mod or a damaged download may hold. Each is refused with one line naming the file and
// the place, without exhausting the stack, the memory or the patience of whoever loads it.
TEST_F(SceneFiles, HostileTextIsRefusedWithItsPlace) {
    std::string nestedChildren = R"({"name": "x"})";
    // Wraps the text from the inside out, giving 10000 objects around the innermost one. Each wrap
    // opens two levels of JSON, an object and its list of children.
    for (int i = 0; i < 10000; ++i) nestedChildren = R"({"name": "x", "children": [)" + nestedChildren + "]}";
    std::string manyObjects = R"({"objects": [)";
    // The bound is inclusive, so the text holds one object more than allowed. With a limit of 5000
    // the indices run from 0 to 5000, and the last one is the one named in the message.
    for (std::size_t i = 0; i <= SceneLoader::kMaxObjects; ++i) manyObjects += (i ? ",{\"name\": \"o" : "{\"name\": \"o") + std::to_string(i) + "\"}";
    manyObjects += "]}";
    std::string manyReferences = R"({"objects": [{"name": "A", "components": [{"type": "Everything", "panels": [)";
    // One reference too many in the same way: element 10000 is the first beyond the limit. All of
    // them name the one object A, so references are counted and not distinct targets.
    for (std::size_t i = 0; i <= SceneLoader::kMaxReferences; ++i) manyReferences += i ? ", \"A\"" : "\"A\"";
    manyReferences += "]}]}]}";
    // For the brackets, three levels are open before column 40, so the 62nd bracket, at column
    // 101, opens level 65. For the children, the prefix takes 13 columns and two levels, and each
    // wrap takes 27 columns and two more levels: 31 wraps reach level 64 at column 850, and the
    // next brace, at 851, is refused.
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {R"({"objects": [{"name": "A", "position": )" + repeated("[", 30000) + repeated("]", 30000) + "}]}",
         "scenes/T.json: line 1, column 101: nested deeper than 64 levels"},
        {R"({"objects": [)" + nestedChildren + "]}", "scenes/T.json: line 1, column 851: nested deeper than 64 levels"},
        {"{\"objects\": [{\"name\": \"A\",\n  \"position\": [1e400, 0]}]}",
         "scenes/T.json: line 2, column 16: objects[0].position[0]: the number 1e400 is out of range"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Everything", "ratio": -1e400}]}]})",
         "scenes/T.json: line 1, column 75: objects[0].components[0].ratio: the number -1e400 is out of range"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Everything", "ratio": 18446744073709551615}]}]})",
         "scenes/T.json: A: field Everything.ratio: the integer 18446744073709551615 is out of range"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Text", "fontSize": 18446744073709551615}]}]})",
         "scenes/T.json: A: field Text.fontSize: the integer 18446744073709551615 is out of range"},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "children": {}}]}]})",
         "scenes/T.json: A/B: field children: expected a list"},
        {R"({"objects": [{"name": "A"}, {"name": ""}]})", "scenes/T.json: objects[1]: an object's name cannot be empty"},
        {R"({"objects": [{"name": "A", "children": [{"name": "B/C"}]}]})",
         "scenes/T.json: A: children[0]: the name \"B/C\" cannot hold \"/\" or \"#\""},
        {R"({"objects": [{"name": "A#Text"}]})", "scenes/T.json: objects[0]: the name \"A#Text\" cannot hold \"/\" or \"#\""},
        {manyObjects, "scenes/T.json: objects[5000]: a scene holds at most 5000 objects"},
        {manyReferences, "scenes/T.json: A: field Everything.panels: element 10000: a scene holds at most 10000 references to objects"},
        {"", "scenes/T.json: JSON syntax error at line 1, column 1"},
    };
    for (const auto& c : cases) {
        try {
            load(c.text);
            // Some of these texts run to many thousands of characters, so a failure prints just
            // the first 80.
            ADD_FAILURE() << "loaded: " << c.text.substr(0, 80);
        } catch (const SceneError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.text.substr(0, 80);
        }
    }
}

// The loader walks objects with a stack of its own: as deep as a file may nest them, parents
// come before their children and every list keeps its order.
TEST_F(SceneFiles, ObjectsNestAsDeepAsAFileMayInTheirOrder) {
    // 31 is the greatest depth that fits in 64 levels: the outer object and its list take two,
    // each object with children takes two more, so the brace of n31 opens level 2 + 30 * 2 + 1 =
    // 63. A child of n31 would need level 65.
    std::string chain = R"({"name": "n31"})";
    for (int i = 30; i >= 1; --i) chain = R"({"name": "n)" + std::to_string(i) + R"(", "children": [)" + chain + "]}";
    auto scene = load(R"({"objects": [)" + chain + R"(, {"name": "A", "children": [{"name": "B", "children": [{"name": "D"}]},
        {"name": "C"}]}, {"name": "E"}]})");
    // The full path has to resolve step by step, which proves that each object became the child of
    // the one before it.
    std::string deepest = "n1";
    for (int i = 2; i <= 31; ++i) deepest += "/n" + std::to_string(i);
    EXPECT_NE(scene->findIncludingHidden(deepest), nullptr);
    std::string order;
    walkBelow(scene->root(), [&](SceneObject& o) {
        // Skips the chain n1 to n31 so that the expected order stays short.
        if (o.name()[0] != 'n') order += o.name();
    });
    // D comes before C because B's whole subtree is visited before B's sibling.
    EXPECT_EQ(order, "ABDCE");
}

TEST_F(SceneFiles, OnlyARegularFileOfBoundedSizeIsRead) {
    // Also creates the scenes folder, which mkfifo needs, since it does not create parent folders.
    std::filesystem::create_directories(folder.path() + "/scenes/Folder.json");
    const std::string fifo = folder.path() + "/scenes/Pipe.json";
    // Opening a pipe for reading normally waits until a writer appears. No writer ever comes here,
    // so a loader that opened it that way would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // One byte over the limit, all spaces, so the refusal must come from the size and not from a
    // JSON error.
    folder.write("scenes/Huge.json", std::string(SceneLoader::kMaxSceneBytes + 1, ' '));
    // /dev/zero never reaches an end, so it has to be refused by its kind and not by counting
    // bytes. Messages use the scene name given to load and not the path on disk.
    const std::pair<std::string, std::string> cases[] = {
        {folder.path() + "/scenes/Folder.json", "scenes/T.json: is a directory, not a file"},
        {fifo, "scenes/T.json: is not a regular file"},
        {"/dev/zero", "scenes/T.json: is not a regular file"},
        {folder.path() + "/scenes/Huge.json", "scenes/T.json: is larger than 16777216 bytes"},
        {folder.path() + "/scenes/None.json", "scenes/T.json: cannot be read: No such file or directory"},
    };
    for (const auto& [path, message] : cases) {
        try {
            SceneLoader::load("scenes/T.json", path, "T", 0, engine);
            ADD_FAILURE() << "loaded " << path;
        } catch (const SceneError& e) {
            EXPECT_EQ(std::string(e.what()), message) << path;
        }
    }
}

TEST_F(SceneFiles, RegisteredOperationsTakeTheirArgument) {
    auto scene = load(R"({"objects": [{"name": "A", "components": [{"type": "Everything"}]}]})");
    auto* e = scene->findComponent<Everything>();
    const TypeInfo& type = e->typeInfo();
    // The two operations need neither objects nor assets, so those members throw: reaching one
    // would fail the test. Deferred steps run at once, since there is nothing to wait for.
    struct NoContext : ValueContext {
        SceneObject& objectAt(const std::string&) override { throw FieldError("none"); }
        void whenObjectsExist(std::function<void()> step) override { step(); }
        Assets& assets() override { throw FieldError("none"); }
    } context;
    // An empty Value stands for no argument. The count goes from 0 to 1 here, and the next call
    // adds 4 to make 5.
    type.operation("Bump")->call(e, {}, context);
    type.operation("BumpBy")->call(e, Value(4), context);
    EXPECT_EQ(e->count, 5);
    // An argument of the wrong type is refused, and so is an argument for an operation that takes
    // none. Neither call may change the count, which the last line reads as 5 through the
    // registry.
    EXPECT_THROW(type.operation("BumpBy")->call(e, Value("x"), context), FieldError);
    EXPECT_THROW(type.operation("Bump")->call(e, Value(1), context), FieldError);
    EXPECT_EQ(type.field("count")->get(e), Value(5));
}

} // namespace
