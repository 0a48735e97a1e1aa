/*
 * Pins the byte format of a saved StatRecord from three sides. One test spells out a whole file by
 * hand and ties the encoder, the decoder and the default CraftedSave to it. The parameterised
 * suites then edit a CraftedSave, turn it into bytes and hand those to the decoder, which must
 * either load the expected stats or throw a FormatError with a given offset and text. A last test
 * cuts an encoded file at each length. The later suites lean on the first test, because their
 * offsets and default stats are those of that 181-byte file.
 */
#include <gtest/gtest.h>

#include "CraftedSave.h"
#include "save/FormatError.h"
#include "save/StatRecordDecoder.h"
#include "save/StatRecordEncoder.h"

#include <climits>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

namespace save {
// Lives in namespace save because GoogleTest finds PrintTo by argument-dependent lookup; in the
// unnamed namespace below it would be missed and failures would show StatRecord as raw bytes.
void PrintTo(const StatRecord& r, std::ostream* os) {
    *os << "{" << r.reputation << ", " << r.money << ", " << r.rating << ", " << r.goodActions << ", " << r.cycle << "}";
}
} // namespace save

namespace {

using save::StatRecord;
using save::testing::Bytes;
using save::testing::CraftedMember;
using save::testing::CraftedSave;

// The list order is the order of the members in the file, so it has to match the encoder's for the
// byte comparison to hold. Only names and values are given; the type codes keep the defaults of
// CraftedMember.
CraftedSave craftedWith(const StatRecord& r) {
    CraftedSave file;
    file.members = {{"reputation", r.reputation}, {"money", r.money}, {"rating", r.rating},
                    {"goodActions", r.goodActions}, {"cycle", r.cycle}};
    return file;
}

TEST(SaveFormat, StatsOneTwoHundredTenZeroOneGiveTheStandardBytes) {
    // Built by hand, without the encoder or CraftedSave, so that a mistake shared by those two
    // cannot confirm itself.
    Bytes expected;
    auto raw = [&](std::initializer_list<int> values) {
        for (const int v : values) expected.push_back(static_cast<std::uint8_t>(v));
    };
    // Appends the characters alone. The length byte has to come from a raw() call just before it.
    auto text = [&](std::string_view s) { expected.insert(expected.end(), s.begin(), s.end()); };

    // Serialization header: record type 0, root id 1, header id -1, major version 1, minor 0.
    raw({0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    // Binary library: record type 12, library id 2, then the name with its length 61 (0x3D).
    raw({0x0C, 0x02, 0x00, 0x00, 0x00, 0x3D});
    text("Novela, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
    // Class with members and types: record type 5, object id 1, class name of 10 bytes,
    raw({0x05, 0x01, 0x00, 0x00, 0x00, 0x0A});
    text("PlayerData");
    // member count 5 and the five member names, each after its length,
    raw({0x05, 0x00, 0x00, 0x00});
    // The comma operator runs its left side first, so the length byte lands before the name: 0x0A
    // is 10, the length of "reputation".
    raw({0x0A}), text("reputation");
    raw({0x05}), text("money");
    raw({0x06}), text("rating");
    raw({0x0B}), text("goodActions");
    raw({0x05}), text("cycle");
    // five binary types Primitive (0), five primitive types Int32 (8), library id 2.
    raw({0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x08, 0x08, 0x08, 0x08, 0x02, 0x00, 0x00, 0x00});
    // Member values, little-endian: 1, 200, 10, 0, 1.
    raw({0x01, 0x00, 0x00, 0x00, 0xC8, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
         0x01, 0x00, 0x00, 0x00});
    // Message end: record type 11.
    raw({0x0B});

    // Checks the hand-written table before it is used as the yardstick: 17 header bytes, 67 for
    // the library, 96 for the class with its values and 1 for the end make 181. A dropped byte is
    // reported here instead of as a long byte mismatch.
    ASSERT_EQ(expected.size(), 181u);
    EXPECT_EQ(save::encodeStatRecord({1, 200, 10, 0, 1}), expected);
    EXPECT_EQ(save::decodeStatRecord(expected), (StatRecord{1, 200, 10, 0, 1}));
    // The crafted files of the tests below are variations of exactly this file.
    EXPECT_EQ(CraftedSave{}.bytes(), expected);
}

class StatsRoundTrip : public ::testing::TestWithParam<StatRecord> {};

// The writer's bytes match an independently built file, and both read back the same stats:
// a sign or byte order slip on both sides alike would still show here.
TEST_P(StatsRoundTrip, WritesTheCraftedBytesAndReadsThemBack) {
    const StatRecord& stats = GetParam();
    // Encoder and decoder are each compared with this third file, not with each other.
    const Bytes crafted = craftedWith(stats).bytes();
    EXPECT_EQ(save::encodeStatRecord(stats), crafted);
    EXPECT_EQ(save::decodeStatRecord(crafted), stats);
}

// The extremes alternate so that swapping two neighbouring members shows, which the row of -1
// cannot reveal. 99999 is stored as 9F 86 01 00 and -300 as D4 FE FF FF, so a wrong byte order or
// a lost sign changes the value.
INSTANTIATE_TEST_SUITE_P(
    SaveFormat, StatsRoundTrip,
    ::testing::Values(StatRecord{1, 200, 10, 0, 1}, StatRecord{0, -300, 0, -10, 0}, StatRecord{-1, -1, -1, -1, -1},
                      StatRecord{INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN},
                      StatRecord{INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX},
                      StatRecord{10, 99999, 5, 10, 9}));

// A file that differs from what the encoder writes but must still load. The name becomes part of
// the test's name, so it may hold only letters, digits and underscores and must be unique within
// the suite.
struct Variant {
    const char* name;
    CraftedSave file;
    StatRecord expected;
};

void PrintTo(const Variant& v, std::ostream* os) { *os << v.name; }

class AcceptedVariant : public ::testing::TestWithParam<Variant> {};

TEST_P(AcceptedVariant, LoadsTheStatsByName) {
    EXPECT_EQ(save::decodeStatRecord(GetParam().file.bytes()), GetParam().expected);
}

// Values are matched by member name. Read by position, this file would give {5, -4, 300, 7, 2}
// instead of {7, 300, 2, -4, 5}.
Variant membersInAnotherOrder() {
    CraftedSave file;
    file.members = {{"cycle", 5}, {"goodActions", -4}, {"money", 300}, {"reputation", 7}, {"rating", 2}};
    return {"members_in_another_order", file, {7, 300, 2, -4, 5}};
}

// Changes nothing but the library name, so the default stats are expected back; the decoder must
// not depend on which library wrote the file.
Variant libraryNamed(const char* name, std::string libraryName) {
    CraftedSave file;
    file.libraryName = std::move(libraryName);
    return {name, file, {1, 200, 10, 0, 1}};
}

// The ids may be other numbers as long as the pairs agree: root with object (9 and 9), library
// with the class's library (7 and 7). Breaking either pair is a case in refusals().
Variant otherIds() {
    CraftedSave file;
    file.rootId = 9;
    file.objectId = 9;
    file.headerId = 0;
    file.libraryId = 7;
    file.classLibraryId = 7;
    return {"other_ids", file, {1, 200, 10, 0, 1}};
}

// The 1024-byte name sits exactly on the limit, the largest length still accepted; the refusals
// cover lengths above it.
INSTANTIATE_TEST_SUITE_P(SaveFormat, AcceptedVariant,
                         ::testing::Values(membersInAnotherOrder(), libraryNamed("other_library", "Assembly-CSharp"),
                                           libraryNamed("empty_library_name", ""),
                                           libraryNamed("longest_library_name", std::string(1024, 'n')), otherIds()),
                         [](const auto& test) { return std::string(test.param.name); });

// Holds finished bytes rather than a CraftedSave, so that the empty file can be a case too.
struct Refusal {
    const char* name;
    Bytes bytes;
    std::size_t offset;       ///< where the refusal must point
    const char* messagePart;  ///< what it must say, so whoever reads the log knows what is wrong
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

// Applies one change to an otherwise valid file, so the refusal can come only from that change.
// The offset is where the decoder must point, which need not be where the change was made:
// trailing bytes that break the size cap are reported at 0.
template <typename Change>
Refusal refused(const char* name, std::size_t offset, const char* messagePart, Change change) {
    CraftedSave file;
    change(file);
    return {name, file.bytes(), offset, messagePart};
}

// Offsets in the game's file: library record at 17, its name's prefix at 22, class record at
// 84, class name at 89, member count at 100, names from 104 ("cycle" at 140), binary types
// from 146, primitive types from 151, the class's library id at 156, values from 160, message
// end at 180; 181 bytes in all.
std::vector<Refusal> refusals() {
    using M = CraftedMember;
    // Each change leaves the bytes before its offset alone, so the offsets above stay valid.
    // Member 1 is "money", hence 146 + 1 and 151 + 1 for its types. Length prefixes carry seven
    // bits per byte, lowest first: E8 07 is 104 + 7 * 128 = 1000, under the 1024 limit but past
    // the end of the file. FF FF FF FF 07 is exactly 2^31 - 1, and 08 as the fifth byte goes above
    // it. The last case adds 65356 bytes to 181, one over the cap, and must be refused for its
    // size before the trailing bytes are noticed.
    return {
        {"empty", {}, 0, "the file is empty"},
        refused("another_first_record", 0, "expected the serialization header (record type 0), found record type 12",
                [](CraftedSave& f) { f.headerRecord = 12; }),
        refused("method_call_root", 1, "root id is 0", [](CraftedSave& f) { f.rootId = 0; }),
        refused("version_2", 9, "format version 2.0", [](CraftedSave& f) { f.majorVersion = 2; }),
        refused("no_library_record", 17, "expected a binary library (record type 12), found record type 5",
                [](CraftedSave& f) { f.libraryRecord = 5; }),
        refused("library_id_zero", 18, "library id is 0", [](CraftedSave& f) { f.libraryId = 0; }),
        refused("huge_length_prefix", 22, "2147483647 bytes long, more than the 1024 allowed",
                [](CraftedSave& f) { f.libraryNamePrefix = Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x07}; }),
        refused("length_prefix_of_six_bytes", 22, "runs past five bytes",
                [](CraftedSave& f) { f.libraryNamePrefix = Bytes{0x80, 0x80, 0x80, 0x80, 0x80, 0x01}; }),
        refused("length_prefix_above_int32", 22, "larger than 2^31 - 1",
                [](CraftedSave& f) { f.libraryNamePrefix = Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x08}; }),
        refused("length_past_the_end", 22, "the file ends inside the library name (1000 bytes needed",
                [](CraftedSave& f) { f.libraryNamePrefix = Bytes{0xE8, 0x07}; }),
        refused("second_library_record", 84, "found record type 12 (BinaryLibrary)",
                [](CraftedSave& f) { f.afterLibrary = Bytes{12, 3, 0, 0, 0, 1, 'X'}; }),
        refused("another_class", 89, "the class is \"Enemy\", expected \"PlayerData\"",
                [](CraftedSave& f) { f.className = "Enemy"; }),
        refused("long_class_name", 89, "the class name is 65 bytes long, more than the 64 allowed",
                [](CraftedSave& f) { f.className = std::string(65, 'P'); }),
        refused("class_name_with_a_line_break", 89, "\"Player\\x0aData\"",
                [](CraftedSave& f) { f.className = "Player\nData"; }),
        refused("object_is_not_the_root", 85, "object 2, but the root is object 1",
                [](CraftedSave& f) { f.objectId = 2; }),
        refused("member_missing", 100, "4 members, expected 5", [](CraftedSave& f) { f.members.pop_back(); }),
        refused("sixth_member", 100, "6 members, expected 5", [](CraftedSave& f) { f.members.push_back(M{"health", 3}); }),
        refused("unknown_member", 140, "unknown member \"health\"", [](CraftedSave& f) { f.members[4].name = "health"; }),
        refused("member_twice", 140, "member \"money\" appears twice", [](CraftedSave& f) { f.members[4].name = "money"; }),
        refused("member_of_type_string", 147, "member \"money\" has binary type 1 (String), expected 0 (Primitive)",
                [](CraftedSave& f) { f.members[1].binaryType = 1; }),
        refused("member_of_type_int64", 152, "member \"money\" has primitive type 9 (Int64), expected 8 (Int32)",
                [](CraftedSave& f) { f.members[1].primitiveType = 9; }),
        refused("class_of_another_library", 156, "the class refers to library 3, but the file defines library 2",
                [](CraftedSave& f) { f.classLibraryId = 3; }),
        refused("extra_record_after_the_values", 180,
                "expected the message end (record type 11), found record type 6 (BinaryObjectString)",
                [](CraftedSave& f) { f.beforeEnd = Bytes{6, 3, 0, 0, 0, 1, 'x'}; }),
        refused("no_message_end", 180, "the file ends inside the record type of the message end",
                [](CraftedSave& f) { f.messageEnd = false; }),
        refused("garbage_after_the_end", 181, "1 more bytes after the message end",
                [](CraftedSave& f) { f.afterEnd = Bytes{0x00}; }),
        refused("over_the_size_cap", 0, "the file is 65537 bytes, more than the 65536",
                [](CraftedSave& f) { f.afterEnd = Bytes(65537 - 181, 0x00); }),
    };
}

class RefusedSave : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedSave, SaysWhatIsWrongAndWhere) {
    const Refusal& r = GetParam();
    try {
        // Kept in a variable so that a file loaded by mistake shows its stats in the failure
        // message.
        const StatRecord loaded = save::decodeStatRecord(r.bytes);
        FAIL() << "loaded as " << ::testing::PrintToString(loaded);
    } catch (const save::FormatError& e) {
        const std::string message = e.what();
        EXPECT_EQ(e.offset(), r.offset) << message;
        // rfind with position 0 can match only at the start, so the message must begin with the
        // offset.
        EXPECT_EQ(message.rfind("byte " + std::to_string(r.offset) + ": ", 0), 0u) << message;
        EXPECT_NE(message.find(r.messagePart), std::string::npos) << message;
        // Matters for the class name holding a line break, which the message has to show as \x0a.
        EXPECT_EQ(message.find('\n'), std::string::npos) << "a log line must stay one line";
    }
}

INSTANTIATE_TEST_SUITE_P(SaveFormat, RefusedSave, ::testing::ValuesIn(refusals()),
                         [](const auto& test) { return std::string(test.param.name); });

// Cut short at every byte, the file is refused at or before the cut, and says it ended.
TEST(SaveFormat, EveryTruncationIsRefusedAtTheCut) {
    const Bytes whole = save::encodeStatRecord({1, 200, 10, 0, 1});
    // Starts at 1 because an empty file gets a different message, tested among the refusals.
    for (std::size_t length = 1; length < whole.size(); ++length) {
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        try {
            save::decodeStatRecord(cut);
            ADD_FAILURE() << "a file cut to " << length << " bytes was loaded";
        } catch (const save::FormatError& e) {
            // The offset names the start of the item being read, which may lie before the cut: a
            // file cut to 50 bytes ends inside the library name, whose prefix is at 22.
            EXPECT_LE(e.offset(), length) << e.what();
            EXPECT_NE(std::string(e.what()).find("the file ends inside"), std::string::npos) << e.what();
        }
    }
}

} // namespace
