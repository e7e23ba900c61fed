#include "QuantityText.h"
#include "NumberText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <variant>

namespace tracecurrent {
namespace {

struct ReadCase {
    const char* text;
    double value;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class CurrentReadsAs : public testing::TestWithParam<ReadCase> {};

TEST_P(CurrentReadsAs, Amperes) {
    const auto outcome = ReadCurrent(GetParam().text);
    ASSERT_TRUE(std::holds_alternative<double>(outcome))
        << static_cast<int>(std::get<ConversionError>(outcome).problem);
    EXPECT_EQ(std::get<double>(outcome), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CurrentReadsAs,
    testing::Values(ReadCase{"3", 3}, ReadCase{"3A", 3}, ReadCase{"3a", 3}, ReadCase{"0.5 A", 0.5},
                    ReadCase{"500mA", 0.5}, ReadCase{"500 MA", 0.5}, ReadCase{"1mA", 0.001},
                    ReadCase{"３Ａ", 3}, ReadCase{"　３　ｍＡ　", 0.003}, ReadCase{"3安", 3},
                    ReadCase{"3安培", 3}, ReadCase{"500毫安", 0.5}, ReadCase{"1e-3A", 0.001},
                    ReadCase{"-2A", -2}, ReadCase{"1e-400mA", 0}, ReadCase{"0.1", 0.1}));

// A rise and an ambient read ℃ alike, however the degree sign is typed.
class TemperatureReadsAs : public testing::TestWithParam<ReadCase> {};

TEST_P(TemperatureReadsAs, DegreesInEitherField) {
    for (const auto& outcome : {ReadRise(GetParam().text), ReadAmbient(GetParam().text)}) {
        ASSERT_TRUE(std::holds_alternative<double>(outcome))
            << static_cast<int>(std::get<ConversionError>(outcome).problem);
        EXPECT_EQ(std::get<double>(outcome), GetParam().value);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TemperatureReadsAs,
    testing::Values(ReadCase{"10", 10}, ReadCase{"10℃", 10}, ReadCase{"10°C", 10},
                    ReadCase{"10 °c", 10}, ReadCase{"10度", 10}, ReadCase{"１０℃", 10},
                    ReadCase{"-40℃", -40}, ReadCase{"+2.5 ℃", 2.5}, ReadCase{"０", 0},
                    ReadCase{"20摄氏度", 20}, ReadCase{"20 摄氏度", 20}, ReadCase{"20C", 20},
                    ReadCase{"20 c", 20}, ReadCase{"２０Ｃ", 20}, ReadCase{"10˚C", 10},
                    ReadCase{"10 ˚ C", 10}, ReadCase{"10º C", 10}, ReadCase{"10ºc", 10},
                    ReadCase{"10° C", 10}, ReadCase{"10°　Ｃ", 10}));

class DurationReadsAs : public testing::TestWithParam<ReadCase> {};

TEST_P(DurationReadsAs, Seconds) {
    const auto outcome = ReadDuration(GetParam().text);
    ASSERT_TRUE(std::holds_alternative<double>(outcome))
        << static_cast<int>(std::get<ConversionError>(outcome).problem);
    EXPECT_EQ(std::get<double>(outcome), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Cases, DurationReadsAs,
                         testing::Values(ReadCase{"10ms", 0.01}, ReadCase{"0.01s", 0.01},
                                         ReadCase{"10 毫秒", 0.01}, ReadCase{"10 秒", 10},
                                         ReadCase{"10", 10}, ReadCase{"10 MS", 0.01},
                                         ReadCase{"１０ｍｓ", 0.01}, ReadCase{"250us", 250e-6},
                                         ReadCase{"250 µs", 250e-6}, ReadCase{"250微秒", 250e-6},
                                         ReadCase{"　2.5　S　", 2.5}, ReadCase{"1e-3", 0.001},
                                         ReadCase{"-1s", -1}));

// W/(m·K) however the product is written, full-width forms and all.
class ConductivityReadsAs : public testing::TestWithParam<ReadCase> {};

TEST_P(ConductivityReadsAs, WattsPerMetreKelvin) {
    const auto outcome = ReadConductivity(GetParam().text);
    ASSERT_TRUE(std::holds_alternative<double>(outcome))
        << static_cast<int>(std::get<ConversionError>(outcome).problem);
    EXPECT_EQ(std::get<double>(outcome), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConductivityReadsAs,
                         testing::Values(ReadCase{"0.2", 0.2}, ReadCase{"0.2W/mK", 0.2},
                                         ReadCase{"0.2 W/(m·K)", 0.2}, ReadCase{"0.2W/(m*K)", 0.2},
                                         ReadCase{"０．２Ｗ／（ｍ·Ｋ）", 0.2},
                                         ReadCase{"　０．３　ｗ／ｍｋ　", 0.3},
                                         ReadCase{"0.25 W/m-K", 0.25}, ReadCase{"0.2w/m.k", 0.2},
                                         ReadCase{"0.2 W/(m⋅K)", 0.2}, ReadCase{"0.2 W/(m K)", 0.2},
                                         ReadCase{"0.2W/m/K", 0.2}, ReadCase{"1e-1 W/(mK)", 0.1}));

// A number alone is in millivolts, the unit a drop is limited in; each spelling of 50 mV reads
// as the same double as 0.05.
class VoltageReadsAs : public testing::TestWithParam<ReadCase> {};

TEST_P(VoltageReadsAs, Volts) {
    const auto outcome = ReadVoltage(GetParam().text);
    ASSERT_TRUE(std::holds_alternative<double>(outcome))
        << static_cast<int>(std::get<ConversionError>(outcome).problem);
    EXPECT_EQ(std::get<double>(outcome), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Cases, VoltageReadsAs,
                         testing::Values(ReadCase{"50mV", 0.05}, ReadCase{"50 mV", 0.05},
                                         ReadCase{"0.05V", 0.05}, ReadCase{"50", 0.05},
                                         ReadCase{"50MV", 0.05}, ReadCase{"0.05 v", 0.05},
                                         ReadCase{"５０ｍＶ", 0.05}, ReadCase{"　５０　", 0.05},
                                         ReadCase{"50毫伏", 0.05}, ReadCase{"0.05伏", 0.05},
                                         ReadCase{"0.05伏特", 0.05}, ReadCase{"1e-3V", 0.001},
                                         ReadCase{"1.5V", 1.5}, ReadCase{"-20mV", -0.02}));

// A rise may be in kelvin, a difference of 1 K being one of 1 ℃; an ambient in kelvin is
// refused by name, quoting the unit as typed.
TEST(QuantityText, KelvinForARiseOnly) {
    for (const char* text : {"20K", "20 k", "２０Ｋ", "20　K"}) {
        const auto rise = ReadRise(text);
        ASSERT_TRUE(std::holds_alternative<double>(rise)) << text;
        EXPECT_EQ(std::get<double>(rise), 20) << text;
    }
    for (const auto& [text, unit] :
         {std::pair{"298K", "K"}, std::pair{"298.15 k", "k"}, std::pair{"２９８Ｋ", "Ｋ"}}) {
        const auto ambient = ReadAmbient(text);
        ASSERT_TRUE(std::holds_alternative<ConversionError>(ambient)) << text;
        EXPECT_EQ(std::get<ConversionError>(ambient),
                  (ConversionError{ConversionProblem::KelvinTemperature, unit}));
    }
    // A number out of range is wrong in any unit, and is told so in both fields.
    for (const auto& read : {ReadRise, ReadAmbient}) {
        EXPECT_EQ(std::get<ConversionError>(read("1e400K")),
                  (ConversionError{ConversionProblem::OutOfRange, "1e400K"}));
    }
}

// Why a text is no quantity, and which part of it was not understood, as the size reader
// tells it.
struct FailureCase {
    const char* text;
    ConversionProblem problem;
    const char* unread;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class CurrentFails : public testing::TestWithParam<FailureCase> {};

TEST_P(CurrentFails, SayingWhy) {
    const FailureCase& c = GetParam();
    const auto outcome = ReadCurrent(c.text);
    ASSERT_TRUE(std::holds_alternative<ConversionError>(outcome));
    EXPECT_EQ(std::get<ConversionError>(outcome), (ConversionError{c.problem, c.unread}));
}

using enum ConversionProblem;

INSTANTIATE_TEST_SUITE_P(
    Cases, CurrentFails,
    testing::Values(
        FailureCase{"", NotANumber, ""}, FailureCase{"  ", NotANumber, ""},
        FailureCase{"abc", NotANumber, "abc"}, FailureCase{"A", UnitWithoutNumber, "A"},
        FailureCase{" mA ", UnitWithoutNumber, "mA"}, FailureCase{"1,5A", CommaInNumber, "1,5A"},
        FailureCase{"1，5", CommaInNumber, "1，5"},
        FailureCase{"1,000 mA", CommaInNumber, "1,000 mA"}, FailureCase{",5", NotANumber, ",5"},
        FailureCase{"1 0", NotANumber, "1 0"}, FailureCase{"3kg", UnknownUnit, "kg"},
        FailureCase{"3 x y", UnknownUnit, "x y"},
        // Quoted as typed, full-width letters and all.
        FailureCase{"３ｋＡ", UnknownUnit, "ｋＡ"}, FailureCase{"３Ａ　ｍＡ", TwoUnits, "ｍＡ"},
        FailureCase{"１，５Ａ", CommaInNumber, "１，５Ａ"}, FailureCase{"3A mA", TwoUnits, "mA"},
        FailureCase{"3A 5", TwoUnits, "5"}, FailureCase{"3A x", UnknownUnit, "A x"},
        FailureCase{"3℃", UnknownUnit, "℃"}, FailureCase{"1e999A", OutOfRange, "1e999A"},
        FailureCase{"1e999", OutOfRange, "1e999"}));

class DurationFails : public testing::TestWithParam<FailureCase> {};

TEST_P(DurationFails, SayingWhy) {
    const FailureCase& c = GetParam();
    const auto outcome = ReadDuration(c.text);
    ASSERT_TRUE(std::holds_alternative<ConversionError>(outcome));
    EXPECT_EQ(std::get<ConversionError>(outcome), (ConversionError{c.problem, c.unread}));
}

INSTANTIATE_TEST_SUITE_P(Cases, DurationFails,
                         testing::Values(FailureCase{"", NotANumber, ""},
                                         FailureCase{"ms", UnitWithoutNumber, "ms"},
                                         FailureCase{"10min", UnknownUnit, "min"},
                                         FailureCase{"10h", UnknownUnit, "h"},
                                         FailureCase{"10ms s", TwoUnits, "s"},
                                         FailureCase{"1,5s", CommaInNumber, "1,5s"},
                                         FailureCase{"１０ｍｉｎ", UnknownUnit, "ｍｉｎ"},
                                         FailureCase{"1e999ms", OutOfRange, "1e999ms"}));

class TemperatureFails : public testing::TestWithParam<FailureCase> {};

TEST_P(TemperatureFails, InEitherFieldSayingWhy) {
    const FailureCase& c = GetParam();
    for (const auto& outcome : {ReadRise(c.text), ReadAmbient(c.text)}) {
        ASSERT_TRUE(std::holds_alternative<ConversionError>(outcome));
        EXPECT_EQ(std::get<ConversionError>(outcome), (ConversionError{c.problem, c.unread}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TemperatureFails,
    testing::Values(FailureCase{"℃", UnitWithoutNumber, "℃"}, FailureCase{"10F", UnknownUnit, "F"},
                    FailureCase{"10°", UnknownUnit, "°"}, FailureCase{"10℃℃", TwoUnits, "℃"},
                    FailureCase{"10A", UnknownUnit, "A"}, FailureCase{"温度", NotANumber, "温度"},
                    FailureCase{"10cm", UnknownUnit, "cm"}, FailureCase{"10°K", UnknownUnit, "°K"},
                    FailureCase{"10 ℃ K", TwoUnits, "K"}, FailureCase{"10K℃", TwoUnits, "℃"},
                    FailureCase{"摄氏度", UnitWithoutNumber, "摄氏度"},
                    FailureCase{"1,5℃", CommaInNumber, "1,5℃"},
                    FailureCase{"２，５", CommaInNumber, "２，５"},
                    FailureCase{"１０ｄｅｇ", UnknownUnit, "ｄｅｇ"}));

class VoltageFails : public testing::TestWithParam<FailureCase> {};

TEST_P(VoltageFails, SayingWhy) {
    const FailureCase& c = GetParam();
    const auto outcome = ReadVoltage(c.text);
    ASSERT_TRUE(std::holds_alternative<ConversionError>(outcome));
    EXPECT_EQ(std::get<ConversionError>(outcome), (ConversionError{c.problem, c.unread}));
}

INSTANTIATE_TEST_SUITE_P(Cases, VoltageFails,
                         testing::Values(FailureCase{"", NotANumber, ""},
                                         FailureCase{"mV", UnitWithoutNumber, "mV"},
                                         FailureCase{"50mA", UnknownUnit, "mA"},
                                         FailureCase{"5kV", UnknownUnit, "kV"},
                                         FailureCase{"50mV V", TwoUnits, "V"},
                                         FailureCase{"0,05V", CommaInNumber, "0,05V"},
                                         FailureCase{"５０ｍｖ　ｍｖ", TwoUnits, "ｍｖ"},
                                         FailureCase{"1e999", OutOfRange, "1e999"}));

class ConductivityFails : public testing::TestWithParam<FailureCase> {};

TEST_P(ConductivityFails, SayingWhy) {
    const FailureCase& c = GetParam();
    const auto outcome = ReadConductivity(c.text);
    ASSERT_TRUE(std::holds_alternative<ConversionError>(outcome));
    EXPECT_EQ(std::get<ConversionError>(outcome), (ConversionError{c.problem, c.unread}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ConductivityFails,
                         testing::Values(FailureCase{"W/mK", UnitWithoutNumber, "W/mK"},
                                         FailureCase{"0.2W", UnknownUnit, "W"},
                                         FailureCase{"0.2 W/(m·K", UnknownUnit, "W/(m·K"},
                                         FailureCase{"0.2 W/m℃", UnknownUnit, "W/m℃"},
                                         FailureCase{"0.2W/mK W/mK", TwoUnits, "W/mK"},
                                         FailureCase{"０，２", CommaInNumber, "０，２"},
                                         FailureCase{"1e999W/mK", OutOfRange, "1e999W/mK"}));

// A number alone reads exactly as the main window reads it.
TEST(QuantityText, NumberAloneReadsAsParseNumber) {
    for (const char* text : {"1.44", "0.1", "1e-3", "１．５", "123456789.123456789", "-0"}) {
        const auto expected = ParseNumber(text);
        ASSERT_TRUE(expected);
        for (const auto& outcome : {ReadCurrent(text), ReadRise(text), ReadAmbient(text),
                                    ReadDuration(text), ReadConductivity(text), ReadCount(text)}) {
            ASSERT_TRUE(std::holds_alternative<double>(outcome)) << text;
            EXPECT_EQ(std::get<double>(outcome), *expected) << text;
        }
    }
}

} // namespace
} // namespace tracecurrent
