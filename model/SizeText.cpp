#include "SizeText.h"

#include "NumberText.h"
#include "TextScan.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tracecurrent {
namespace {

struct Spelling {
    std::string_view text; // Latin letters in lower case; others as they are typed
    SizeUnit unit;
    bool named = false; // the help lists it
};

constexpr bool kNamed = true;

// Longer spellings first, so that "mils" is not read as "mil" and "inch" not as "in".
// "㎜", "㎛" and "㏕" are the unit symbols Chinese input methods offer.
constexpr std::array kSpellings = {
    Spelling{"mils", SizeUnit::Mil},
    Spelling{"mil", SizeUnit::Mil, kNamed},
    Spelling{"㏕", SizeUnit::Mil},
    Spelling{"密耳", SizeUnit::Mil, kNamed},
    Spelling{"密尔", SizeUnit::Mil},
    Spelling{"mm", SizeUnit::Millimetre, kNamed},
    Spelling{"㎜", SizeUnit::Millimetre},
    Spelling{"毫米", SizeUnit::Millimetre, kNamed},
    Spelling{"um", SizeUnit::Micrometre, kNamed},
    Spelling{"µm", SizeUnit::Micrometre},
    Spelling{"μm", SizeUnit::Micrometre},
    Spelling{"㎛", SizeUnit::Micrometre},
    Spelling{"微米", SizeUnit::Micrometre, kNamed},
    Spelling{"inch", SizeUnit::Inch},
    Spelling{"in", SizeUnit::Inch, kNamed},
    Spelling{"\"", SizeUnit::Inch},
    Spelling{"″", SizeUnit::Inch},
    Spelling{"“", SizeUnit::Inch},
    Spelling{"”", SizeUnit::Inch},
    Spelling{"英寸", SizeUnit::Inch, kNamed},
    Spelling{"oz", SizeUnit::Ounce, kNamed},
    Spelling{"盎司", SizeUnit::Ounce, kNamed},
    // After every other unit, so that "m" takes nothing from "mm", "mil" or "mils".
    Spelling{"cm", SizeUnit::Centimetre, kNamed},
    Spelling{"㎝", SizeUnit::Centimetre},
    Spelling{"厘米", SizeUnit::Centimetre, kNamed},
    Spelling{"m", SizeUnit::Metre, kNamed},
    Spelling{"米", SizeUnit::Metre, kNamed},
};

// Whether a field reads the unit at all. Ounces are read everywhere, to be refused by name
// outside the thickness; centimetres and metres elsewhere are no unit the field knows.
bool Recognises(Dimension dimension, SizeUnit unit) {
    const bool lengthOnly = unit == SizeUnit::Centimetre || unit == SizeUnit::Metre;
    return !lengthOnly || dimension == Dimension::Length;
}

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

// The dot that may end an abbreviation: '.' (a full-width one is folded to it by then) or
// the Chinese full stop.
std::size_t DotLength(std::string_view text) {
    if (text.starts_with('.')) {
        return 1;
    }
    constexpr std::string_view kFullStop = "。";
    return text.starts_with(kFullStop) ? kFullStop.size() : 0;
}

struct UnitMatch {
    SizeUnit unit;
    std::size_t length;
};

// The unit that `text` starts with, of those the field recognises. An abbreviation may end
// with a dot, as in "1/2 oz.".
std::optional<UnitMatch> MatchUnit(std::string_view text, Dimension dimension) {
    for (const auto& spelling : kSpellings) {
        if (Recognises(dimension, spelling.unit) && StartsWith(text, spelling.text)) {
            std::size_t length = spelling.text.size();
            if (IsLatinLetter(spelling.text.back())) {
                length += DotLength(text.substr(length));
            }
            return UnitMatch{spelling.unit, length};
        }
    }
    return std::nullopt;
}

// "HOZ", "H oz": the fab shorthand for half an ounce.
bool StartsWithHalfOunce(std::string_view text) {
    if (text.empty() || ToLower(text.front()) != 'h') {
        return false;
    }
    // Every field recognises ounces.
    const auto unit = MatchUnit(TrimBlanks(text.substr(1)), Dimension::Thickness);
    return unit && unit->unit == SizeUnit::Ounce;
}

std::size_t DigitsLength(std::string_view text) {
    const std::size_t end = text.find_first_not_of("0123456789");
    return end == std::string_view::npos ? text.size() : end;
}

// Length of the simple fraction that `text` starts with ("1/2"); 0 for none, and for a
// fraction over zero.
std::size_t FractionLength(std::string_view text) {
    const std::size_t numerator = DigitsLength(text);
    if (numerator == 0 || !text.substr(numerator).starts_with('/')) {
        return 0;
    }
    const std::string_view after = text.substr(numerator + 1);
    const std::string_view denominator = after.substr(0, DigitsLength(after));
    if (denominator.find_first_not_of('0') == std::string_view::npos) {
        return 0;
    }
    return numerator + 1 + denominator.size();
}

long double FractionValue(std::string_view fraction) {
    const std::size_t slash = fraction.find('/');
    return LongDecimalValue(fraction.substr(0, slash)) /
           LongDecimalValue(fraction.substr(slash + 1));
}

enum class AmountForm { Decimal, Fraction, MixedNumber, HalfOunce };

struct Amount {
    AmountForm form;
    std::string_view text; // sign included; just the "H" of "HOZ"
};

// The number that `text` starts with: a decimal number, a simple fraction ("1/2"), a whole
// number and a fraction ("1 1/2") or the "H" of "HOZ".
std::optional<Amount> ScanAmount(std::string_view text) {
    const std::size_t signLength = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    const std::string_view unsignedText = text.substr(signLength);
    if (StartsWithHalfOunce(unsignedText)) {
        return Amount{AmountForm::HalfOunce, text.substr(0, signLength + 1)};
    }
    if (const std::size_t length = FractionLength(unsignedText)) {
        return Amount{AmountForm::Fraction, text.substr(0, signLength + length)};
    }
    // Right after the whole number's digits comes no digit, so a fraction found past the
    // blanks is one that blanks part from it.
    if (const std::size_t whole = DigitsLength(unsignedText)) {
        const std::string_view fraction = TrimBlanks(unsignedText.substr(whole));
        if (const std::size_t length = FractionLength(fraction)) {
            const auto end = static_cast<std::size_t>(fraction.data() - text.data()) + length;
            return Amount{AmountForm::MixedNumber, text.substr(0, end)};
        }
    }
    if (const std::size_t length = DecimalLength(text)) {
        return Amount{AmountForm::Decimal, text.substr(0, length)};
    }
    return std::nullopt;
}

long double ValueOf(const Amount& amount) {
    if (amount.form == AmountForm::Decimal) {
        return LongDecimalValue(amount.text);
    }
    const bool negative = amount.text.starts_with('-');
    const std::size_t signLength = negative || amount.text.starts_with('+') ? 1 : 0;
    const std::string_view unsignedText = amount.text.substr(signLength);
    long double value = 0.5L; // HalfOunce
    if (amount.form == AmountForm::Fraction) {
        value = FractionValue(unsignedText);
    } else if (amount.form == AmountForm::MixedNumber) {
        const std::size_t whole = DigitsLength(unsignedText);
        value = LongDecimalValue(unsignedText.substr(0, whole)) +
                FractionValue(TrimBlanks(unsignedText.substr(whole)));
    }
    return negative ? -value : value;
}

// What follows a number and cannot start a unit belongs to a malformed number: "1,44",
// "1 0", "1.4.4", "0.5 HOZ".
bool ContinuesTheNumber(std::string_view rest) {
    const char first = rest.front();
    const bool ascii = static_cast<unsigned char>(first) < 0x80;
    return (ascii && !IsLatinLetter(first) && first != '"') || StartsWithHalfOunce(rest);
}

// "1,44", "0，2mm": a comma where the decimal point would be, or one between thousands.
bool IsCommaInNumber(std::string_view rest) {
    return rest.starts_with(',') && DigitsLength(rest.substr(1)) > 0;
}

// "35u", "18µ": micrometres without their m. They are not read as micrometres, since in
// gold plating thicknesses the same "u" stands for the micro-inch.
bool IsMicroAlone(std::string_view unit) {
    return unit == "u" || unit == "U" || unit == "µ" || unit == "μ";
}

bool FitsADouble(long double value) {
    return std::fabs(value) <= std::numeric_limits<double>::max();
}

// A problem, with the piece of the folded text that was not understood.
struct Unread {
    ConversionProblem problem;
    std::string_view piece;
};

using Reading = std::variant<Size, Unread>;

Reading ToSize(const Amount& amount, SizeUnit unit, std::string_view whole) {
    if (unit == SizeUnit::Mil) {
        const auto value = ParseNumber(amount.text);
        if (!value) {
            return Unread{ConversionProblem::OutOfRange, whole};
        }
        return Size{*value, unit, *value};
    }
    // In extended precision, so that a size is the double nearest to its exact value in mil
    // ("0.00144in" is 1.44 mil, not the double after it), and beyond the double range the
    // conversion fails instead of reaching an infinity.
    static_assert(std::numeric_limits<long double>::digits > std::numeric_limits<double>::digits,
                  "exact conversions to mil need a long double wider than double");
    const long double inUnit = ValueOf(amount);
    const long double inMils = inUnit * MilsPer(unit);
    if (!FitsADouble(inUnit) || !FitsADouble(inMils)) {
        return Unread{ConversionProblem::OutOfRange, whole};
    }
    return Size{static_cast<double>(inUnit), unit, static_cast<double>(inMils)};
}

// Reads a folded text without blanks around it.
Reading ReadFolded(std::string_view whole, Dimension dimension) {
    const auto amount = ScanAmount(whole);
    if (!amount) {
        const auto unit = MatchUnit(whole, dimension);
        const bool unitAlone = unit && unit->length == whole.size();
        return Unread{unitAlone ? ConversionProblem::UnitWithoutNumber
                                : ConversionProblem::NotANumber,
                      whole};
    }

    SizeUnit unit = SizeUnit::Mil;
    const std::string_view rest = TrimBlanks(whole.substr(amount->text.size()));
    if (!rest.empty()) {
        if (ContinuesTheNumber(rest)) {
            return Unread{IsCommaInNumber(rest) ? ConversionProblem::CommaInNumber
                                                : ConversionProblem::NotANumber,
                          whole};
        }
        const auto match = MatchUnit(rest, dimension);
        if (!match) {
            return Unread{IsMicroAlone(rest) ? ConversionProblem::MicroWithoutMetre
                                             : ConversionProblem::UnknownUnit,
                          rest};
        }
        const std::string_view extra = TrimBlanks(rest.substr(match->length));
        if (!extra.empty()) {
            const bool another = MatchUnit(extra, dimension) || ScanAmount(extra);
            return Unread{another ? ConversionProblem::TwoUnits : ConversionProblem::UnknownUnit,
                          another ? extra : rest};
        }
        if (match->unit == SizeUnit::Ounce && dimension != Dimension::Thickness) {
            // "HOZ" is quoted whole, not as its "OZ".
            const bool halfOunce = amount->form == AmountForm::HalfOunce;
            return Unread{ConversionProblem::OunceInWidth,
                          halfOunce ? whole.substr(amount->text.size() - 1) : rest};
        }
        unit = match->unit;
    }
    if (amount->form != AmountForm::Decimal && unit != SizeUnit::Ounce) {
        return Unread{ConversionProblem::FractionWithoutOunce, amount->text};
    }
    return ToSize(*amount, unit, whole);
}

} // namespace

SizeOutcome ReadSize(std::string_view text, Dimension dimension) {
    const std::string folded = FoldFullWidth(text);
    const Reading reading = ReadFolded(TrimBlanks(folded), dimension);
    if (const auto* size = std::get_if<Size>(&reading)) {
        return *size;
    }
    const auto& [problem, piece] = std::get<Unread>(reading);
    return ConversionError{problem, TypedPiece(text, folded, piece)};
}

std::vector<UnitName> NamedUnits(Dimension dimension) {
    std::vector<UnitName> names;
    for (const auto& spelling : kSpellings) {
        const bool taken = Recognises(dimension, spelling.unit) &&
                           (spelling.unit != SizeUnit::Ounce || dimension == Dimension::Thickness);
        if (spelling.named && taken) {
            names.push_back({spelling.text, spelling.unit});
        }
    }
    return names;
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
    case SizeUnit::Centimetre:
        return 10000 / kMicrometresPerMil;
    case SizeUnit::Metre:
        return 1000000 / kMicrometresPerMil;
    case SizeUnit::Mil:
        break;
    }
    return 1;
}

} // namespace tracecurrent
