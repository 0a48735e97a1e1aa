/*
 * Checks how a double becomes text and which doubles count as integers. Each row of the value list
 * becomes one run of the parameterised test, which appends the number to an empty string and
 * compares the whole result, so a stray character fails too. A separate test puts whole,
 * fractional, infinite and NaN values to the integer check.
 */
#include <gtest/gtest.h>

#include "story/JsNumber.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

struct Printed {
    double value;
    const char* text; ///< as JavaScript's String(value) gives it
};

class JsNumberPrinting : public ::testing::TestWithParam<Printed> {};

TEST_P(JsNumberPrinting, MatchesJavaScript) {
    std::string out;
    story::JsNumber::append(GetParam().value, out);
    EXPECT_EQ(out, GetParam().text);
}

// The rows sit on both sides of each switch between plain and exponent form: 1e20 is written out
// in digits but 1e21 becomes 1e+21, and 1e-6 gives 0.000001 while 1e-7 keeps its exponent.
INSTANTIATE_TEST_SUITE_P(
    Numbers, JsNumberPrinting,
    ::testing::Values(Printed{0.0, "0"}, Printed{-0.0, "0"}, Printed{-1, "-1"}, Printed{2147483648.0, "2147483648"},
                      Printed{0.1 + 0.2, "0.30000000000000004"}, Printed{1.0 / 3, "0.3333333333333333"},
                      Printed{-2.5, "-2.5"}, Printed{4.35, "4.35"}, Printed{1234.5678, "1234.5678"},
                      Printed{1e20, "100000000000000000000"}, Printed{123456789012345680000.0, "123456789012345680000"},
                      Printed{1e21, "1e+21"}, Printed{1.7976931348623157e308, "1.7976931348623157e+308"},
                      Printed{1e-6, "0.000001"}, Printed{0.000123, "0.000123"}, Printed{1e-7, "1e-7"},
                      Printed{1.5e-10, "1.5e-10"}, Printed{5e-324, "5e-324"}, Printed{9007199254740992.0, "9007199254740992"},
                      Printed{std::numeric_limits<double>::infinity(), "Infinity"},
                      Printed{-std::numeric_limits<double>::infinity(), "-Infinity"},
                      Printed{std::nan(""), "NaN"}));

TEST(JsNumber, WholeFiniteNumbersAreIntegers) {
    EXPECT_TRUE(story::JsNumber::isInteger(3));
    // Whole, but far outside the 64-bit integer range.
    EXPECT_TRUE(story::JsNumber::isInteger(-1e20));
    EXPECT_FALSE(story::JsNumber::isInteger(2.5));
    EXPECT_FALSE(story::JsNumber::isInteger(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(story::JsNumber::isInteger(std::nan("")));
}

} // namespace
