/*
 * Runs typed size texts through ReadSize and checks both outcomes of its variant: a Size holding
 * unit, amount and mils, or a ConversionError holding a problem and the part of the text that was
 * not read. Rows of ReadCase drive ReadsAs, which tries one text in the fields that take its unit,
 * while rows of RejectCase name a single field and drive RejectsAs. Results are compared exactly,
 * without a tolerance, so the conversion to mil has to round correctly. Two plain tests then tie
 * the reader to its neighbours: the names NamedUnits lists must read back as their own unit, and a
 * bare number must equal what ParseNumber gives.
 */
#include "SizeText.h"
#include "NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace tracecurrent {
namespace {

// One text that has to be read, with the expected Size spelled out. The row names no field,
// because ReadsAs works out from the unit which fields to try.
struct ReadCase {
    const char* text;
    SizeUnit unit;
    // The number in the unit as written, before conversion: 0.254 for "0.254mm", whose mils are
    // 10. Fractions are already folded in, so "1 1/2oz" has 1.5.
    double amount;
    double mils; // the double nearest to the exact size in mil
};

// GoogleTest finds this overload through the argument's namespace and uses it to name the row in a
// failure. The quotes make leading and trailing blanks visible, which several rows differ by.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

// Carries no state; it exists so that the suites below can feed one test body, grouped by unit.
class ReadsAs : public testing::TestWithParam<ReadCase> {};

// Every field reads a size alike; only the thickness takes copper weight, only the length
// centimetres and metres.
TEST_P(ReadsAs, SizeInMil) {
    const ReadCase& c = GetParam();
    // Centimetres and metres are refused outside the length, so rows with these units run for one
    // field only.
    const bool lengthOnly = c.unit == SizeUnit::Centimetre || c.unit == SizeUnit::Metre;
    // A mil row such as "10mil" is checked three times, "1oz" once for the thickness and "5cm"
    // once for the length.
    for (const Dimension dimension :
         {Dimension::Thickness, Dimension::TraceWidth, Dimension::Length}) {
        // These pairs are skipped, not expected to fail here. Their refusals have rows of their
        // own under RejectsAs, such as "10oz" in a width (OunceInWidth) and "5cm" in a thickness
        // (UnknownUnit).
        if ((dimension != Dimension::Thickness && c.unit == SizeUnit::Ounce) ||
            (dimension != Dimension::Length && lengthOnly)) {
            continue;
        }
        const SizeOutcome outcome = ReadSize(c.text, dimension);
        // Stops the test before std::get<Size>, which throws on the other alternative. The message
        // is evaluated only on failure, when the outcome holds a ConversionError, so its own
        // std::get is valid there; the problem appears as its enum number.
        ASSERT_TRUE(std::holds_alternative<Size>(outcome))
            << c.text << ": " << static_cast<int>(std::get<ConversionError>(outcome).problem);
        const Size& size = std::get<Size>(outcome);
        EXPECT_EQ(size.unit, c.unit);
        // Plain equality on doubles is intended: a result one step away from the expected double
        // fails. It does not tell -0.0 from 0.0, so the "-0mm" row passes with either sign; the
        // sign of zero is checked for bare numbers in the last test.
        EXPECT_EQ(size.amount, c.amount);
        EXPECT_EQ(size.mils, c.mils);
    }
}

// Doubling and halving are exact in binary, so 2 oz and 1/2 oz are exactly twice and half this
// value. Thirds are not, which is why those rows carry their own nearest double.
constexpr double kOunce = 1.3779527559055118; // 35 µm = 35 / 25.4 mil

// A text without a unit counts as mil. Full-width digits, letters and blanks read like their ASCII
// forms, and case does not matter. "1e-400mil" underflows to 0 and is still a Size: refusing sizes
// that are not positive is not ReadSize's task, whereas a number too large for a double is
// refused.
INSTANTIATE_TEST_SUITE_P(
    Mil, ReadsAs,
    testing::Values(
        ReadCase{"1.44", SizeUnit::Mil, 1.44, 1.44},
        ReadCase{"１．４４", SizeUnit::Mil, 1.44, 1.44}, ReadCase{"10mil", SizeUnit::Mil, 10, 10},
        ReadCase{"10 mils", SizeUnit::Mil, 10, 10}, ReadCase{"10MIL", SizeUnit::Mil, 10, 10},
        ReadCase{"10 Mil.", SizeUnit::Mil, 10, 10}, ReadCase{"10密耳", SizeUnit::Mil, 10, 10},
        ReadCase{"10 密尔", SizeUnit::Mil, 10, 10}, ReadCase{"１０ｍｉｌ", SizeUnit::Mil, 10, 10},
        ReadCase{"　１．４４　ＭＩＬ　", SizeUnit::Mil, 1.44, 1.44},
        ReadCase{"1e-400mil", SizeUnit::Mil, 0, 0}, ReadCase{"10㏕", SizeUnit::Mil, 10, 10},
        // The Chinese full stop, and the full-width one, as the abbreviation's dot.
        ReadCase{"10mil。", SizeUnit::Mil, 10, 10}, ReadCase{"10 mil．", SizeUnit::Mil, 10, 10}));

// A mil is 0.0254 mm, so 0.254 / 0.0254 = 10 and 0.036576 / 0.0254 = 1.44, both expected exactly.
// The last rows strain the number parser: an exponent too big for a 64-bit integer must leave zero
// as zero, and digits beyond a double's precision must neither fail nor shift the result.
INSTANTIATE_TEST_SUITE_P(
    Millimetre, ReadsAs,
    testing::Values(ReadCase{"0.25mm", SizeUnit::Millimetre, 0.25, 9.84251968503937},
                    ReadCase{"0.25 MM", SizeUnit::Millimetre, 0.25, 9.84251968503937},
                    ReadCase{"0.25毫米", SizeUnit::Millimetre, 0.25, 9.84251968503937},
                    ReadCase{"０．２５ｍｍ", SizeUnit::Millimetre, 0.25, 9.84251968503937},
                    ReadCase{"0.25㎜", SizeUnit::Millimetre, 0.25, 9.84251968503937},
                    ReadCase{"0.254mm", SizeUnit::Millimetre, 0.254, 10},
                    ReadCase{"0.036576 mm", SizeUnit::Millimetre, 0.036576, 1.44},
                    ReadCase{"0.035mm", SizeUnit::Millimetre, 0.035, kOunce},
                    ReadCase{"-0mm", SizeUnit::Millimetre, -0.0, -0.0},
                    ReadCase{"1e-400mm", SizeUnit::Millimetre, 0, 0},
                    ReadCase{"0e99999999999999999999mm", SizeUnit::Millimetre, 0, 0},
                    ReadCase{"0.0365760000000000000000001mm", SizeUnit::Millimetre, 0.036576,
                             1.44}));

// The micro sign and the Greek mu look alike but are different code points, and both must be
// taken, as must a plain u and the single character ㎛. "35um" has to give the same double as
// "0.035mm" in the suite above: 35 / 25.4 and 0.035 / 0.0254 are one size.
INSTANTIATE_TEST_SUITE_P(
    Micrometre, ReadsAs,
    testing::Values(ReadCase{"35um", SizeUnit::Micrometre, 35, kOunce},
                    ReadCase{"35 µm", SizeUnit::Micrometre, 35, kOunce}, // micro sign
                    ReadCase{"35μm", SizeUnit::Micrometre, 35, kOunce},  // Greek mu
                    ReadCase{"35UM", SizeUnit::Micrometre, 35, kOunce},
                    ReadCase{"35微米", SizeUnit::Micrometre, 35, kOunce},
                    ReadCase{"35㎛", SizeUnit::Micrometre, 35, kOunce},
                    ReadCase{"３５ｕｍ", SizeUnit::Micrometre, 35, kOunce},
                    ReadCase{"254um", SizeUnit::Micrometre, 254, 10},
                    ReadCase{"36.576um", SizeUnit::Micrometre, 36.576, 1.44}));

// The inch mark is accepted as the straight quote, its full-width form, the double prime and
// either curly quote, since text editors may replace one by another. A dot may follow the
// abbreviation.
INSTANTIATE_TEST_SUITE_P(
    Inch, ReadsAs,
    testing::Values(
        ReadCase{"0.01in", SizeUnit::Inch, 0.01, 10},
        ReadCase{"0.01 inch", SizeUnit::Inch, 0.01, 10},
        ReadCase{"0.01 IN.", SizeUnit::Inch, 0.01, 10},
        ReadCase{"1e-2In", SizeUnit::Inch, 0.01, 10}, ReadCase{"0.01\"", SizeUnit::Inch, 0.01, 10},
        ReadCase{"0.01＂", SizeUnit::Inch, 0.01, 10}, ReadCase{"0.01″", SizeUnit::Inch, 0.01, 10},
        ReadCase{"0.01“", SizeUnit::Inch, 0.01, 10}, ReadCase{"0.01”", SizeUnit::Inch, 0.01, 10},
        ReadCase{"0.01英寸", SizeUnit::Inch, 0.01, 10},
        // Exactly 1.44 mil, although 0.00144 × 1000 in doubles is one step above.
        ReadCase{"0.00144in", SizeUnit::Inch, 0.00144, 1.44}));

// Ounces are the one unit that takes fractions, mixed numbers and H for a half. The sign covers
// the whole mixed number: "-2 1/3oz" is -(2 + 1/3) = -7/3 oz, or -3.2152 mil, not -2 + 1/3 = -5/3.
INSTANTIATE_TEST_SUITE_P(
    Ounce, ReadsAs,
    testing::Values(ReadCase{"1oz", SizeUnit::Ounce, 1, kOunce},
                    ReadCase{"1 OZ", SizeUnit::Ounce, 1, kOunce},
                    ReadCase{"1 oz.", SizeUnit::Ounce, 1, kOunce},
                    ReadCase{"1盎司", SizeUnit::Ounce, 1, kOunce},
                    ReadCase{"１ｏｚ", SizeUnit::Ounce, 1, kOunce},
                    ReadCase{"2oz", SizeUnit::Ounce, 2, 2.7559055118110236},
                    ReadCase{"1/2oz", SizeUnit::Ounce, 0.5, 0.6889763779527559},
                    ReadCase{"1/2 oz.", SizeUnit::Ounce, 0.5, 0.6889763779527559},
                    ReadCase{"１／２ｏｚ", SizeUnit::Ounce, 0.5, 0.6889763779527559},
                    ReadCase{"1/3 oz", SizeUnit::Ounce, 1.0 / 3, 0.45931758530183725},
                    ReadCase{"1 1/2oz", SizeUnit::Ounce, 1.5, 2.0669291338582676},
                    ReadCase{"１　１／２ ＯＺ", SizeUnit::Ounce, 1.5, 2.0669291338582676},
                    ReadCase{"-2 1/3oz", SizeUnit::Ounce, -7.0 / 3, -3.215223097112861},
                    ReadCase{"1oz。", SizeUnit::Ounce, 1, kOunce},
                    ReadCase{"HOZ", SizeUnit::Ounce, 0.5, 0.6889763779527559},
                    ReadCase{"H oz", SizeUnit::Ounce, 0.5, 0.6889763779527559},
                    ReadCase{"hoz.", SizeUnit::Ounce, 0.5, 0.6889763779527559},
                    ReadCase{"Ｈ盎司", SizeUnit::Ounce, 0.5, 0.6889763779527559},
                    ReadCase{"-1oz", SizeUnit::Ounce, -1, -kOunce}));

// A length also in centimetres and metres; the metre's "m" takes nothing from the units that
// start with it, which the cases above read in the length too.
INSTANTIATE_TEST_SUITE_P(
    LengthOnly, ReadsAs,
    testing::Values(ReadCase{"5cm", SizeUnit::Centimetre, 5, 1968.5039370078741},
                    ReadCase{"5 CM", SizeUnit::Centimetre, 5, 1968.5039370078741},
                    ReadCase{"5厘米", SizeUnit::Centimetre, 5, 1968.5039370078741},
                    ReadCase{"5㎝", SizeUnit::Centimetre, 5, 1968.5039370078741},
                    ReadCase{"２．５ｃｍ", SizeUnit::Centimetre, 2.5, 984.2519685039371},
                    ReadCase{"1m", SizeUnit::Metre, 1, 39370.07874015748},
                    ReadCase{"1 M.", SizeUnit::Metre, 1, 39370.07874015748},
                    ReadCase{"1米", SizeUnit::Metre, 1, 39370.07874015748},
                    ReadCase{"1.5 m", SizeUnit::Metre, 1.5, 59055.11811023622},
                    ReadCase{"1e-3m", SizeUnit::Metre, 0.001, 39.37007874015748}));

// Line breaks and tabs that a paste brings, and the spaces of web pages and datasheets (no-break,
// narrow no-break, thin), are blanks like the others.
INSTANTIATE_TEST_SUITE_P(
    Pasted, ReadsAs,
    testing::Values(ReadCase{"8\r\n", SizeUnit::Mil, 8, 8}, ReadCase{"\t8\n", SizeUnit::Mil, 8, 8},
                    ReadCase{"35\u00A0µm", SizeUnit::Micrometre, 35, kOunce},
                    ReadCase{"35\u202Fµm", SizeUnit::Micrometre, 35, kOunce},
                    ReadCase{"35\u2009µm\r\n", SizeUnit::Micrometre, 35, kOunce},
                    ReadCase{"\u00A01\u00A01/2\u00A0oz", SizeUnit::Ounce, 1.5,
                             2.0669291338582676}));

// One text that has to be refused in a given field, with the whole error expected.
struct RejectCase {
    const char* text;
    // Part of the case because the same text can fare differently by field: a lone "m" is a unit
    // without a number in the length, but not a number at all in the width.
    Dimension dimension;
    ConversionProblem problem;
    // The offending part in the characters typed, not in a normalised form: "１０ｃｍ" reports the
    // full-width "ｃｍ". Blanks around it are dropped, so " oz. " reports "oz.".
    const char* unread;
};

void PrintTo(const RejectCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class RejectsAs : public testing::TestWithParam<RejectCase> {};

// Both the problem and the unread part must match, so a right diagnosis that points at the wrong
// piece of the text still fails.
TEST_P(RejectsAs, ProblemAndUnreadPart) {
    const RejectCase& c = GetParam();
    const SizeOutcome outcome = ReadSize(c.text, c.dimension);
    // Guards the std::get below, which would throw if the text had been read as a Size.
    ASSERT_TRUE(std::holds_alternative<ConversionError>(outcome)) << c.text;
    // The parentheses around the expected error keep the preprocessor from splitting the braced
    // list at its comma into extra macro arguments.
    EXPECT_EQ(std::get<ConversionError>(outcome), (ConversionError{c.problem, c.unread}));
}

constexpr auto kThickness = Dimension::Thickness;
constexpr auto kWidth = Dimension::TraceWidth;
constexpr auto kLength = Dimension::Length;

// When no number can be made out, the whole text is the unread part, trimmed of outer blanks, so a
// blank field reports an empty one. An inner blank does not join digits: "1 0" is not 10.
// Fractions need whole numbers and a denominator other than zero, and the words for infinity and
// not-a-number are refused although some parsers take them.
INSTANTIATE_TEST_SUITE_P(
    NotANumber, RejectsAs,
    testing::Values(RejectCase{"", kWidth, ConversionProblem::NotANumber, ""},
                    RejectCase{" \t ", kWidth, ConversionProblem::NotANumber, ""},
                    RejectCase{"abc", kThickness, ConversionProblem::NotANumber, "abc"},
                    RejectCase{"1 0", kWidth, ConversionProblem::NotANumber, "1 0"},
                    RejectCase{"1.4.4mm", kWidth, ConversionProblem::NotANumber, "1.4.4mm"},
                    RejectCase{"inf", kWidth, ConversionProblem::NotANumber, "inf"},
                    RejectCase{"-inf in", kWidth, ConversionProblem::NotANumber, "-inf in"},
                    RejectCase{"nan", kThickness, ConversionProblem::NotANumber, "nan"},
                    RejectCase{"1/0oz", kThickness, ConversionProblem::NotANumber, "1/0oz"},
                    RejectCase{"1.5/2oz", kThickness, ConversionProblem::NotANumber, "1.5/2oz"},
                    RejectCase{"1\n0", kWidth, ConversionProblem::NotANumber, "1\n0"},
                    RejectCase{"1 1/0oz", kThickness, ConversionProblem::NotANumber, "1 1/0oz"},
                    RejectCase{"1.5 1/2oz", kThickness, ConversionProblem::NotANumber, "1.5 1/2oz"},
                    // HOZ is already a number of ounces.
                    RejectCase{"0.5 HOZ", kThickness, ConversionProblem::NotANumber, "0.5 HOZ"},
                    RejectCase{"H", kThickness, ConversionProblem::NotANumber, "H"},
                    RejectCase{"mm 10", kWidth, ConversionProblem::NotANumber, "mm 10"}));

// The comma is refused, as it may part thousands, but the message can say why.
INSTANTIATE_TEST_SUITE_P(
    CommaInNumber, RejectsAs,
    testing::Values(RejectCase{"1,44", kThickness, ConversionProblem::CommaInNumber, "1,44"},
                    RejectCase{"0，2mm", kWidth, ConversionProblem::CommaInNumber, "0，2mm"},
                    RejectCase{"1,000 mil", kWidth, ConversionProblem::CommaInNumber, "1,000 mil"},
                    RejectCase{",5", kWidth, ConversionProblem::NotANumber, ",5"}));

// The whole text has to be a unit this field knows, including its dot and in any width of letters.
// Anything after it changes the problem: "mm 10" above is not a number.
INSTANTIATE_TEST_SUITE_P(
    UnitWithoutNumber, RejectsAs,
    testing::Values(RejectCase{"mm", kWidth, ConversionProblem::UnitWithoutNumber, "mm"},
                    RejectCase{" oz. ", kThickness, ConversionProblem::UnitWithoutNumber, "oz."},
                    RejectCase{"盎司", kThickness, ConversionProblem::UnitWithoutNumber, "盎司"},
                    RejectCase{"\"", kWidth, ConversionProblem::UnitWithoutNumber, "\""},
                    RejectCase{"ｍｉｌ", kWidth, ConversionProblem::UnitWithoutNumber, "ｍｉｌ"},
                    RejectCase{"m", kLength, ConversionProblem::UnitWithoutNumber, "m"},
                    RejectCase{"m", kWidth, ConversionProblem::NotANumber, "m"}));

// Here the number was read and the rest is reported whole: "mmx", not just the "x" after a known
// "mm". In "1e" the e has no digits, so it is no exponent and is left over as the unit. "10 min"
// in a length differs because its tail splits into two known units, m and in; "mi" leaves an i
// that is none, so it stays one unknown unit.
INSTANTIATE_TEST_SUITE_P(
    UnknownUnit, RejectsAs,
    testing::Values(RejectCase{"10kg", kThickness, ConversionProblem::UnknownUnit, "kg"},
                    RejectCase{"10 cm", kWidth, ConversionProblem::UnknownUnit, "cm"},
                    RejectCase{"１０ｃｍ", kWidth, ConversionProblem::UnknownUnit, "ｃｍ"},
                    RejectCase{"10 inches", kWidth, ConversionProblem::UnknownUnit, "inches"},
                    RejectCase{"10mmx", kWidth, ConversionProblem::UnknownUnit, "mmx"},
                    RejectCase{"1e", kWidth, ConversionProblem::UnknownUnit, "e"},
                    RejectCase{"10 公分", kWidth, ConversionProblem::UnknownUnit, "公分"},
                    RejectCase{"1\u00A0cm\n", kWidth, ConversionProblem::UnknownUnit, "cm"},
                    // Centimetres and metres are for the length only.
                    RejectCase{"5cm", kThickness, ConversionProblem::UnknownUnit, "cm"},
                    RejectCase{"1m", kWidth, ConversionProblem::UnknownUnit, "m"},
                    RejectCase{"1米", kThickness, ConversionProblem::UnknownUnit, "米"},
                    RejectCase{"10 min", kLength, ConversionProblem::TwoUnits, "in"},
                    RejectCase{"10 mi", kLength, ConversionProblem::UnknownUnit, "mi"},
                    RejectCase{"10 km", kLength, ConversionProblem::UnknownUnit, "km"},
                    // The dot after an abbreviation only, as "毫米." is not one either.
                    RejectCase{"10毫米。", kWidth, ConversionProblem::UnknownUnit, "毫米。"},
                    // The micro-inch of gold plating, "u\"", is no micrometre.
                    RejectCase{"3u\"", kThickness, ConversionProblem::UnknownUnit, "u\""}));

// A micro prefix standing alone gets a problem of its own, apart from an unknown unit, in any of
// its spellings and either case. It is reported, not read as micrometres.
INSTANTIATE_TEST_SUITE_P(
    MicroWithoutMetre, RejectsAs,
    testing::Values(RejectCase{"35u", kThickness, ConversionProblem::MicroWithoutMetre, "u"},
                    RejectCase{"35 U", kThickness, ConversionProblem::MicroWithoutMetre, "U"},
                    RejectCase{"18µ", kThickness, ConversionProblem::MicroWithoutMetre, "µ"},
                    RejectCase{"18μ", kWidth, ConversionProblem::MicroWithoutMetre, "μ"},
                    RejectCase{"１８ｕ", kWidth, ConversionProblem::MicroWithoutMetre, "ｕ"}));

// Despite its name, this problem is also the one for ounces in a length, as the last row shows.
// After a separate number only the unit is reported, "oz." for "1/2 oz.", but in HOZ the H is
// number and unit prefix at once, so the whole word is. A sign before it is left out: "-h oz."
// gives "h oz.".
INSTANTIATE_TEST_SUITE_P(
    OunceInWidth, RejectsAs,
    testing::Values(RejectCase{"10oz", kWidth, ConversionProblem::OunceInWidth, "oz"},
                    RejectCase{"1/2 oz.", kWidth, ConversionProblem::OunceInWidth, "oz."},
                    RejectCase{"HOZ", kWidth, ConversionProblem::OunceInWidth, "HOZ"},
                    RejectCase{"-h oz.", kWidth, ConversionProblem::OunceInWidth, "h oz."},
                    RejectCase{"ＨＯＺ", kWidth, ConversionProblem::OunceInWidth, "ＨＯＺ"},
                    RejectCase{"1盎司", kWidth, ConversionProblem::OunceInWidth, "盎司"},
                    RejectCase{"-1oz", kWidth, ConversionProblem::OunceInWidth, "oz"},
                    RejectCase{"HOZ", kLength, ConversionProblem::OunceInWidth, "HOZ"}));

// The unread part starts after the first unit and keeps a number of its own: "1oz 35um" reports
// "35um". Repeating the same unit is refused too, and so is a bare number left behind, as in "10
// mm 5".
INSTANTIATE_TEST_SUITE_P(
    TwoUnits, RejectsAs,
    testing::Values(RejectCase{"1mm mil", kWidth, ConversionProblem::TwoUnits, "mil"},
                    RejectCase{"10 mil mil", kWidth, ConversionProblem::TwoUnits, "mil"},
                    RejectCase{"1oz 35um", kThickness, ConversionProblem::TwoUnits, "35um"},
                    RejectCase{"1in\"", kWidth, ConversionProblem::TwoUnits, "\""},
                    RejectCase{"10 mm 5", kWidth, ConversionProblem::TwoUnits, "5"},
                    RejectCase{"1m mm", kLength, ConversionProblem::TwoUnits, "mm"},
                    RejectCase{"1cm ｍ", kLength, ConversionProblem::TwoUnits, "ｍ"}));

// A fraction is refused unless ounces follow, even with no unit at all, where the number would
// otherwise be mil. The unread part is the fraction with its sign and whole part, without the
// unit: "-3/4 in" reports "-3/4".
INSTANTIATE_TEST_SUITE_P(
    FractionWithoutOunce, RejectsAs,
    testing::Values(RejectCase{"1/2", kThickness, ConversionProblem::FractionWithoutOunce, "1/2"},
                    RejectCase{"1/2mm", kWidth, ConversionProblem::FractionWithoutOunce, "1/2"},
                    RejectCase{"-3/4 in", kWidth, ConversionProblem::FractionWithoutOunce, "-3/4"},
                    RejectCase{"1 1/2 mm", kWidth, ConversionProblem::FractionWithoutOunce,
                               "1 1/2"}));

// Sizes beyond the double range fail honestly instead of turning into an infinity.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, RejectsAs,
    testing::Values(RejectCase{"1e999", kWidth, ConversionProblem::OutOfRange, "1e999"},
                    RejectCase{"1e999mil", kWidth, ConversionProblem::OutOfRange, "1e999mil"},
                    RejectCase{"1e308in", kWidth, ConversionProblem::OutOfRange, "1e308in"},
                    RejectCase{"-1e308in", kWidth, ConversionProblem::OutOfRange, "-1e308in"},
                    RejectCase{"1.5e308oz", kThickness, ConversionProblem::OutOfRange, "1.5e308oz"},
                    // In mil it would fit, but the number as written is beyond the range.
                    RejectCase{"1e309um", kWidth, ConversionProblem::OutOfRange, "1e309um"}));

// The units the help lists are the ones the reader takes, in the field they belong to: one
// name in Latin letters and one in Chinese for each unit.
TEST(NamedUnits, AreReadInTheirField) {
    // The lists differ by field, so each field is checked against its own: four units for the
    // width, five for the thickness and six for the length.
    for (const Dimension dimension :
         {Dimension::Thickness, Dimension::TraceWidth, Dimension::Length}) {
        // Units in the order listed, sorted below by the name's first byte. ASCII is under 0x80,
        // and a Chinese character in UTF-8 starts above it; the cast to unsigned matters where
        // char is signed, as that byte would be negative there. A name starting with the micro
        // sign would land among the Chinese ones, so the Latin micrometre has to begin with an
        // ASCII letter.
        std::vector<SizeUnit> latin;
        std::vector<SizeUnit> chinese;
        for (const UnitName& name : NamedUnits(dimension)) {
            // Any plain number would do; it only turns the bare name into a size that ReadSize can
            // accept.
            std::string text = "2";
            text += name.text;
            const SizeOutcome outcome = ReadSize(text, dimension);
            ASSERT_TRUE(std::holds_alternative<Size>(outcome)) << text;
            // Being readable is not enough: a name listed under the wrong unit fails here.
            EXPECT_EQ(std::get<Size>(outcome).unit, name.unit) << text;
            (static_cast<unsigned char>(name.text.front()) < 0x80 ? latin : chinese)
                .push_back(name.unit);
        }
        // Order counts, since vectors compare element by element. The units particular to a field
        // come after these four.
        std::vector<SizeUnit> expected = {SizeUnit::Mil, SizeUnit::Millimetre, SizeUnit::Micrometre,
                                          SizeUnit::Inch};
        if (dimension == Dimension::Thickness) {
            expected.push_back(SizeUnit::Ounce);
        }
        if (dimension == Dimension::Length) {
            expected.insert(expected.end(), {SizeUnit::Centimetre, SizeUnit::Metre});
        }
        // One comparison catches a unit that is missing, listed twice or out of order. Both
        // alphabets must list the same units in the same order.
        EXPECT_EQ(latin, expected);
        EXPECT_EQ(chinese, expected);
    }
}

// A number without a unit is the mil value ParseNumber reads, to the last bit.
TEST(ReadSize, PlainNumberIsParseNumberInMil) {
    // The texts cover the edges of a double: its largest value, a subnormal at the bottom of its
    // range, an underflow to zero and a negative zero, besides full-width characters and outer
    // blanks.
    for (const char* text : {"1.44", "10", "-2.5", "＋３ｅ２", "1.7976931348623157e308", "4.9e-324",
                             "1e-400", "-0", " 7 \t", "0.1"}) {
        const auto parsed = ParseNumber(text);
        // Must hold before *parsed is used below.
        ASSERT_TRUE(parsed.has_value()) << text;
        for (const Dimension dimension :
             {Dimension::Thickness, Dimension::TraceWidth, Dimension::Length}) {
            const SizeOutcome outcome = ReadSize(text, dimension);
            ASSERT_TRUE(std::holds_alternative<Size>(outcome)) << text;
            EXPECT_EQ(std::get<Size>(outcome).unit, SizeUnit::Mil) << text;
            // Compared with the parser's own result instead of a literal, so the two readers
            // cannot drift apart unnoticed. With mil as the unit, no conversion may alter the
            // value.
            EXPECT_EQ(std::get<Size>(outcome).mils, *parsed) << text;
            // Equality treats -0.0 and 0.0 as the same, so only the sign bit shows whether "-0"
            // kept its minus.
            EXPECT_EQ(std::signbit(std::get<Size>(outcome).mils), std::signbit(*parsed)) << text;
        }
    }
}

} // namespace
} // namespace tracecurrent
