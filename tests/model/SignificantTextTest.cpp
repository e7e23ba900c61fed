#include "SignificantText.h"
#include "NumberText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tracecurrent {
namespace {

struct FormatCase {
    double value;
    const char* shown;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.shown;
}

class FourDigits : public testing::TestWithParam<FormatCase> {};

TEST_P(FourDigits, KeepTrailingZeros) {
    EXPECT_EQ(FormatSignificant(GetParam().value), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, FourDigits,
                         testing::Values(FormatCase{46.6235883254, "46.62"}, FormatCase{3, "3.000"},
                                         FormatCase{598.7228428078, "598.7"},
                                         FormatCase{1.18424, "1.184"},
                                         // Rounding that carries into the next decade shows one
                                         // digit fewer after the point, not five digits.
                                         FormatCase{9.99996, "10.00"}, FormatCase{999.96, "1000"},
                                         FormatCase{0.0123449, "0.01234"},
                                         FormatCase{0.00012346, "0.0001235"},
                                         FormatCase{0.0001234, "0.0001234"}, FormatCase{0, "0"},
                                         FormatCase{-0.0, "0"}, FormatCase{-2.5, "-2.500"}));

// Four integer digits are all significant; a fifth would be a zero that is not, so from there
// the exponent form takes over, as it does below a ten-thousandth.
INSTANTIATE_TEST_SUITE_P(
    Exponent, FourDigits,
    testing::Values(FormatCase{9999.4, "9999"}, FormatCase{9999.6, "1.000e4"},
                    FormatCase{12345.6, "1.235e4"}, FormatCase{1234567, "1.235e6"},
                    FormatCase{-12345.6, "-1.235e4"}, FormatCase{0.00001234, "1.234e-5"},
                    FormatCase{0.000012346, "1.235e-5"}, FormatCase{-0.00002608, "-2.608e-5"},
                    FormatCase{1.7976931348623157e308, "1.798e308"},
                    FormatCase{4.9406564584124654e-324, "4.941e-324"}));

// The plain decimals end where the digits asked for do.
TEST(FormatSignificant, PlainUpToAsManyIntegerDigitsAsAskedFor) {
    EXPECT_EQ(FormatSignificant(123456, 6), "123456");
    EXPECT_EQ(FormatSignificant(1234567, 6), "1.23457e6");
    EXPECT_EQ(FormatSignificant(45.6, 2), "46");
    EXPECT_EQ(FormatSignificant(456, 2), "4.6e2");
}

// A figure in exponent form can be typed or pasted back: it reads as the figure to the digits
// shown.
TEST(FormatSignificant, ExponentFormReadsBack) {
    for (const double value : {12345.6, 1234567.0, -0.00001234, 2.608e-11, 6.02214076e23}) {
        const std::string shown = FormatSignificant(value);
        ASSERT_NE(shown.find('e'), std::string::npos) << shown;
        const auto read = ParseNumber(shown);
        ASSERT_TRUE(read) << shown;
        EXPECT_NEAR(*read / value, 1, 5e-4) << shown;
        EXPECT_EQ(FormatSignificant(*read), shown);
    }
}

struct PrefixCase {
    double value;
    const char* unit;
    const char* shown;
};

void PrintTo(const PrefixCase& c, std::ostream* os) {
    *os << c.shown;
}

class WithPrefix : public testing::TestWithParam<PrefixCase> {};

TEST_P(WithPrefix, BetweenOneAndAThousand) {
    EXPECT_EQ(FormatWithPrefix(GetParam().value, GetParam().unit), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WithPrefix,
    testing::Values(PrefixCase{0.052163877, "Ω", "52.16 mΩ"}, PrefixCase{1.5, "V", "1.500 V"},
                    PrefixCase{0.00025, "W", "250.0 µW"}, PrefixCase{0.99996, "Ω", "1.000 Ω"},
                    PrefixCase{0.0009999, "V", "999.9 µV"}, PrefixCase{1234, "Ω", "1.234 kΩ"},
                    PrefixCase{2.5e7, "W", "25.00 MW"}, PrefixCase{1.2e-9, "Ω", "1.200 nΩ"},
                    PrefixCase{2.608e-11, "W", "26.08 pW"}, PrefixCase{2.5e9, "W", "2.500 GW"},
                    PrefixCase{-0.0025, "V", "-2.500 mV"}, PrefixCase{0, "V", "0 V"}));

// Beyond p and G no prefix fits; the bare unit follows the figure in exponent form. What
// rounds to the next prefix up takes it.
INSTANTIATE_TEST_SUITE_P(BeyondThePrefixes, WithPrefix,
                         testing::Values(PrefixCase{1.2e-15, "Ω", "1.200e-15 Ω"},
                                         PrefixCase{9.9994e-13, "W", "9.999e-13 W"},
                                         PrefixCase{9.99996e-13, "W", "1.000 pW"},
                                         PrefixCase{999.94e9, "W", "999.9 GW"},
                                         PrefixCase{999.96e9, "W", "1.000e12 W"},
                                         PrefixCase{3e12, "W", "3.000e12 W"}));

} // namespace
} // namespace tracecurrent
