#include "SizeText.h"

#include "NumberText.h"
#include "TextScan.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace tracecurrent {
namespace {

struct Spelling {
    std::string_view text; // Latin letters in lower case; others as they are typed
    SizeUnit unit;
};

// Longer spellings first, so that "mils" is not read as "mil" and "inch" not as "in".
constexpr std::array kSpellings = {
    Spelling{"mils", SizeUnit::Mil},      Spelling{"mil", SizeUnit::Mil},
    Spelling{"密耳", SizeUnit::Mil},      Spelling{"密尔", SizeUnit::Mil},
    Spelling{"mm", SizeUnit::Millimetre}, Spelling{"毫米", SizeUnit::Millimetre},
    Spelling{"um", SizeUnit::Micrometre}, Spelling{"µm", SizeUnit::Micrometre},
    Spelling{"μm", SizeUnit::Micrometre}, Spelling{"微米", SizeUnit::Micrometre},
    Spelling{"inch", SizeUnit::Inch},     Spelling{"in", SizeUnit::Inch},
    Spelling{"\"", SizeUnit::Inch},       Spelling{"″", SizeUnit::Inch},
    Spelling{"“", SizeUnit::Inch},        Spelling{"”", SizeUnit::Inch},
    Spelling{"英寸", SizeUnit::Inch},     Spelling{"oz", SizeUnit::Ounce},
    Spelling{"盎司", SizeUnit::Ounce},
};

char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsLatinLetter(char c) {
    const char lower = ToLower(c);
    return lower >= 'a' && lower <= 'z';
}

bool StartsWith(std::string_view text, std::string_view spelling) {
    if (text.size() < spelling.size()) {
        return false;
    }
    for (std::size_t i = 0; i < spelling.size(); ++i) {
        if (ToLower(text[i]) != spelling[i]) {
            return false;
        }
    }
    return true;
}

struct UnitMatch {
    SizeUnit unit;
    std::size_t length;
};

// The unit that `text` starts with. An abbreviation may end with a dot, as in "1/2 oz.".
std::optional<UnitMatch> MatchUnit(std::string_view text) {
    for (const auto& [spelling, unit] : kSpellings) {
        if (StartsWith(text, spelling)) {
            std::size_t length = spelling.size();
            if (IsLatinLetter(spelling.back()) && length < text.size() && text[length] == '.') {
                ++length;
            }
            return UnitMatch{unit, length};
        }
    }
    return std::nullopt;
}

// "HOZ", "H oz": the fab shorthand for half an ounce.
bool StartsWithHalfOunce(std::string_view text) {
    if (text.empty() || ToLower(text.front()) != 'h') {
        return false;
    }
    const auto unit = MatchUnit(TrimBlanks(text.substr(1)));
    return unit && unit->unit == SizeUnit::Ounce;
}

std::size_t DigitsLength(std::string_view text) {
    const std::size_t end = text.find_first_not_of("0123456789");
    return end == std::string_view::npos ? text.size() : end;
}

enum class AmountForm { Decimal, Fraction, HalfOunce };

struct Amount {
    AmountForm form;
    std::string_view text; // sign included; just the "H" of "HOZ"
};

// The number that `text` starts with: a decimal number, a simple fraction ("1/2") or the
// "H" of "HOZ". A fraction over zero is none.
std::optional<Amount> ScanAmount(std::string_view text) {
    const std::size_t signLength = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    const std::string_view unsignedText = text.substr(signLength);
    if (StartsWithHalfOunce(unsignedText)) {
        return Amount{AmountForm::HalfOunce, text.substr(0, signLength + 1)};
    }
    const std::size_t numerator = DigitsLength(unsignedText);
    if (numerator > 0 && unsignedText.substr(numerator).starts_with('/')) {
        const std::string_view denominator =
            unsignedText.substr(numerator + 1, DigitsLength(unsignedText.substr(numerator + 1)));
        if (denominator.find_first_not_of('0') != std::string_view::npos) {
            return Amount{AmountForm::Fraction,
                          text.substr(0, signLength + numerator + 1 + denominator.size())};
        }
    }
    if (const std::size_t length = DecimalLength(text)) {
        return Amount{AmountForm::Decimal, text.substr(0, length)};
    }
    return std::nullopt;
}

long double ValueOf(const Amount& amount) {
    switch (amount.form) {
    case AmountForm::HalfOunce:
        return amount.text.starts_with('-') ? -0.5L : 0.5L;
    case AmountForm::Fraction: {
        const std::size_t slash = amount.text.find('/');
        return LongDecimalValue(amount.text.substr(0, slash)) /
               LongDecimalValue(amount.text.substr(slash + 1));
    }
    case AmountForm::Decimal:
        break;
    }
    return LongDecimalValue(amount.text);
}

// What follows a number and cannot start a unit belongs to a malformed number: "1,44",
// "1 0", "1.4.4", "0.5 HOZ".
bool ContinuesTheNumber(std::string_view rest) {
    const char first = rest.front();
    const bool ascii = static_cast<unsigned char>(first) < 0x80;
    return (ascii && !IsLatinLetter(first) && first != '"') || StartsWithHalfOunce(rest);
}

bool FitsADouble(long double value) {
    return std::fabs(value) <= std::numeric_limits<double>::max();
}

ConversionError Unread(ConversionProblem problem, std::string_view unread) {
    return {problem, std::string(unread)};
}

SizeOutcome ToSize(const Amount& amount, SizeUnit unit, std::string_view whole) {
    if (unit == SizeUnit::Mil) {
        const auto value = ParseNumber(amount.text);
        if (!value) {
            return Unread(ConversionProblem::OutOfRange, whole);
        }
        return Size{*value, unit, *value};
    }
    // In extended precision, so that a size is the double nearest to its exact value in mil
    // ("0.00144in" is 1.44 mil, not the double after it), and beyond the double range the
    // conversion fails instead of reaching an infinity.
    const long double inUnit = ValueOf(amount);
    const long double inMils = inUnit * MilsPer(unit);
    if (!FitsADouble(inUnit) || !FitsADouble(inMils)) {
        return Unread(ConversionProblem::OutOfRange, whole);
    }
    return Size{static_cast<double>(inUnit), unit, static_cast<double>(inMils)};
}

} // namespace

SizeOutcome ReadSize(std::string_view text, Dimension dimension) {
    const std::string folded = FoldFullWidth(text);
    const std::string_view whole = TrimBlanks(folded);
    const auto amount = ScanAmount(whole);
    if (!amount) {
        const auto unit = MatchUnit(whole);
        const bool unitAlone = unit && unit->length == whole.size();
        return Unread(unitAlone ? ConversionProblem::UnitWithoutNumber
                                : ConversionProblem::NotANumber,
                      whole);
    }

    SizeUnit unit = SizeUnit::Mil;
    const std::string_view rest = TrimBlanks(whole.substr(amount->text.size()));
    if (!rest.empty()) {
        if (ContinuesTheNumber(rest)) {
            return Unread(ConversionProblem::NotANumber, whole);
        }
        const auto match = MatchUnit(rest);
        if (!match) {
            return Unread(ConversionProblem::UnknownUnit, rest);
        }
        const std::string_view extra = TrimBlanks(rest.substr(match->length));
        if (!extra.empty()) {
            const bool another = MatchUnit(extra) || ScanAmount(extra);
            return another ? Unread(ConversionProblem::TwoUnits, extra)
                           : Unread(ConversionProblem::UnknownUnit, rest);
        }
        if (match->unit == SizeUnit::Ounce && dimension == Dimension::TraceWidth) {
            return Unread(ConversionProblem::OunceInWidth, rest);
        }
        unit = match->unit;
    }
    if (amount->form != AmountForm::Decimal && unit != SizeUnit::Ounce) {
        return Unread(ConversionProblem::FractionWithoutOunce, amount->text);
    }
    return ToSize(*amount, unit, whole);
}

long double MilsPer(SizeUnit unit) {
    constexpr long double kMicrometresPerMil = 25.4L;
    constexpr long double kMicrometresPerOunce = 35.0L;
    switch (unit) {
    case SizeUnit::Millimetre:
        return 1000 / kMicrometresPerMil;
    case SizeUnit::Micrometre:
        return 1 / kMicrometresPerMil;
    case SizeUnit::Inch:
        return 1000;
    case SizeUnit::Ounce:
        return kMicrometresPerOunce / kMicrometresPerMil;
    case SizeUnit::Mil:
        break;
    }
    return 1;
}

} // namespace tracecurrent
