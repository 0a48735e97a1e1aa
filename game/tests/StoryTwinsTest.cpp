// Every story has an English twin (x.en.json beside x.json), and the twin is the same story in
// other words: compiled, the two have the same containers, choices, diverts, conditions and tags,
// and differ only in their text and the speakers' names. A translation that loses a branch, a
// choice or a portrait fails here, naming the place.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

Json readJson(const fs::path& file) {
    std::ifstream in(file);
    return Json::parse(in);
}

bool isText(const Json& j) { return j.is_string() && !j.get<std::string>().empty() && j.get<std::string>()[0] == '^'; }

// A tag's text is "key: value"; the key and, but for the speaker's name, the value stay as they are.
std::optional<std::string> tagDifference(const std::string& spanish, const std::string& english) {
    const size_t a = spanish.find(':');
    const size_t b = english.find(':');
    const std::string keyA = spanish.substr(0, a);
    const std::string keyB = english.substr(0, b);
    if (keyA != keyB) return "the tag " + spanish + " became " + english;
    if (keyA != "^locutor" && spanish != english) return "the tag " + spanish + " became " + english;
    return std::nullopt;
}

// The first place where the two compiled stories differ in more than their words, or nothing.
std::optional<std::string> difference(const Json& spanish, const Json& english, const std::string& at, bool& inTag) {
    if (isText(spanish) && isText(english)) {
        if (!inTag) return std::nullopt;
        if (auto why = tagDifference(spanish.get<std::string>(), english.get<std::string>())) return at + ": " + *why;
        return std::nullopt;
    }
    if (spanish.type() != english.type()) return at + ": " + spanish.dump() + " became " + english.dump();
    if (spanish.is_array()) {
        if (spanish.size() != english.size())
            return at + ": " + std::to_string(spanish.size()) + " items became " + std::to_string(english.size());
        for (size_t i = 0; i < spanish.size(); ++i)
            if (auto d = difference(spanish[i], english[i], at + "[" + std::to_string(i) + "]", inTag)) return d;
        return std::nullopt;
    }
    if (spanish.is_object()) {
        for (auto& [key, value] : spanish.items()) {
            if (!english.contains(key)) return at + ": the English lacks " + key;
            if (auto d = difference(value, english[key], at + "." + key, inTag)) return d;
        }
        for (auto& [key, value] : english.items())
            if (!spanish.contains(key)) return at + ": the English adds " + key;
        return std::nullopt;
    }
    if (spanish != english) return at + ": " + spanish.dump() + " became " + english.dump();
    // Tags are the texts between the commands "#" and "/#".
    if (spanish == "#") inTag = true;
    if (spanish == "/#") inTag = false;
    return std::nullopt;
}

std::optional<std::string> difference(const Json& spanish, const Json& english) {
    bool inTag = false;
    return difference(spanish, english, "story", inTag);
}

bool isEnglishTwin(const fs::path& p) { return p.stem().extension() == ".en"; }

TEST(StoryTwins, EveryStoryHasAnEnglishTwinThatOffersTheSameChoicesAtTheSamePlaces) {
    int compared = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(NOVELA_CONTENT) / "stories")) {
        const fs::path spanish = entry.path();
        if (spanish.extension() != ".json" || isEnglishTwin(spanish)) continue;
        const fs::path english = spanish.parent_path() / (spanish.stem().string() + ".en.json");
        ASSERT_TRUE(fs::exists(english)) << spanish.filename() << " has no English twin " << english.filename();
        const auto d = difference(readJson(spanish), readJson(english));
        EXPECT_FALSE(d) << english.filename() << " is not the story of " << spanish.filename() << ": " << *d;
        ++compared;
    }
    EXPECT_GE(compared, 12);
}

TEST(StoryTwins, EveryEnglishStoryHasItsSpanishOne) {
    for (const auto& entry : fs::directory_iterator(fs::path(NOVELA_CONTENT) / "stories")) {
        const fs::path p = entry.path();
        if (p.extension() != ".json" || !isEnglishTwin(p)) continue;
        EXPECT_TRUE(fs::exists(p.parent_path() / (p.stem().stem().string() + ".json"))) << p.filename() << " has no Spanish story";
    }
}

// The comparison itself: what a translation may change, and what it may not.
TEST(StoryTwins, OnlyWordsAndSpeakersMayDiffer) {
    const Json spanish = Json::parse(R"(["^Hola. ", "#", "^locutor: Teléfono ", "/#", "#", "^portrait: telefono", "/#",
        "ev", "str", "^Sí", "/str", "/ev", {"*": "0.c-0", "flg": 20}, {"c-0": ["^Bien", {"->": "0.g-0"}]}])");
    struct Case {
        const char* english;
        bool same;
    };
    const Case cases[] = {
        {R"(["^Hello. ", "#", "^locutor: Phone ", "/#", "#", "^portrait: telefono", "/#",
            "ev", "str", "^Yes", "/str", "/ev", {"*": "0.c-0", "flg": 20}, {"c-0": ["^Good", {"->": "0.g-0"}]}])", true},
        // a portrait renamed
        {R"(["^Hello. ", "#", "^locutor: Phone ", "/#", "#", "^portrait: phone", "/#",
            "ev", "str", "^Yes", "/str", "/ev", {"*": "0.c-0", "flg": 20}, {"c-0": ["^Good", {"->": "0.g-0"}]}])", false},
        // a tag key translated
        {R"(["^Hello. ", "#", "^speaker: Phone ", "/#", "#", "^portrait: telefono", "/#",
            "ev", "str", "^Yes", "/str", "/ev", {"*": "0.c-0", "flg": 20}, {"c-0": ["^Good", {"->": "0.g-0"}]}])", false},
        // the choice lost
        {R"(["^Hello. ", "#", "^locutor: Phone ", "/#", "#", "^portrait: telefono", "/#", {"c-0": ["^Good", {"->": "0.g-0"}]}])", false},
        // the branch leads elsewhere
        {R"(["^Hello. ", "#", "^locutor: Phone ", "/#", "#", "^portrait: telefono", "/#",
            "ev", "str", "^Yes", "/str", "/ev", {"*": "0.c-0", "flg": 20}, {"c-0": ["^Good", {"->": "0.g-1"}]}])", false},
    };
    for (const Case& c : cases) EXPECT_EQ(!difference(spanish, Json::parse(c.english)), c.same) << c.english;
}

} // namespace
