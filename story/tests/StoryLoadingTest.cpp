/*
 * Checks which story texts load, which are refused, and what survives loading. Broken texts run
 * through one parameterized test that looks for a telling phrase in the StoryError. Good ones are
 * loaded and played, since the finished line shows whether escapes, numbers and raw bytes came
 * through. The file tests write their own inputs under the temporary directory, with the process
 * id in the name so that parallel runs stay apart.
 */
#include <gtest/gtest.h>

#include "StoryJson.h"
#include "story/Story.h"
#include "story/StoryError.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A playable story around the given root content, so each case changes one thing only.
std::string storyWith(const std::string& content, const std::string& listDefs = "{}") {
    // The content goes straight between the brackets of root, so it has to bring its own closing
    // null. Cases about the version, the root or that null spell out the whole text instead.
    return R"({"inkVersion":21,"root":[)" + content + R"(],"listDefs":)" + listDefs + "}";
}

constexpr const char* kColours = R"({"colours":{"red":1,"green":2}})";

// One bad text and its expected complaint. The name also becomes part of the test name, so it must
// be unique in the table and hold only letters, digits and underscores.
struct Refusal {
    const char* name;
    std::string json;
    const char* messagePart; ///< what the error must say, so the writer knows what to fix
};

// GoogleTest finds this by argument-dependent lookup and shows the short name; without it a
// failing case would be printed as raw bytes.
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class RefusedStory : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedStory, IsAStoryErrorThatSaysWhy) {
    const Refusal& r = GetParam();
    try {
        story::Story s(r.json);
        FAIL() << "loaded without complaint";
    } catch (const story::StoryError& e) {
        EXPECT_NE(std::string(e.what()).find(r.messagePart), std::string::npos) << "message: " << e.what();
    }
}

// Escape cases use raw strings, so the JSON reader sees the backslash itself. The UTF-8 cases use
// plain literals that put bytes in the text: C3 needs a following byte but meets the closing
// quote, and C0 AF is a two-byte spelling of a slash. 4294967296 is 2 to the power 32, one more
// than 32 unsigned bits hold. The long list runs from i0 to i49 and then repeats i3, so the repeat
// must be noticed far from the first.
INSTANTIATE_TEST_SUITE_P(
    Stories, RefusedStory,
    ::testing::Values(
        Refusal{"NotJson", "Once upon a time", "not valid JSON at byte 0"},
        Refusal{"Empty", "", "the text ends where a value should be"},
        Refusal{"Truncated", R"({"inkVersion":21,"root":["^Hi",)", "not valid JSON"},
        Refusal{"TrailingText", storyWith(R"("end",null)") + " and more", "more text after the end"},
        Refusal{"ArrayAtTop", "[1, 2]", "not an object"},
        Refusal{"OtherFormatVersion", R"({"inkVersion":20,"root":["end",null]})", "format version 20 is not supported"},
        Refusal{"NoVersion", R"({"root":["end",null]})", "no inkVersion"},
        Refusal{"NoRoot", R"({"inkVersion":21})", "no root container"},
        Refusal{"TwoRoots", R"({"inkVersion":21,"root":["end",null],"root":["end",null]})", "the key \"root\" is given twice"},
        Refusal{"UnknownCommand", storyWith(R"("frobnicate","end",null)"), "unknown command 'frobnicate'"},
        Refusal{"UnknownKey", storyWith(R"({"wobble":1},"end",null)"), "unknown key 'wobble'"},
        Refusal{"PathLeadingNowhere", storyWith(R"({"->":"nowhere.at.all"},null)"), "the path 'nowhere.at.all' leads nowhere"},
        Refusal{"IndexPastTheEnd", storyWith(R"({"->":"0.7"},null)"), "the path '0.7' leads nowhere"},
        Refusal{"TwoCommandsInOneObject", storyWith(R"({"->":"0","VAR?":"x"},null)"), "holds two commands"},
        Refusal{"ContainerWithoutEnd", R"({"inkVersion":21,"root":["^Hi"]})", "does not end with null"},
        Refusal{"ListItemOfNoList", storyWith(R"("ev",{"list":{"colours.pink":1}},"/ev","end",null)", kColours),
                "the list item 'colours.pink' is in no LIST"},
        Refusal{"ListItemWithAnotherValue", storyWith(R"("ev",{"list":{"colours.red":5}},"/ev","end",null)", kColours),
                "has the value 5 here and 1 in its LIST"},
        Refusal{"ListItemWithoutItsList", storyWith(R"("ev",{"list":{"red":1}},"/ev","end",null)", kColours),
                "'red' is not written as LIST.item"},
        Refusal{"ListValueOfNoList", storyWith(R"("ev",{"list":{},"origins":["c"]},"/ev","end",null)", kColours),
                "belongs to 'c', which is no LIST"},
        // A key given twice is refused by the reader, whichever object holds it.
        Refusal{"TwoListsOfOneName", storyWith(R"("end",null)", R"({"a":{"x":1},"a":{"y":1}})"), "the key \"a\" is given twice"},
        Refusal{"TwoItemsOfOneName", storyWith(R"("end",null)", R"({"a":{"x":1,"x":2}})"), "the key \"x\" is given twice"},
        Refusal{"ItemGivenTwiceInALongList", storyWith(R"("end",null)", R"({"a":{)" + std::string(R"("i0":1,"i1":2,"i2":3,"i3":4,"i4":5,"i5":6,"i6":7,"i7":8,"i8":9,"i9":10,"i10":11,"i11":12,"i12":13,"i13":14,"i14":15,"i15":16,"i16":17,"i17":18,"i18":19,"i19":20,"i20":21,"i21":22,"i22":23,"i23":24,"i24":25,"i25":26,"i26":27,"i27":28,"i28":29,"i29":30,"i30":31,"i31":32,"i32":33,"i33":34,"i34":35,"i35":36,"i36":37,"i37":38,"i38":39,"i39":40,"i40":41,"i41":42,"i42":43,"i43":44,"i44":45,"i45":46,"i46":47,"i47":48,"i48":49,"i49":50)") + R"(,"i3":99}})"),
                "the key \"i3\" is given twice"},
        Refusal{"CommandKeyGivenTwice", storyWith(R"({"->":"0","->":"0"},null)"), "the key \"->\" is given twice"},
        Refusal{"ListItemValueNotWhole", storyWith(R"("end",null)", R"({"a":{"x":1.5}})"), "not a whole number"},
        Refusal{"ListItemValueTooLarge", storyWith(R"("end",null)", R"({"a":{"x":4294967296}})"), "out of range"},
        Refusal{"ExternalWithNegativeArguments", storyWith(R"json({"x()":"beep","exArgs":-1},"end",null)json"),
                "EXTERNAL function 'beep' takes -1 arguments"},
        Refusal{"BadUtf8", storyWith("\"^caf\xC3\",\"end\",null"), "not valid UTF-8"},
        Refusal{"OverlongUtf8", storyWith("\"^\xC0\xAF\",\"end\",null"), "not valid UTF-8"},
        Refusal{"ControlCharacterInText", storyWith("\"^a\tb\",\"end\",null"), "control character"},
        Refusal{"UnknownEscape", storyWith(R"("^a\qb","end",null)"), "unknown escape"},
        Refusal{"LoneSurrogate", storyWith(R"("^\ud83c","end",null)"), "lone UTF-16 surrogate"},
        Refusal{"MalformedNumber", storyWith(R"("ev",-,"/ev","end",null)"), "a digit is missing"},
        Refusal{"NestedTooDeeply", R"({"inkVersion":21,"root":)" + std::string(2000, '[') + "null" + std::string(2000, ']') + "}",
                "nest too deeply"}),
    [](const ::testing::TestParamInfo<Refusal>& refusal) { return std::string(refusal.param.name); });

std::string firstLine(const std::string& json) {
    story::Story s(json);
    return s.continueLine();
}

TEST(StoryLoading, EscapesAndCharactersBeyondAsciiReachTheLineAsUtf8) {
    // The escapes d83c and dfad must be joined into one character: 0x10000 + 0x3C * 0x400 + 0x3AD
    // = 0x1F3AD, which is F0 9F 8E AD in UTF-8.
    EXPECT_EQ(firstLine(storyWith(R"("^caf\u00e9 \ud83c\udfad \"q\" \\ a\/b","\n","end",null)")),
              "caf\xC3\xA9 \xF0\x9F\x8E\xAD \"q\" \\ a/b\n");
    // The literal is split after B1 because the next letter, a, is a hex digit and would be read
    // as part of the escape.
    const std::string nandu = "\xC3\xB1" "and" "\xC3\xBA \xE6\x97\xA5";
    EXPECT_EQ(firstLine(storyWith("\"^" + nandu + "\",\"\\n\",\"end\",null")), nandu + "\n");
}

TEST(StoryLoading, NumbersBeyondEveryIntegerTypeStayNumbers) {
    // Signed 64-bit integers end near 9.2e18, so both values must be kept as floating point, even
    // the second, which is written without a point or exponent.
    EXPECT_EQ(firstLine(storyWith(R"("ev",1e300,"out","/ev","\n","end",null)")), "1e+300\n");
    EXPECT_EQ(firstLine(storyWith(R"("ev",-44444444444444444444444,"out","/ev","\n","end",null)")), "-4.4444444444444445e+22\n");
}

TEST(StoryLoading, AByteOrderMarkAndWhitespaceBetweenTokensAreFine) {
    EXPECT_EQ(firstLine("\xEF\xBB\xBF { \"inkVersion\" : 21 ,\n \"root\" : [ \"^Hi\" , \"\\n\" , \"end\" , null ] }\n"),
              "Hi\n");
}

// `novela story` takes any path: only a regular file of bounded size is read, and what is not
// one is refused at once (a FIFO would otherwise block, /dev/zero fill the memory).
TEST(StoryLoading, OnlyARegularFileOfBoundedSizeIsRead) {
    const auto dir = std::filesystem::temp_directory_path() / ("novela-story-files-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "folder.json");
    // An assertion, since without the pipe its case would meet a missing path and fail for the
    // wrong reason.
    ASSERT_EQ(::mkfifo((dir / "pipe.json").c_str(), 0600), 0);
    std::ofstream(dir / "huge.json").close();
    std::filesystem::resize_file(dir / "huge.json", story::Story::kMaxFileBytes + 1); // sparse: costs no disk
    const std::pair<std::string, std::string> cases[] = {
        {"no/such/story.json", "cannot read the file: No such file or directory"},
        {(dir / "folder.json").string(), "is a directory, not a file"},
        {(dir / "pipe.json").string(), "is not a regular file"},
        {"/dev/zero", "is not a regular file"},
        {(dir / "huge.json").string(), "is larger than 33554432 bytes"},
    };
    for (const auto& [path, why] : cases) {
        try {
            story::Story::fromFile(path);
            // ADD_FAILURE rather than FAIL, which would return from the test: the other paths
            // still get tried and the directory is still removed.
            ADD_FAILURE() << "loaded " << path;
        } catch (const story::StoryError& e) {
            EXPECT_EQ(e.what(), why);
        }
    }
    std::filesystem::remove_all(dir);
}

// Everything a player sees, so two loads of one story can be compared.
std::string playAlong(story::Story& s) {
    std::string seen;
    // Fifty turns bound a story whose choices never run out; one that ends leaves earlier through
    // the break.
    for (int turn = 0; turn < 50; ++turn) {
        while (s.canContinue()) {
            seen += s.continueLine();
            for (const auto& tag : s.currentTags()) seen += "#" + tag + "\n";
        }
        if (s.currentChoices().empty()) break;
        // The pick moves with the turn but stays in range: with two choices open, turns 0, 1 and 2
        // take 0, 1 and 0.
        s.choose(turn % static_cast<int>(s.currentChoices().size()));
    }
    return seen;
}

TEST(StoryLoading, AFileReadInChunksLoadsLikeTheSameTextInMemory) {
    // Lines of every length up to a few hundred bytes, with escapes and multi-byte characters,
    // so the reader's chunk edges fall inside strings, escapes and characters alike.
    std::string content;
    for (int i = 0; i < 1500; ++i) {
        std::string text(static_cast<std::size_t>(i % 337), static_cast<char>('a' + i % 26));
        text += (i % 3 == 0) ? "\\u00e9\\\"" : (i % 3 == 1) ? "\xE2\x82\xAC" : "\\ud83c\\udfad";
        content += "\"^" + text + "\",\"\\n\",";
    }
    const std::string json = storyWith(std::string(R"(")") + content.substr(1) + R"("end",null)");
    // Guards the test's own premise of a text over 196608 bytes. The repeated letters alone give 4
    // * 56616 + 11476 = 237940: four full rounds of lengths 0 to 336, then one from 0 to 151.
    ASSERT_GT(json.size(), 3u * 64 * 1024);

    const auto path = std::filesystem::temp_directory_path() / ("novela-story-chunks-" + std::to_string(getpid()) + ".json");
    // The temporary stream closes at the end of this statement, so the data is flushed before
    // fromFile opens the path.
    std::ofstream(path, std::ios::binary) << json;
    story::Story fromMemory(json);
    story::Story fromFile = story::Story::fromFile(path.string());
    std::filesystem::remove(path);
    EXPECT_EQ(playAlong(fromFile), playAlong(fromMemory));
}

} // namespace
