#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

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
    engine::Log log_;
    PictureCache pictures{target.renderer(), log_};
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
    engine::LogCapture log(log_);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(pictures.get(file("broken.png"), 10, 10));
        EXPECT_FALSE(pictures.get(file("missing.svg"), 10, 10));
    }
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(pictures.rasters(), 2);
}

// A PNG header: the signature and an IHDR chunk that declares WIDTH x HEIGHT, with no pixels.
std::string pngClaiming(std::uint32_t width, std::uint32_t height) {
    std::string png = "\x89PNG\r\n\x1a\n";
    png += std::string("\0\0\0\x0dIHDR", 8);
    for (std::uint32_t n : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) png += char((n >> shift) & 0xff);
    png += std::string("\x08\x06\0\0\0", 5);
    png += std::string(4, '\0'); // the chunk's checksum, never reached
    return png;
}

// Pictures from a mod or a damaged download: each is refused before anything large is
// allocated, with one line naming the file and the broken rule, and never tried again.
TEST_F(PictureCacheTest, HostilePicturesAreRefusedBeforeTheyAreDecoded) {
    folder.write("bomb.png", pngClaiming(65535, 65535));
    folder.write("tall.png", pngClaiming(16, 9000));
    folder.write("wide.png", pngClaiming(5000, 5000));
    folder.write("jpeg.png", "\xff\xd8\xff\xe0 a JPEG under a PNG's name");
    folder.write("huge.svg", std::string(PictureCache::kMaxSvgBytes + 1, ' '));
    std::filesystem::create_directories(file("folder.png"));
    ASSERT_EQ(::mkfifo(file("pipe.svg").c_str(), 0600), 0);
    const std::string allowed = "; a picture may have at most 8192 on a side and 16777216 in all";
    const std::pair<std::string, std::string> cases[] = {
        {"bomb.png", "declares 65535 x 65535 pixels" + allowed},
        {"tall.png", "declares 16 x 9000 pixels" + allowed},
        {"wide.png", "declares 5000 x 5000 pixels" + allowed},
        {"jpeg.png", "is not a PNG file"},
        {"huge.svg", "is larger than 8388608 bytes"},
        {"folder.png", "is a directory, not a file"},
        {"pipe.svg", "is not a regular file"},
    };
    for (const auto& [name, why] : cases) {
        engine::LogCapture log(log_);
        for (int i = 0; i < 2; ++i) {
            EXPECT_FALSE(pictures.get(file(name.c_str()), 100, 100)) << name;
            EXPECT_EQ(pictures.naturalSize(file(name.c_str())).x, 0) << name;
        }
        ASSERT_EQ(log.lines().size(), 1u) << name;
        EXPECT_EQ(log.lines()[0].text, "cannot read the picture " + file(name.c_str()) + ": " + why);
    }
    // A screenshot's cache of its own refuses them too, without saying it again.
    engine::LogCapture log(log_);
    PictureCache screenshot{target.renderer(), log_};
    for (const auto& [name, why] : cases) EXPECT_FALSE(screenshot.get(file(name.c_str()), 100, 100)) << name;
    EXPECT_TRUE(log.lines().empty());
}

// Drawn far larger than the window, an SVG is rasterised only where it shows, at the window's
// resolution; its part of the picture is the one that would be there at full size.
TEST_F(PictureCacheTest, AnSvgDrawnFarPastTheOutputIsRasterisedOnlyWhereItShows) {
    const engine::Rect whole{-49040, -100000, 100000, 200000};
    const SDL_Rect shown{0, 0, 1920, 1080};
    const auto piece = pictures.piece(file("card.svg"), whole, shown, {1920, 1080});
    ASSERT_TRUE(piece);
    int w = 0, h = 0;
    SDL_QueryTexture(piece->texture, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 1920);
    EXPECT_EQ(h, 1080);
    EXPECT_EQ(piece->source.w, 1920);
    // Drawn within twice the output it is rasterised whole and only copied in part.
    const auto near = pictures.piece(file("card.svg"), {-100, 0, 2000, 500}, {0, 0, 1900, 500}, {1920, 1080});
    ASSERT_TRUE(near);
    SDL_QueryTexture(near->texture, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 2000);
    EXPECT_EQ(near->source.x, 100);
    EXPECT_EQ(near->source.w, 1900);
}

} // namespace
