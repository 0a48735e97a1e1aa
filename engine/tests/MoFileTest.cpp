// The compiled catalogs: what msgfmt writes reads back, in either byte order, and a hostile file
// is refused with the rule it broke, never read past its end.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/WholeFile.h"
#include "engine/i18n/MoFile.h"

namespace {

using engine::Catalog;
using engine::CatalogError;
using engine::MoFile;
using namespace std::string_literals;

// The catalog's header is the translation of the empty text. Its rule picks form 0 for a count of
// 1 and form 1 for other counts.
constexpr const char* kHeader =
    "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: nplurals=2; plural=(n != 1);\n";

struct Entry {
    std::string original;    // context \x04 text, and \0 plural for a plural entry
    std::string translation; // forms joined by \0
};

// A catalog laid out as msgfmt lays it out: the header, the two tables, then the strings.
std::string moBytes(const std::vector<Entry>& entries, bool swapped = false) {
    std::string out;
    auto word = [&](std::uint32_t v) {
        // Lowest byte first normally, highest byte first when swapped.
        for (int i = 0; i < 4; ++i) out += char(swapped ? (v >> (24 - 8 * i)) & 0xff : (v >> (8 * i)) & 0xff);
    };
    const auto n = std::uint32_t(entries.size());
    // Seven words make 28 bytes, and each table has 8 bytes per entry, a length and an offset. For
    // the five entries of kEntries the tables start at 28 and 68 and the strings at 108.
    const std::uint32_t originals = 28, translations = originals + 8 * n;
    std::uint32_t at = translations + 8 * n;
    // A reader tells the byte order from this number, so it goes through word like the others.
    word(0x950412de);
    word(0);
    word(n);
    word(originals);
    word(translations);
    word(0);
    word(at);
    std::string strings;
    std::vector<std::uint32_t> offsets;
    // The originals come first and then the translations, so offsets[i] is an original for i below
    // n and the translation of entry i - n after that.
    for (auto field : {&Entry::original, &Entry::translation})
        for (const Entry& e : entries) {
            offsets.push_back(at + std::uint32_t(strings.size()));
            strings += e.*field;
            // The closing zero byte is stored but not counted in the length written to the table.
            strings += '\0';
        }
    for (std::uint32_t i = 0; i < 2 * n; ++i) {
        const Entry& e = entries[i % n];
        word(std::uint32_t((i < n ? e.original : e.translation).size()));
        word(offsets[i]);
    }
    return out + strings;
}

// The context is a literal of its own because a hex escape takes in every hex digit after it, and
// the F of "Flirty" is one. The s suffix keeps the text after an inner \0, where a plain literal
// would be cut short.
const std::vector<Entry> kEntries{
    {"", kHeader},
    {"Quality: ", "Calidad: "},
    {std::string("Male\x04") + "Flirty", "Coqueto"},
    {std::string("Female\x04") + "Flirty", "Coqueta"},
    {"Le queda {0} toque.\0Le quedan {0} toques."s, "Le queda {0} toque.\0Le quedan {0} toques."s},
};

// Gives the message of the refusal. The text for a file that was accepted contains none of the
// expected fragments, so such a case fails.
std::string refusal(const std::string& bytes) {
    try {
        MoFile::read(bytes);
    } catch (const CatalogError& e) {
        return e.what();
    }
    return "read without complaint";
}

// Overwrites four bytes with the lowest first, so it suits only catalogs built without swapping.
void poke(std::string& bytes, size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + size_t(i)] = char((v >> (8 * i)) & 0xff);
}

TEST(MoFile, ReadsEntriesContextsAndPluralsInEitherByteOrder) {
    for (bool swapped : {false, true}) {
        const Catalog c = MoFile::read(moBytes(kEntries, swapped));
        EXPECT_EQ(*c.find("", "Quality: "), "Calidad: ");
        EXPECT_EQ(*c.find("Male", "Flirty"), "Coqueto");
        EXPECT_EQ(*c.find("Female", "Flirty"), "Coqueta");
        EXPECT_EQ(c.find("", "Flirty"), nullptr);
        EXPECT_EQ(*c.findPlural("", "Le queda {0} toque.", 1), "Le queda {0} toque.");
        EXPECT_EQ(*c.findPlural("", "Le queda {0} toque.", 3), "Le quedan {0} toques.");
        // Five entries went in; the header is not counted.
        EXPECT_EQ(c.size(), 4u);
    }
}

// The build's own catalogs, as msgfmt wrote them from po/.
TEST(MoFile, ReadsTheGamesCatalogs) {
    // The macro has to be a string literal, since it is joined to the file name by placing them
    // side by side.
    const Catalog es = MoFile::read(engine::readWholeFile(NOVELA_CATALOGS "/es.mo", MoFile::kMaxBytes));
    EXPECT_EQ(*es.find("", "Quality: "), "Calidad: ");
    EXPECT_EQ(*es.find("Female", "Flirty"), "Coqueta");
    EXPECT_EQ(*es.findPlural("", "Le queda {0} toque.", 2), "Le quedan {0} toques.");
    const Catalog en = MoFile::read(engine::readWholeFile(NOVELA_CATALOGS "/en.mo", MoFile::kMaxBytes));
    // The key must match the catalog's text letter for letter, so it keeps its own spelling.
    EXPECT_EQ(*en.find("Male", "Dissmissive"), "Dismissive");
    EXPECT_EQ(*en.findPlural("", "Le queda {0} toque.", 1), "You have {0} press left.");
}

TEST(MoFile, AHostileFileIsRefusedWithTheRuleItBroke) {
    const std::string good = moBytes(kEntries);
    struct Case {
        const char* what;
        // The bytes are built when the case runs, and the cases that poke work on a copy, so good
        // stays intact for the next one.
        std::function<std::string()> bytes;
        const char* says;
    };
    // Offsets 4, 8 and 12 hold the revision, the count and the place of the first table; 20 and 24
    // hold the hash table's size and place. 28 + 8 is the length of entry 1 and 4 more is its
    // offset. Cutting that length from 9 to 3 leaves the "l" of "Quality: " where the closing zero
    // belongs. A length of 0xffffffff added to an offset would wrap round in 32 bits and seem to
    // fit.
    const Case cases[] = {
        {"empty", [] { return std::string(); }, "is too short to be a compiled catalog"},
        {"not a catalog", [&] { return std::string(40, 'x'); }, "its first four bytes are not gettext's"},
        {"a later major revision", [&] { auto b = good; poke(b, 4, 1u << 16); return b; }, "has the format revision 1.0, which is not read"},
        {"too many entries", [&] { auto b = good; poke(b, 8, MoFile::kMaxEntries + 1); return b; }, "has more than 65536 entries"},
        {"a table past the end", [&] { auto b = good; poke(b, 12, 0xfffffff0u); return b; }, "the table of texts runs past the end of the file"},
        {"a count past the tables", [&] { auto b = good; poke(b, 8, 4000); return b; }, "runs past the end of the file"},
        {"a string past the end", [&] { auto b = good; poke(b, 28 + 8 + 4, 0xffffff00u); return b; }, "entry 1: its text runs past the end of the file"},
        {"a length that wraps", [&] { auto b = good; poke(b, 28 + 8, 0xffffffffu); return b; }, "entry 1: its text runs past the end of the file"},
        {"a string without its end", [&] { auto b = good; poke(b, 28 + 8, 3); return b; }, "entry 1: its text does not end where the file says"},
        {"a hash table past the end", [&] { auto b = good; poke(b, 20, 64); poke(b, 24, std::uint32_t(b.size())); return b; }, "the hash table runs past the end of the file"},
        {"not UTF-8", [] { return moBytes({{"", kHeader}, {"Caf\xe9", "x"}}); }, "entry 1: is not UTF-8"},
        {"another charset", [] { return moBytes({{"", "Content-Type: text/plain; charset=ISO-8859-1\n"}}); }, "only UTF-8 is read"},
        {"a bad plural rule", [] { return moBytes({{"", "Plural-Forms: nplurals=2; plural=(n != ;\n"}}); }, "header: the plural expression"},
        {"an entry twice", [] { return moBytes({{"", kHeader}, {"Fin", "End"}, {"Fin", "The End"}}); }, "entry 2: repeats the text of an earlier entry"},
        {"too few plural forms", [] { return moBytes({{"", kHeader}, {"a\0b"s, "x"}}); }, "entry 1: has 1 plural forms where the header asks for 2"},
        {"forms without a plural", [] { return moBytes({{"", kHeader}, {"a", "x\0y"s}}); }, "entry 1: has plural forms but no plural text"},
        {"over the size bound", [] { return std::string(MoFile::kMaxBytes + 1, '\0'); }, "is larger than"},
    };
    for (const Case& c : cases) {
        const std::string said = refusal(c.bytes());
        EXPECT_NE(said.find(c.says), std::string::npos) << c.what << ": " << said;
    }
}

TEST(MoFile, AnEmptyTranslationLeavesTheTextAsItIs) {
    const Catalog c = MoFile::read(moBytes({{"", kHeader}, {"Jugar", ""}}));
    // The entry is valid, but looking it up gives null, just as for a text the catalog does not
    // have.
    EXPECT_EQ(c.find("", "Jugar"), nullptr);
}

} // namespace
