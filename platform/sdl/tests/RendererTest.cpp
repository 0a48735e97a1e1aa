#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/camera/SpriteRenderer.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/tests/ContentFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/sdl/Renderer.h"
#include "SoftwareTarget.h"

using engine::InputEvent;
using sdltest::Rgba;
using sdltest::sameColour;
using sdltest::SoftwareTarget;

namespace {

// A dark backdrop, a button, a label and a picture, each where a test can find its pixels.
const char* kScene = R"({"objects": [
  {"name": "Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]}, "components": [{"type": "Canvas"}], "children": [
    {"name": "Backdrop", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
     "components": [{"type": "Image", "color": "#204060", "raycastTarget": false}]},
    {"name": "Button", "rect": {"anchor": [0, 0], "pivot": [0, 0], "position": [100, 100], "size": [400, 200]},
     "components": [{"type": "Image", "color": "#c08040"}, {"type": "Button"}]},
    {"name": "Label", "rect": {"anchor": [0, 0], "pivot": [0, 0], "position": [100, 400], "size": [800, 100]},
     "components": [{"type": "Text", "text": "Hola", "fontSize": 40, "color": "#ffffff"}]},
    {"name": "Picture", "rect": {"anchor": [0, 0], "pivot": [0, 0], "position": [1000, 100], "size": [601, 150]},
     "components": [{"type": "Image", "sprite": "halves.svg"}]}
  ]}
]})";

// Red on the left half, green on the right, with nothing soft in between.
const char* kHalves = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="10" viewBox="0 0 40 10">
  <rect x="0" y="0" width="20" height="10" fill="#ff0000"/><rect x="20" y="0" width="20" height="10" fill="#00ff00"/>
</svg>)";

const Rgba kBackdrop{0x20, 0x40, 0x60, 255};
const Rgba kButton{0xc0, 0x80, 0x40, 255};

Rgba times(Rgba c, double k) { return {int(c.r * k + 0.5), int(c.g * k + 0.5), int(c.b * k + 0.5), 255}; }

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.write("halves.svg", kHalves);
        engine.setScene(engine::SceneLoader::fromText("test.json", kScene, "Test", 0, engine));
        std::string error;
        renderer = sdlfront::Renderer::create(target.renderer(), engine.log(), error);
        ASSERT_TRUE(renderer) << error;
    }
    template <class T> T& component(const char* path) {
        return *engine.activeScene()->findIncludingHidden(path)->getComponent<T>();
    }
    void frame() {
        engine.frame(1.0 / 60);
        renderer->draw(engine);
    }
    void pointer(InputEvent::Kind kind, engine::Vec2 at) {
        engine.input().queue({kind, at, ""});
        frame();
    }

    enginetest::ContentFolder folder;
    engine::Engine engine{folder.path()};
    SoftwareTarget target{1920, 1080};
    std::unique_ptr<sdlfront::Renderer> renderer;
};

TEST_F(RendererTest, DrawsEachButtonStateWithItsTint) {
    const engine::Vec2 on{300, 200}, off{1500, 900};
    struct Case {
        const char* state;
        std::function<void()> reach;
        Rgba colour;
    };
    // A disabled button is see-through: half of the backdrop shows.
    const double a = 128 / 255.0;
    const Rgba disabled{int(kButton.r * 0.6 * a + kBackdrop.r * (1 - a) + 0.5),
                        int(kButton.g * 0.6 * a + kBackdrop.g * (1 - a) + 0.5),
                        int(kButton.b * 0.6 * a + kBackdrop.b * (1 - a) + 0.5), 255};
    const Case cases[] = {
        {"normal", [&] { pointer(InputEvent::Kind::MouseMove, off); }, kButton},
        {"hover", [&] { pointer(InputEvent::Kind::MouseMove, on); }, times(kButton, 0.92)},
        {"pressed", [&] { pointer(InputEvent::Kind::MouseDown, on); }, times(kButton, 0.75)},
        {"released", [&] { pointer(InputEvent::Kind::MouseUp, on); }, times(kButton, 0.92)},
        {"disabled", [&] { component<engine::Button>("Button").interactable = false; frame(); }, disabled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        c.reach();
        EXPECT_TRUE(sameColour(target.pixel(110, 110), c.colour));
    }
}

// Objects draw in hierarchy order, each over those before it; a hidden object draws nothing, and
// nor does anything below it.
TEST_F(RendererTest, DrawsShownObjectsInHierarchyOrder) {
    auto shown = [&](const char* path, bool on) { engine.activeScene()->findIncludingHidden(path)->setShown(on); };
    const Rgba black{0, 0, 0, 255};
    frame();
    EXPECT_TRUE(sameColour(target.pixel(110, 110), kButton));
    shown("Button", false);
    frame();
    EXPECT_TRUE(sameColour(target.pixel(110, 110), kBackdrop));
    shown("Button", true);
    shown("Canvas", false);
    frame();
    EXPECT_TRUE(sameColour(target.pixel(110, 110), black));
    EXPECT_TRUE(sameColour(target.pixel(1500, 900), black));
}

// An SVG is rasterised at the exact size it covers, so its edges stay hard however it is
// stretched, and drawn again when that size changes.
TEST_F(RendererTest, PicturesAreRasterisedAtTheirDrawnSize) {
    frame();
    EXPECT_TRUE(sameColour(target.pixel(1000, 175), {255, 0, 0, 255}));
    EXPECT_TRUE(sameColour(target.pixel(1299, 175), {255, 0, 0, 255}));
    EXPECT_TRUE(sameColour(target.pixel(1301, 175), {0, 255, 0, 255}));
    EXPECT_TRUE(sameColour(target.pixel(1600, 175), {0, 255, 0, 255}));
    EXPECT_TRUE(sameColour(target.pixel(1601, 175), kBackdrop));
    EXPECT_EQ(renderer->pictures().rasters(), 1);

    frame();
    EXPECT_EQ(renderer->pictures().rasters(), 1);
    engine.activeScene()->findIncludingHidden("Picture")->transform().size = {300, 150};
    frame();
    EXPECT_EQ(renderer->pictures().rasters(), 2);
    EXPECT_TRUE(sameColour(target.pixel(1149, 175), {255, 0, 0, 255}));
    EXPECT_TRUE(sameColour(target.pixel(1151, 175), {0, 255, 0, 255}));
}

// Swapped colours make a picture of their own: the same file without them keeps its colours.
TEST_F(RendererTest, RecolouredPicturesAreDrawnApartFromTheirFile) {
    frame();
    auto& picture = component<engine::Image>("Picture");
    picture.recolor = {{*engine::Color::fromHex("#ff0000"), *engine::Color::fromHex("#0000ff")}};
    frame();
    EXPECT_TRUE(sameColour(target.pixel(1000, 175), {0, 0, 255, 255}));
    EXPECT_TRUE(sameColour(target.pixel(1301, 175), {0, 255, 0, 255}));
    picture.recolor.clear();
    frame();
    EXPECT_TRUE(sameColour(target.pixel(1000, 175), {255, 0, 0, 255}));
    EXPECT_EQ(renderer->pictures().rasters(), 2);
}

TEST_F(RendererTest, PreserveAspectFitsThePictureInsideItsRectangle) {
    component<engine::Image>("Picture").preserveAspect = true;
    engine.activeScene()->findIncludingHidden("Picture")->transform().size = {400, 400};
    frame();
    // 40x10 fitted into 400x400 at (1000, 100): 400x100, from y 250 to 350.
    EXPECT_TRUE(sameColour(target.pixel(1100, 252), {255, 0, 0, 255}));
    EXPECT_TRUE(sameColour(target.pixel(1100, 347), {255, 0, 0, 255}));
    EXPECT_TRUE(sameColour(target.pixel(1100, 246), kBackdrop));
    EXPECT_TRUE(sameColour(target.pixel(1100, 353), kBackdrop));
}

TEST_F(RendererTest, PlacesLabelsByTheirAlignment) {
    using engine::TextAlignment;
    using engine::VerticalAlignment;
    struct Case {
        TextAlignment alignment;
        VerticalAlignment vertical;
        std::function<bool(const sdltest::Ink&)> placed;
    };
    // The label's rectangle is x 100..900, y 400..500. Lato keeps a fifth of its line below the
    // baseline, which "Hola" leaves empty.
    const Case cases[] = {
        {TextAlignment::Left, VerticalAlignment::Middle,
         [](auto& i) { return i.minX - 100 < 8 && std::abs((i.minY + i.maxY) / 2 - 450) < 8; }},
        {TextAlignment::Right, VerticalAlignment::Middle, [](auto& i) { return 900 - i.maxX < 8; }},
        {TextAlignment::Center, VerticalAlignment::Middle,
         [](auto& i) { return std::abs((i.minX + i.maxX) / 2 - 500) < 4; }},
        {TextAlignment::Center, VerticalAlignment::Top, [](auto& i) { return i.minY - 400 < 16; }},
        {TextAlignment::Center, VerticalAlignment::Bottom, [](auto& i) { return 500 - i.maxY <= 20 && i.minY > 450; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.alignment)) + " " + std::to_string(int(c.vertical)));
        auto& text = component<engine::Text>("Label");
        text.alignment = c.alignment;
        text.verticalAlignment = c.vertical;
        frame();
        const sdltest::Ink ink = target.ink(kBackdrop, 0, 330, 1920, 570);
        ASSERT_TRUE(ink.any());
        EXPECT_TRUE(c.placed(ink)) << ink.minX << ".." << ink.maxX << " x " << ink.minY << ".." << ink.maxY;
    }
}

TEST_F(RendererTest, WrapsLongLabelsToTheirWidthOnlyWhenAsked) {
    auto& text = component<engine::Text>("Label");
    text.text = "¿Dónde está la señora? ¡Qué telenovela más larga y más triste!";
    engine.activeScene()->findIncludingHidden("Label")->transform().size = {400, 100};
    frame();
    const sdltest::Ink wrapped = target.ink(kBackdrop, 0, 330, 1920, 570);
    EXPECT_LE(wrapped.width(), 400);
    EXPECT_GT(wrapped.height(), 2 * 40);

    text.wrap = false;
    frame();
    const sdltest::Ink line = target.ink(kBackdrop, 0, 330, 1920, 570);
    EXPECT_GT(line.width(), 800);
    EXPECT_LT(line.height(), 1.5 * 40);
}

// Labels are laid out again only when their glyphs would change; a colour is a tint.
TEST_F(RendererTest, AnUnchangedLabelIsRenderedOnce) {
    frame();
    frame();
    EXPECT_EQ(renderer->labels().renders(), 1);
    component<engine::Text>("Label").color = {1, 0, 0, 1};
    frame();
    EXPECT_EQ(renderer->labels().renders(), 1);
    EXPECT_TRUE(target.shows({255, 0, 0, 255}, 100, 400, 900, 500));
    component<engine::Text>("Label").text = "Adiós";
    frame();
    EXPECT_EQ(renderer->labels().renders(), 2);
}

// A world picture under the camera: halves.svg 400x100 world units standing on its pivot at the
// middle of its bottom edge, at world (1000, 540), which this camera shows at canvas (1000, 540).
// A later sibling covers the right end of it.
const char* kWorldScene = R"({"objects": [
  {"name": "Camera", "position": [960, 540], "components": [{"type": "Camera", "orthographicSize": 540}]},
  {"name": "Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]}, "components": [{"type": "Canvas"}], "children": [
    {"name": "Backdrop", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
     "components": [{"type": "Image", "color": "#204060", "raycastTarget": false}]},
    {"name": "Walker", "position": [1000, 540],
     "components": [{"type": "SpriteRenderer", "sprite": "halves.svg", "size": [400, 100], "pivot": [0.5, 0]}]},
    {"name": "Cover", "rect": {"anchor": [0, 0], "pivot": [0, 0], "position": [1150, 0], "size": [770, 1080]},
     "components": [{"type": "Image", "color": "#c08040"}]}
  ]}
]})";

TEST_F(RendererTest, WorldPicturesStandOnTheirPivotThroughTheCameraAndTurnAboutIt) {
    engine.setScene(engine::SceneLoader::fromText("world.json", kWorldScene, "World", 0, engine));
    engine::SceneObject& walker = *engine.activeScene()->findIncludingHidden("Walker");
    const Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255};
    frame();
    EXPECT_TRUE(sameColour(target.pixel(805, 445), red));
    EXPECT_TRUE(sameColour(target.pixel(995, 535), red));
    EXPECT_TRUE(sameColour(target.pixel(1005, 535), green));
    EXPECT_TRUE(sameColour(target.pixel(1100, 545), kBackdrop)) << "nothing below the pivot";
    EXPECT_TRUE(sameColour(target.pixel(1100, 435), kBackdrop)) << "nothing above its height";
    EXPECT_TRUE(sameColour(target.pixel(1180, 490), kButton)) << "the later sibling covers it";

    // Flipped, it is mirrored about its pivot: with the pivot a quarter in from its left the
    // picture spans 700 to 1100, its red half now on the right.
    auto& sprite = *walker.getComponent<engine::SpriteRenderer>();
    sprite.pivot = {0.25, 0};
    sprite.flipX = true;
    frame();
    EXPECT_TRUE(sameColour(target.pixel(705, 490), green));
    EXPECT_TRUE(sameColour(target.pixel(895, 490), green));
    EXPECT_TRUE(sameColour(target.pixel(905, 490), red));
    EXPECT_TRUE(sameColour(target.pixel(1095, 490), red));
    EXPECT_TRUE(sameColour(target.pixel(1105, 490), kBackdrop));
    sprite.pivot = {0.5, 0};
    sprite.flipX = false;

    // A quarter turn counterclockwise, as the world turns: the picture lies left of the pivot's
    // line, its left (red) half now below the pivot.
    walker.transform().rotation = {0, 0, 90};
    frame();
    EXPECT_TRUE(sameColour(target.pixel(950, 640), red));
    EXPECT_TRUE(sameColour(target.pixel(950, 440), green));
    EXPECT_TRUE(sameColour(target.pixel(1050, 490), kBackdrop));

    // A picture thousands of screens across is named once and left undrawn, never rasterised.
    {
        engine::LogCapture log(engine.log());
        walker.getComponent<engine::SpriteRenderer>()->size = {1e9, 1e9};
        frame();
        frame();
        // A screenshot's renderer of its own says nothing new either.
        std::string error;
        auto another = sdlfront::Renderer::create(target.renderer(), engine.log(), error);
        ASSERT_TRUE(another) << error;
        another->draw(engine);
        EXPECT_EQ(log.count("World: Canvas/Walker: the SpriteRenderer's picture is too large or too far away to draw"), 1);
        EXPECT_TRUE(sameColour(target.pixel(900, 490), kBackdrop));
        walker.getComponent<engine::SpriteRenderer>()->size = {400, 100};
    }

    // Without a camera no world picture is drawn.
    walker.transform().rotation = {};
    engine.activeScene()->findIncludingHidden("Camera")->setShown(false);
    frame();
    EXPECT_TRUE(sameColour(target.pixel(900, 490), kBackdrop));
}

// Sizes no scene means but a hand-edited one may hold: each frame still draws what the window
// can show, at the window's resolution, in the time of an ordinary frame.
TEST_F(RendererTest, AnyDrawnSizeCostsNoMoreThanTheWindow) {
    engine::SceneObject& picture = *engine.activeScene()->findIncludingHidden("Picture");
    // 100000 pixels wide, with the border between its halves in the middle of the window.
    picture.transform().position = {960 - 50000, 100};
    picture.transform().size = {100000, 150};
    frame();
    EXPECT_TRUE(sameColour(target.pixel(958, 175), {255, 0, 0, 255}));
    EXPECT_TRUE(sameColour(target.pixel(962, 175), {0, 255, 0, 255}));
    EXPECT_TRUE(sameColour(target.pixel(962, 300), kBackdrop));

    const engine::Vec2 sizes[] = {{1e300, 1e300}, {1e300, -1e300}, {INFINITY, 10}, {NAN, 10}, {10, -INFINITY}};
    for (engine::Vec2 size : sizes) {
        picture.transform().size = size;
        frame();
        EXPECT_TRUE(sameColour(target.pixel(110, 110), kButton)) << size.x << " x " << size.y;
    }
    auto& label = component<engine::Text>("Label");
    const double fontSizes[] = {1e300, -5, NAN, INFINITY};
    for (double fontSize : fontSizes) {
        label.fontSize = fontSize;
        frame();
    }
}

// SDL_ttf takes seconds to wrap a long text; a label shows the start of it, cut with an
// ellipsis, and says so once.
TEST_F(RendererTest, ALabelTooLongToDrawIsCutOnce) {
    auto& label = component<engine::Text>("Label");
    engine::LogCapture log(engine.log());
    const std::pair<std::string, bool> texts[] = {
        {std::string(100000, 'x'), true}, {std::string(8 << 20, 'y'), false}, {std::string(40000, '\n'), true}};
    for (const auto& [text, wrap] : texts) {
        label.text = text;
        label.wrap = wrap;
        frame();
        frame();
    }
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[0].text, "the label \"" + std::string(40, 'x') +
                                       "...\" is too long to draw whole (100000 bytes); it is cut after 1024");
    EXPECT_EQ(renderer->labels().renders(), 3); // each text once
    // A screenshot draws with a renderer of its own, and says nothing new.
    std::string error;
    auto another = sdlfront::Renderer::create(target.renderer(), engine.log(), error);
    ASSERT_TRUE(another) << error;
    another->draw(engine);
    EXPECT_EQ(log.lines().size(), 3u);
}

TEST_F(RendererTest, LetterboxesTheCanvasWithBlackBars) {
    SoftwareTarget square(1000, 1000);
    std::string error;
    auto r = sdlfront::Renderer::create(square.renderer(), engine.log(), error);
    ASSERT_TRUE(r) << error;
    r->draw(engine);
    // The canvas is 562.5 pixels high, from y 218.75.
    EXPECT_TRUE(sameColour(square.pixel(500, 100), {0, 0, 0, 255}));
    EXPECT_TRUE(sameColour(square.pixel(500, 217), {0, 0, 0, 255}));
    EXPECT_TRUE(sameColour(square.pixel(900, 221), kBackdrop));
    EXPECT_TRUE(sameColour(square.pixel(900, 778), kBackdrop));
    EXPECT_TRUE(sameColour(square.pixel(500, 782), {0, 0, 0, 255}));
    // And the button is where the canvas puts it: canvas (110, 110) at scale 0.52.
    EXPECT_TRUE(sameColour(square.pixel(60, 280), kButton));
}

// On a screen wider than the canvas, bleeding images reach out to its edges while everything else
// keeps to the canvas: a colour fills out, a picture drawn wider than the canvas shows its sides,
// and a bar's ends move out to the screen's edges as they are.
const char* kWideScene = R"({"objects": [
  {"name": "Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]}, "components": [{"type": "Canvas"}], "children": [
    {"name": "Bleeds", "rect": {"anchor": [0, 0], "pivot": [0, 0], "position": [0, 0], "size": [1920, 200]},
     "components": [{"type": "Image", "color": "#204060", "bleed": true}]},
    {"name": "Keeps", "rect": {"anchor": [0, 0], "pivot": [0, 0], "position": [0, 200], "size": [1920, 200]},
     "components": [{"type": "Image", "color": "#c08040"}]},
    {"name": "Wide", "rect": {"anchor": [0, 0], "pivot": [0, 0], "position": [0, 400], "size": [1920, 200]},
     "components": [{"type": "Image", "sprite": "wide.svg", "bleed": true}]},
    {"name": "Bar", "rect": {"anchor": [0, 0], "pivot": [0, 0], "position": [0, 600], "size": [1920, 200]},
     "components": [{"type": "Image", "sprite": "bar.svg", "bleed": true, "fixedEnds": 200}]}
  ]}
]})";

// 2560 x 200 on the canvas: red for the 320 pixels left of the canvas, blue for those right of it.
const char* kWide = R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="10" viewBox="0 0 128 10">
  <rect x="0" y="0" width="16" height="10" fill="#ff0000"/><rect x="16" y="0" width="96" height="10" fill="#ffffff"/>
  <rect x="112" y="0" width="16" height="10" fill="#0000ff"/></svg>)";
// 1920 x 200 on the canvas: ends of 200 pixels, red on the left and blue on the right.
const char* kBar = R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="10" viewBox="0 0 96 10">
  <rect x="0" y="0" width="10" height="10" fill="#ff0000"/><rect x="10" y="0" width="76" height="10" fill="#ffffff"/>
  <rect x="86" y="0" width="10" height="10" fill="#0000ff"/></svg>)";

TEST_F(RendererTest, BleedingImagesReachTheEdgesOfAWiderScreen) {
    folder.write("wide.svg", kWide);
    folder.write("bar.svg", kBar);
    engine.setScene(engine::SceneLoader::fromText("wide.json", kWideScene, "Wide", 0, engine));
    engine.frame(1.0 / 60);
    const Rgba black{0, 0, 0, 255}, red{255, 0, 0, 255}, white{255, 255, 255, 255}, blue{0, 0, 255, 255};
    struct Case {
        int width;
        int x, y;
        Rgba colour;
    };
    // At 2400 x 1080 the canvas starts at x 240.
    const Case cases[] = {
        {2400, 10, 100, kBackdrop}, {2400, 2390, 100, kBackdrop}, {2400, 10, 300, black},
        {2400, 250, 300, kButton},  {2400, 2170, 300, black},     {2400, 100, 500, red},
        {2400, 300, 500, white},    {2400, 2300, 500, blue},      {2400, 5, 700, red},
        {2400, 195, 700, red},      {2400, 210, 700, white},      {2400, 2190, 700, white},
        {2400, 2210, 700, blue},    {2400, 2395, 700, blue},
        // At the canvas's own shape nothing changes: the wide picture's sides stay out of sight.
        {1920, 5, 500, white},      {1920, 1915, 500, white},     {1920, 5, 700, red},
        {1920, 1000, 700, white},   {1920, 1915, 700, blue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " wide at " + std::to_string(c.x) + ", " + std::to_string(c.y));
        SoftwareTarget screen(c.width, 1080);
        std::string error;
        auto r = sdlfront::Renderer::create(screen.renderer(), engine.log(), error);
        ASSERT_TRUE(r) << error;
        r->draw(engine);
        EXPECT_TRUE(sameColour(screen.pixel(c.x, c.y), c.colour));
    }
}

} // namespace
