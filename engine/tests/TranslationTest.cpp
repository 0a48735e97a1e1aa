// Drawing texts in the player's language: plural rules, figures by language, messages that keep
// the code's text, labels, and the engine's language and catalog.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/i18n/Language.h"
#include "engine/i18n/Message.h"
#include "engine/i18n/PluralRule.h"
#include "engine/ui/Text.h"

namespace {

namespace fs = std::filesystem;
using engine::Language;
using engine::Message;
using engine::PluralRule;

// Parses a header that must be good. EXPECT is used because ASSERT cannot appear in a function
// that returns a value, so a refused header falls back to a default rule and the test goes on.
PluralRule rule(const std::string& header) {
    std::string why;
    auto r = PluralRule::parse(header, why);
    EXPECT_TRUE(r) << header << ": " << why;
    return r.value_or(PluralRule{});
}

TEST(PluralRule, PicksTheFormAsGettextDoes) {
    // The expression yields 0 or 1 as a comparison does in C, so only a count of 1 takes form 0.
    const PluralRule two = rule("nplurals=2; plural=(n != 1);");
    EXPECT_EQ(two.forms(), 2u);
    EXPECT_EQ(two.formFor(0), 1u);
    EXPECT_EQ(two.formFor(1), 0u);
    EXPECT_EQ(two.formFor(2), 1u);
    // Three forms with nested choices, as Slavic languages write them.
    const PluralRule three = rule(
        "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);");
    // 21 ends in 1 and takes form 0, but 11 is excluded by n%100!=11 and ends at form 2. 24 ends
    // in 4 and takes form 1, while 12 ends in 2 but lies between 10 and 20, so it takes form 2.
    const std::pair<std::uint64_t, unsigned> cases[] = {{1, 0}, {21, 0}, {11, 2}, {2, 1}, {24, 1}, {12, 2}, {5, 2}, {0, 2}};
    for (auto [n, form] : cases) EXPECT_EQ(three.formFor(n), form) << n;
    // One form for all, a division by zero, and an expression pointing past the forms.
    EXPECT_EQ(rule("nplurals=1; plural=0;").formFor(7), 0u);
    // Evaluating never traps: a division by zero falls back to form 0.
    EXPECT_EQ(rule("nplurals=2; plural=n/0;").formFor(7), 0u);
    // 1 + 5 is 6, but only forms 0 and 1 exist, so the first form is used and a lookup cannot run
    // past the translations.
    EXPECT_EQ(rule("nplurals=2; plural=n+5;").formFor(1), 0u);
}

TEST(PluralRule, ABadHeaderSaysWhy) {
    // Only a fragment of each reason is compared. Both the brackets and the repeated ! test the
    // nesting limit, since each can make a parser recurse.
    const std::pair<std::string, const char*> cases[] = {
        {"plural=(n != 1);", "need both"},
        {"nplurals=0; plural=0;", "from 1 to 16"},
        {"nplurals=99; plural=0;", "from 1 to 16"},
        {"nplurals=2; plural=(n != 1;", "without its `)`"},
        {"nplurals=2; plural=n ? 1;", "without its `:`"},
        {"nplurals=2; plural=n != 1 x;", "more after its end"},
        {"nplurals=2; plural=m;", "neither n, a number"},
        {"nplurals=2; plural=" + std::string(40, '(') + "n" + std::string(40, ')') + ";", "nested too deeply"},
        {"nplurals=2; plural=" + std::string(40, '!') + "n;", "nested too deeply"},
        {"nplurals=2; plural=" + std::string(600, ' ') + "n;", "longer than 512"},
    };
    for (const auto& [header, says] : cases) {
        std::string why;
        EXPECT_FALSE(PluralRule::parse(header, why)) << header;
        EXPECT_NE(why.find(says), std::string::npos) << header << ": " << why;
    }
}

TEST(Language, WritesFiguresWithItsOwnMarks) {
    // An empty catalog is enough, since the marks come from the language and not from its
    // translations.
    const Language es(*engine::findLanguage("es"), {});
    const Language en(*engine::findLanguage("en"), {});
    struct Case {
        const char* plain;
        const char* spanish;
        const char* english;
    };
    // Spanish leaves the four digits of 1500 together and groups 99999 with a narrow no-break
    // space, while English groups from four digits on. In a number with an exponent only the
    // decimal mark changes, and text that is not a figure passes through untouched.
    const Case cases[] = {
        {"3.5", "3,5", "3.5"},
        {"0", "0", "0"},
        {"-300", "-300", "-300"},
        {"1500", "1500", "1,500"},
        {"99999", "99\u202f999", "99,999"},
        {"-1234567.25", "-1\u202f234\u202f567,25", "-1,234,567.25"},
        {"1e+20", "1e+20", "1e+20"},
        {"2.5e-07", "2,5e-07", "2.5e-07"},
        {"NaN", "NaN", "NaN"},
        {"-Infinity", "-Infinity", "-Infinity"},
        {"Day", "Day", "Day"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(es.number(c.plain), c.spanish) << c.plain;
        EXPECT_EQ(en.number(c.plain), c.english) << c.plain;
    }
}

// A catalog with a caption, a gendered word and a plural, as the game's catalogs hold them.
engine::Catalog smallCatalog() {
    // The arguments are the context, the code's text and its translations, one per plural form.
    // "Flirty" appears with and without a context to show that the two are separate entries.
    engine::Catalog c;
    c.add("", "Quality: ", {"Calidad: "});
    c.add("", "Day: ", {"Día "});
    c.add("Female", "Flirty", {"Coqueta"});
    c.add("", "Flirty", {"Coqueto"});
    // A plural is found by its singular text. The rule set below picks the first translation for 1
    // and the second for other counts.
    c.add("", "Le queda {0} toque.", {"Le queda {0} toque.", "Le quedan {0} toques."});
    // The translation swaps the two places, so filling them in the order of appearance would give
    // the wrong result.
    c.add("", "{0} de {1}", {"{1}, {0}"});
    c.setPluralRule(rule("nplurals=2; plural=(n != 1);"));
    return c;
}

TEST(Message, KeepsTheCodesTextAndDrawsItInTheLanguage) {
    const Language es(*engine::findLanguage("es"), smallCatalog());
    struct Case {
        Message message;
        const char* raw;
        const char* shown;
    };
    // raw keeps the code's text with plain figures, and shown is drawn in Spanish. 0.1f * 3 must
    // be written with the shortest digits that identify the float, because widened to double it
    // would read 0.30000001192092896. In the plural cases the count is given twice: once to choose
    // the form and once to fill {0}. Messages used as arguments are translated too, hence "1,5,
    // Coqueta".
    const Case cases[] = {
        {Message::words("Quality: ") + Message::number(3), "Quality: 3", "Calidad: 3"},
        {Message::words("Day: ") + Message::number(12345), "Day: 12345", "Día 12\u202f345"},
        {Message::number(3.5), "3.5", "3,5"},
        {Message::number(0.1f * 3), "0.3", "0,3"},
        {Message::words("Flirty", "Female"), "Flirty", "Coqueta"},
        // a context the catalog lacks falls back to none, a text it lacks shows as it is
        {Message::words("Flirty", "Male"), "Flirty", "Coqueto"},
        {Message::words("Shy", "Male"), "Shy", "Shy"},
        {Message::plural("Le queda {0} toque.", "Le quedan {0} toques.", 1).with({Message::number(1)}), "Le queda 1 toque.", "Le queda 1 toque."},
        {Message::plural("Le queda {0} toque.", "Le quedan {0} toques.", 4).with({Message::number(4)}), "Le quedan 4 toques.", "Le quedan 4 toques."},
        // a translation puts the places where its language wants them; a place never given stays
        {Message::words("{0} de {1}").with({Message::words("Flirty", "Female"), Message::number(1.5)}), "Flirty de 1.5", "1,5, Coqueta"},
        {Message::words("{0} y {7}").with({Message::number(1)}), "1 y {7}", "1 y {7}"},
        // a story's line is already in the player's language
        {Message::verbatim("Quality: ") + Message::verbatim("Day: "), "Quality: Day: ", "Quality: Day: "},
        {Message::words(""), "", ""},
    };
    for (const Case& c : cases) {
        // raw takes no language, so drawing a message in Spanish cannot change what code compares
        // or stores.
        EXPECT_EQ(c.message.raw(), c.raw);
        EXPECT_EQ(c.message.shown(es), c.shown) << c.raw;
    }
}

TEST(Text, DrawsItsMessageUntilItsTextIsWrittenOver) {
    const Language es(*engine::findLanguage("es"), smallCatalog());
    const Language en(*engine::findLanguage("en"), {});
    engine::Text label;
    // show stores the raw text in the label's public field, so code that reads it sees the same
    // string in every language.
    label.show(Message::words("Quality: ") + Message::number(3));
    EXPECT_EQ(label.text, "Quality: 3");
    EXPECT_EQ(label.shownText(es), "Calidad: 3");
    EXPECT_EQ(label.shownText(en), "Quality: 3");
    // The same text in another context is a new message, drawn anew.
    label.show(Message::words("Flirty", "Female"));
    // Both messages have the raw text "Flirty", so comparing that text alone would not reveal the
    // change to "Coqueto" below.
    EXPECT_EQ(label.shownText(es), "Coqueta");
    label.show(Message::words("Flirty", "Male"));
    EXPECT_EQ(label.shownText(es), "Coqueto");
    // Code that writes the text itself leaves the message behind: the text is a catalog text.
    label.text = "Day: ";
    // The new text no longer matches the message, so it is looked up in the catalog without a
    // context.
    EXPECT_EQ(label.shownText(es), "Día ");
    // With translation off the text is shown as it was written, even though the catalog has an
    // entry for it.
    label.translate = false;
    EXPECT_EQ(label.shownText(es), "Day: ");
}

// Builds a minimal content folder for a whole engine. The process id in its name keeps test
// processes that run at the same time apart, and TearDown removes the folder for the next test.
struct EngineLanguage : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("novela-language-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::create_directories(dir / "content" / "locale");
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before an engine reads it. The engine needs a build list, but the list may be empty.
        std::ofstream(dir / "content" / "build.json") << R"({"scenes": []})";
    }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(EngineLanguage, ABadCatalogIsOneLineAndTheCodesTextShows) {
    std::ofstream(dir / "content" / "locale" / "en.mo") << "not a catalog at all, but long enough";
    engine::Engine e((dir / "content").string());
    // Attached after construction, so lines logged while the engine started are not counted.
    engine::LogCapture log(e.log());
    // A catalog that cannot be read does not refuse the language: the call succeeds, the code
    // changes, and words come back as they were given.
    EXPECT_TRUE(e.setLanguage("en"));
    EXPECT_EQ(e.language().code(), "en");
    EXPECT_EQ(e.language().words("Quality: "), "Quality: ");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
    EXPECT_NE(log.lines()[0].text.find("locale/en.mo: is not a compiled catalog"), std::string::npos) << log.lines()[0].text;
    // A folder in place of the file, and no file at all, say so too.
    fs::create_directory(dir / "content" / "locale" / "es.mo");
    // A folder stands where the catalog should be. It adds exactly one more line, which makes two
    // in all.
    e.setLanguage("es");
    EXPECT_NE(log.lines().back().text.find("locale/es.mo: "), std::string::npos);
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(EngineLanguage, SpeaksOnlyItsLanguagesAndEachNewOneIsDrawnAnew) {
    engine::Engine e((dir / "content").string());
    // The catalogs come from a path set by the build, because the folder made by SetUp has none.
    e.setCatalogFolder(NOVELA_CATALOGS);
    EXPECT_EQ(e.language().code(), "es");
    // An unknown code is refused with false and leaves the current language as it was.
    EXPECT_FALSE(e.setLanguage("fr"));
    EXPECT_FALSE(e.setLanguage(""));
    EXPECT_EQ(e.language().code(), "es");

    engine::Text label;
    label.show(Message::words("Quality: ") + Message::number(2.5));
    // Choosing the language already in use also succeeds.
    ASSERT_TRUE(e.setLanguage("es"));
    EXPECT_EQ(label.shownText(e.language()), "Calidad: 2,5");
    ASSERT_TRUE(e.setLanguage("en"));
    // The label is not shown again between the changes. It keeps its message and must redraw it
    // when it is given another language, in both directions.
    EXPECT_EQ(label.shownText(e.language()), "Quality: 2.5");
    // English adds its code before the extension, while Spanish, the starting language, uses the
    // path unchanged.
    EXPECT_EQ(e.language().contentPath("stories/fanCallGood1.json"), "stories/fanCallGood1.en.json");
    ASSERT_TRUE(e.setLanguage("es"));
    EXPECT_EQ(label.shownText(e.language()), "Calidad: 2,5");
    EXPECT_EQ(e.language().contentPath("stories/fanCallGood1.json"), "stories/fanCallGood1.json");
}

} // namespace
