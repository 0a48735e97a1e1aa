#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/tests/ContentFolder.h"
#include "platform/sdl/PictureCache.h"
#include "SoftwareTarget.h"

using sdlfront::PictureCache;

namespace {

class PictureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.write("card.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="110" viewBox="0 0 400 110">
  <rect x="0" y="0" width="400" height="110" rx="20" fill="#f3b43f"/></svg>)");
        SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 4, 3, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(png);
        SDL_FillRect(png, nullptr, SDL_MapRGB(png->format, 10, 200, 30));
        ASSERT_EQ(IMG_SavePNG(png, file("dot.png").c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(png);
    }
    std::string file(const char* name) const { return folder.path() + "/" + name; }

    enginetest::ContentFolder folder;
    sdltest::SoftwareTarget target{8, 8};
    PictureCache pictures{target.renderer()};
};

// The window at 1280x720 draws a 400x110 picture at 266.67x73.33; the texture must be exactly
// the pixels it covers, or the renderer stretches it by a pixel and blurs it.
TEST_F(PictureCacheTest, RasterisesAnSvgAtExactlyTheDrawnSize) {
    const std::pair<int, int> sizes[] = {{267, 73}, {400, 110}, {800, 100}, {31, 90}};
    for (auto [w, h] : sizes) {
        const PictureCache::Entry* e = pictures.get(file("card.svg"), w, h);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->width, w);
        EXPECT_EQ(e->height, h);
    }
    EXPECT_EQ(pictures.rasters(), 4);
    SDL_Point natural = pictures.naturalSize(file("card.svg"));
    EXPECT_EQ(natural.x, 400);
    EXPECT_EQ(natural.y, 110);
}

TEST_F(PictureCacheTest, RasterisesAgainOnlyWhenTheDrawnSizeChanges) {
    pictures.get(file("card.svg"), 267, 73);
    pictures.get(file("card.svg"), 267, 73);
    EXPECT_EQ(pictures.rasters(), 1);
    pictures.get(file("card.svg"), 400, 110); // the window was resized
    EXPECT_EQ(pictures.rasters(), 2);
    pictures.get(file("card.svg"), 267, 73); // and back, within the keeping time
    EXPECT_EQ(pictures.rasters(), 2);
}

// While the window is being resized a picture is stretched from its last texture, and
// rasterised for the size it settles at once the hold is lifted.
TEST_F(PictureCacheTest, HeldRastersStretchTheLatestTexture) {
    pictures.get(file("card.svg"), 267, 73);
    pictures.holdRasters(true);
    const PictureCache::Entry* held = pictures.get(file("card.svg"), 300, 82);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->width, 267);
    EXPECT_EQ(pictures.rasters(), 1);
    // A picture never drawn before has nothing to stretch.
    folder.write("other.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10"/>)");
    EXPECT_TRUE(pictures.get(file("other.svg"), 20, 20));
    EXPECT_EQ(pictures.rasters(), 2);

    pictures.holdRasters(false);
    const PictureCache::Entry* settled = pictures.get(file("card.svg"), 300, 82);
    ASSERT_TRUE(settled);
    EXPECT_EQ(settled->width, 300);
    EXPECT_EQ(pictures.rasters(), 3);
}

TEST_F(PictureCacheTest, ReadsAPngOnceForEverySize) {
    const PictureCache::Entry* e = pictures.get(file("dot.png"), 100, 100);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->width, 4);
    EXPECT_EQ(e->height, 3);
    EXPECT_TRUE(pictures.get(file("dot.png"), 40, 30));
    EXPECT_EQ(pictures.rasters(), 1);
}

TEST_F(PictureCacheTest, ReportsAnUnreadablePictureOnce) {
    folder.write("broken.png", "not a picture");
    engine::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(pictures.get(file("broken.png"), 10, 10));
        EXPECT_FALSE(pictures.get(file("missing.svg"), 10, 10));
    }
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(pictures.rasters(), 2);
}

} // namespace
