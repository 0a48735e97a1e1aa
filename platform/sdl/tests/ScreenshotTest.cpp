/*
 * Checks the screenshot writer through real files on disk. One test draws a small scene, reads the
 * PNG back with SDL_image and compares its size and exact colours. The other passes paths that
 * cannot be written and compares the whole error text, system reason included.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tests/ContentFolder.h"
#include "platform/sdl/Screenshot.h"
#include "SoftwareTarget.h"

using sdltest::sameColour;
using sdltest::SoftwareTarget;

namespace {

// The corner image hangs by its bottom-right pivot from the bottom-right anchor, so on a 1920 x
// 1080 canvas it covers x 1820 to 1919 and y 980 to 1079.
const char* kScene = R"({"objects": [
  {"name": "Canvas", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]}, "components": [{"type": "Canvas"}], "children": [
    {"name": "Backdrop", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]}, "components": [{"type": "Image", "color": "#2b1d3a"}]},
    {"name": "Corner", "rect": {"anchor": [1, 1], "pivot": [1, 1], "size": [100, 100]}, "components": [{"type": "Image", "color": "#d94f8a"}]}
  ]}
]})";

// The file is the full canvas, whatever window there is or is not.
TEST(Screenshot, WritesTheWholeCanvasAsPng) {
    enginetest::ContentFolder folder;
    engine::Engine engine(folder.path());
    engine.setScene(engine::SceneLoader::fromText("shot.json", kScene, "Shot", 0, engine));
    const std::string file = folder.path() + "/shot.png";
    std::string error;
    ASSERT_TRUE(sdlfront::writeScreenshot(engine, file, error)) << error;

    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_TRUE(png) << IMG_GetError();
    // pixelOf reads four bytes per pixel, so the picture needs a 32-bit format whatever depth the
    // PNG loaded with.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(png);
    ASSERT_TRUE(rgba);
    EXPECT_EQ(rgba->w, 1920);
    EXPECT_EQ(rgba->h, 1080);
    EXPECT_TRUE(sameColour(SoftwareTarget::pixelOf(rgba, 10, 10), {0x2b, 0x1d, 0x3a, 255}, 0));
    EXPECT_TRUE(sameColour(SoftwareTarget::pixelOf(rgba, 1919, 1079), {0xd9, 0x4f, 0x8a, 255}, 0));
    // The last backdrop column before the square: one pixel too wide, and the square would colour
    // it.
    EXPECT_TRUE(sameColour(SoftwareTarget::pixelOf(rgba, 1819, 1079), {0x2b, 0x1d, 0x3a, 255}, 0));
    SDL_FreeSurface(rgba);
}

// A screenshot that did not reach the disk is a failure that says why, never a silent empty file.
TEST(Screenshot, SaysWhyAFileCannotBeWritten) {
    enginetest::ContentFolder folder;
    engine::Engine engine(folder.path());
    // /dev/full can be opened but refuses the data, so this case fails only if write errors are
    // noticed too.
    const std::pair<std::string, std::string> cases[] = {
        {"/nonexistent/folder/shot.png", "/nonexistent/folder/shot.png: cannot be written: No such file or directory"},
        {"/dev/full", "/dev/full: cannot be written: No space left on device"},
        {folder.path(), folder.path() + ": cannot be written: Is a directory"},
    };
    for (const auto& [file, message] : cases) {
        std::string error;
        EXPECT_FALSE(sdlfront::writeScreenshot(engine, file, error)) << file;
        EXPECT_EQ(error, message);
    }
}

} // namespace
