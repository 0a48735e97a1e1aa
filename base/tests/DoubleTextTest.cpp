// The fallback that the browser build formats and reads doubles with, held against the standard
// library's own to_chars and from_chars, which the desktop has.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "base/DoubleText.h"

namespace {

using base::DoubleStyle;
using std::chars_format;

// Without the library's own to_chars, base::formatDouble is the fallback itself, and the text
// tests below would compare it with itself and pass whatever it wrote.
static_assert(base::kStandardDoubleText, "the desktop's library must have floating-point to_chars to compare with");

// Values where a shortest printer goes wrong: powers of two (whose lower neighbour is closer),
// the ends of the range, subnormals, carries (9.5 up to 10), integers past 2^53 and JSON-ish figures.
const std::vector<double> kValues = {
    0.0, -0.0, 1.0, -1.0, 0.1, 0.2, 0.3, 0.1 + 0.2, 1.0 / 3, 2.0 / 3, 4.5, 7.0, 70 * 0.1, 9.5, 99.5, 0.5,
    100, 1e5, 123456, 1e15, 1e16, 1e21, 1e22, 1e23, 9007199254740992.0, 9007199254740993.0,
    18446744073709551616.0, 0.0001, 0.00012, 1e-5, 1e-7, 5e-324, 2.2250738585072014e-308,
    2.2250738585072009e-308, 1.7976931348623157e308, 4.9406564584124654e-324, 8.98846567431158e307,
    9.5367431640625e-07, 1.0 / 1024, 1024.0 * 1024 * 1024 * 1024, 0x1p-1000, 0x1p+1000, 0x1p-1022, 0x1p+600,
    2.5e-5, 1.5e300, -273.15, 3.141592653589793, 2.718281828459045, 1920.0, 1080.0, 16.0 / 9,
    std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
    std::numeric_limits<double>::quiet_NaN(),
};

// Rows without a precision go through the fallback's digit search; rows with one go straight to
// printf. Precision 0 is listed because general format treats it as 1.
const std::vector<DoubleStyle> kStyles = {
    {},
    {chars_format::scientific, {}},
    {chars_format::fixed, {}},
    {chars_format::general, {}},
    {chars_format::general, 15},
    {chars_format::general, 7},
    {chars_format::general, 1},
    {chars_format::general, 0},
    {chars_format::scientific, 3},
    {chars_format::fixed, 2},
    {chars_format::fixed, 0},
};

// Names a style in failure messages. An empty format is called "shortest", which holds for every
// style in this file since none sets a precision without a format.
std::string styleName(const DoubleStyle& s) {
    std::string name = !s.format                               ? "shortest"
                       : *s.format == chars_format::scientific ? "scientific"
                       : *s.format == chars_format::fixed      ? "fixed"
                                                               : "general";
    return s.precision ? name + " " + std::to_string(*s.precision) : name;
}

// ASSERT_EQ returns from this helper only, so a caller's loop goes on and reports each further
// mismatch. The bits are printed because decimal text could hide which double failed.
void expectSameText(double value, const DoubleStyle& style) {
    ASSERT_EQ(base::fallback::formatDouble(value, style), base::formatDouble(value, style))
        << styleName(style) << " of " << std::bit_cast<std::uint64_t>(value);
}

TEST(DoubleText, FallbackWritesWhatToCharsWritesInEveryStyle) {
    for (double value : kValues)
        for (const auto& style : kStyles) expectSameText(value, style);
}

// Random bit patterns reach every exponent; random small decimals are what scenes hold.
TEST(DoubleText, FallbackWritesWhatToCharsWritesForManyDoubles) {
    // A fixed seed gives the same generator output on every run. The standard leaves the
    // distribution's algorithm open, though, so the exact values may differ between standard
    // libraries.
    std::mt19937_64 bits(20261231);
    std::uniform_int_distribution<int> cents(-100000, 100000);
    const std::vector<DoubleStyle> styles = {
        {}, {chars_format::scientific, {}}, {chars_format::general, {}}, {chars_format::general, 15}};
    for (int i = 0; i < 20000; ++i) {
        // Any 64 bits form a double, so infinities, NaNs and subnormals turn up here too;
        // comparing texts needs no exception for them.
        const double random = std::bit_cast<double>(bits());
        // Gives -1000.00 to 1000.00 in steps of a hundredth: 1234 becomes 12.34, which has no
        // exact double, so the shortest digits have to be found.
        const double decimal = cents(bits) / 100.0;
        for (const auto& style : styles) {
            expectSameText(random, style);
            expectSameText(decimal, style);
        }
    }
}

// A round trip through the fallback alone, so this checks its writer and reader against each other
// and not against the library.
TEST(DoubleText, ShortestTextReadsBackAsTheSameDouble) {
    std::mt19937_64 bits(7);
    for (int i = 0; i < 20000; ++i) {
        const double value = std::bit_cast<double>(bits());
        // The text "nan" does not carry a NaN's payload bits, so the comparison by bits below
        // could not hold for one.
        if (!std::isfinite(value)) continue;
        const std::string text = base::fallback::formatDouble(value, {});
        // readDouble leaves its output alone on failure, so a refused text shows up as 0 against a
        // nonzero value.
        double back = 0;
        base::fallback::readDouble(text.data(), text.data() + text.size(), back);
        // Bits tell -0.0 from 0.0, which == would call equal.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(value)) << text;
    }
}

TEST(DoubleText, FallbackReadsWhatFromCharsReads) {
    // Where the number stops, and what is no number or out of range.
    const std::vector<std::string> texts = {
        "0", "-0", "1", "-1.5", "4.5", "0.1", ".5", "5.", ".", "-", "", "+1", " 1", "1e5", "1E5", "1e+5",
        "1e-5", "1e", "1e+", "1ex", "2.5e-3x", "1.2.3", "007", "0x1A", "1e400", "-1e400", "1e-400",
        "4e-324", "2e-324", "1e-310", "1.7976931348623157e308", "1.7976931348623159e308", "inf", "-inf",
        "INF", "infinity", "Infinity", "infinit", "nan", "NaN", "nan(123)", "nan(", "nanx", "-nan",
        "123456789012345678901234567890", "0.30000000000000004", "9007199254740993", "1,5", "abc",
        "3.14 rest", "00000000000000000000000000000000000000001e-20",
    };
    for (const auto& text : texts) {
        const char* first = text.data();
        const char* last = first + text.size();
        // Both sides start from the same odd value because a failed read must not write: after
        // "abc" or "1e400" each has to hold 42 still.
        double expected = 42, got = 42;
        const auto want = std::from_chars(first, last, expected);
        const auto have = base::fallback::readDouble(first, last, got);
        // The stopping place is checked on failure as well: "1ex" stops after 1 character, "1e400"
        // after all 5, and "." at 0.
        EXPECT_EQ(have.ptr - first, want.ptr - first) << '"' << text << '"';
        EXPECT_EQ(have.ec, want.ec) << '"' << text << '"';
        // A NaN equals nothing, itself included, and its bits may differ between the two readers,
        // so only its being a NaN is compared.
        if (std::isnan(expected))
            EXPECT_TRUE(std::isnan(got)) << '"' << text << '"';
        else
            EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(expected)) << '"' << text << '"';
    }
}

} // namespace
