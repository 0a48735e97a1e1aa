#include <gtest/gtest.h>

#include "platform/sdl/FontLibrary.h"
#include "engine/core/Log.h"
#include "platform/sdl/LabelCache.h"
#include "platform/sdl/LabelLimit.h"
#include "SoftwareTarget.h"

using sdlfront::FontLibrary;
using sdlfront::LabelCache;
using sdlfront::LabelKey;
using sdlfront::LabelLimit;

namespace {

class LabelCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(fonts.open(error)) << error;
    }
    const LabelCache::Entry& label(const std::string& text) {
        LabelKey key;
        key.text = text;
        key.pixelSize = 40;
        const LabelCache::Entry* e = labels.get(key);
        EXPECT_TRUE(e) << text;
        static const LabelCache::Entry none{};
        return e ? *e : none;
    }

    sdltest::SoftwareTarget target{64, 64};
    FontLibrary fonts;
    engine::Log log;
    LabelCache labels{target.renderer(), fonts, log};
};

// Labels are UTF-8: an accented letter or an opening ¿ ¡ is one glyph, about as wide as the
// plain one (read as Latin-1 each would be two).
TEST_F(LabelCacheTest, ReadsSpanishTextAsUtf8) {
    const std::pair<const char*, const char*> pairs[] = {
        {"é", "e"}, {"ñ", "n"}, {"Á", "A"}, {"ú", "u"}, {"¿", "?"}, {"¡", "!"},
    };
    for (auto [accented, plain] : pairs) {
        const int a = label(accented).width;
        const int p = label(plain).width;
        EXPECT_GT(a, 0) << accented;
        EXPECT_LE(a, p * 13 / 10 + 2) << accented << " is " << a << " wide, " << plain << " " << p;
    }
}

TEST_F(LabelCacheTest, KeepsALabelUntilItGoesUnusedForAWhile) {
    label("Hola");
    for (int i = 0; i < 10; ++i) {
        label("Hola");
        labels.endFrame();
    }
    EXPECT_EQ(labels.renders(), 1);
    for (int i = 0; i < 200; ++i) labels.endFrame();
    EXPECT_EQ(labels.size(), 0u);
    label("Hola");
    EXPECT_EQ(labels.renders(), 2);
}

TEST_F(LabelCacheTest, DrawsNothingForAnEmptyLabel) {
    LabelKey key;
    key.pixelSize = 40;
    EXPECT_FALSE(labels.get(key));
    EXPECT_EQ(labels.renders(), 0);
}

TEST(FontLibrary, SaysWhichPackageIsMissing) {
    FontLibrary fonts("/nonexistent/lato");
    std::string error;
    EXPECT_FALSE(fonts.open(error));
    EXPECT_NE(error.find("/nonexistent/lato/Lato-Regular.ttf"), std::string::npos) << error;
    EXPECT_NE(error.find("fonts-lato"), std::string::npos) << error;
    EXPECT_FALSE(fonts.font(false, 20));
}

// What a label may render: the game's own lines whole, anything else cut on a character.
TEST(LabelLimit, CutsLongTextOnAWholeCharacter) {
    std::string euros;
    for (int i = 0; i < 400; ++i) euros += "\u20ac";
    const struct {
        std::string text;
        int pixelSize;
        int wrapWidth;
        std::size_t fitting;
    } cases[] = {
        {std::string(120, 'a'), 72, 2800, 120},   // the longest line of the game's stories, at 4K
        {std::string(1024, 'a'), 36, 1400, 1024},
        {std::string(1025, 'a'), 36, 1400, 1024},
        {euros, 36, 1400, 1023},                  // 341 three-byte characters
        {std::string(100, 'W'), 1024, 0, 6},      // glyphs a thousand pixels high
        {std::string(600, '\n'), 1024, 1400, 5},
        {std::string(2000, 'a'), 24, 0, 1024},
        {std::string(1024, 'a'), 36, 300, 533},   // a narrow label: 64 lines at most
        {std::string(1024, 'a'), 36, 1, 64},      // narrower than a glyph: one per line
    };
    for (const auto& c : cases)
        EXPECT_EQ(LabelLimit::fittingBytes(c.text, c.pixelSize, c.wrapWidth), c.fitting)
            << c.text.size() << " bytes at " << c.pixelSize;
}

} // namespace
