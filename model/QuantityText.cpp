#include "QuantityText.h"

#include "NumberText.h"
#include "TextScan.h"

#include <array>
#include <optional>
#include <span>
#include <string>

namespace tracecurrent {
namespace {

struct Spelling {
    std::string_view text; // Latin letters in lower case; others as they are typed
    double perUnit;        // how many of the unit make one of the quantity's own unit
    bool kelvin = false;   // a temperature in K, which only a difference can be read in
};

// Longer spellings first, so that "安培" is not read as "安".
constexpr std::array kCurrentSpellings = {
    Spelling{"ma", 1000}, Spelling{"毫安", 1000}, Spelling{"a", 1},
    Spelling{"安培", 1},  Spelling{"安", 1},
};

// Longer spellings first, so that "ms" is not read as an unknown "m" before "s".
constexpr std::array kDurationSpellings = {
    Spelling{"ms", 1000}, Spelling{"毫秒", 1000}, Spelling{"us", 1e6}, Spelling{"µs", 1e6},
    Spelling{"μs", 1e6},  Spelling{"微秒", 1e6},  Spelling{"s", 1},    Spelling{"秒", 1},
};

// Volts and millivolts; the reader's own unit is the volt, though a number alone is in mV.
constexpr std::array kVoltageSpellings = {
    Spelling{"mv", 1000}, Spelling{"毫伏", 1000}, Spelling{"v", 1},
    Spelling{"伏特", 1},  Spelling{"伏", 1},
};

// A count takes no unit at all.
constexpr std::array<Spelling, 0> kNoSpellings = {};

// W/(m·K) as datasheets and input methods write it: with or without the parentheses, the
// metre and the kelvin joined by nothing, a blank, a dot of any of the kinds typed for the
// middle dot, an asterisk or a hyphen ("W/m-K"); or as "W/m/K".
constexpr std::array kConductivitySpellings = {
    Spelling{"w/(mk)", 1},   Spelling{"w/(m k)", 1}, Spelling{"w/(m·k)", 1}, Spelling{"w/(m⋅k)", 1},
    Spelling{"w/(m・k)", 1}, Spelling{"w/(m•k)", 1}, Spelling{"w/(m.k)", 1}, Spelling{"w/(m*k)", 1},
    Spelling{"w/(m-k)", 1},  Spelling{"w/mk", 1},    Spelling{"w/m k", 1},   Spelling{"w/m·k", 1},
    Spelling{"w/m⋅k", 1},    Spelling{"w/m・k", 1},  Spelling{"w/m•k", 1},   Spelling{"w/m.k", 1},
    Spelling{"w/m*k", 1},    Spelling{"w/m-k", 1},   Spelling{"w/m/k", 1},
};

// ℃ as it is typed: the sign itself; a degree sign, or the ring (˚) or ordinal (º) that
// input methods offer in its place, before C with a blank or none; C alone; 摄氏度 and 度.
// A difference in kelvin is the same number of degrees.
constexpr bool kKelvin = true;
constexpr std::array kTemperatureSpellings = {
    Spelling{"℃", 1},      Spelling{"°c", 1}, Spelling{"° c", 1},        Spelling{"˚c", 1},
    Spelling{"˚ c", 1},    Spelling{"ºc", 1}, Spelling{"º c", 1},        Spelling{"c", 1},
    Spelling{"摄氏度", 1}, Spelling{"度", 1}, Spelling{"k", 1, kKelvin},
};

// Whether a field takes a temperature in kelvin.
enum class Kelvin { Taken, Refused };

char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsLatinLetter(char c) {
    const char lower = ToLower(c);
    return lower >= 'a' && lower <= 'z';
}

struct UnitMatch {
    const Spelling* spelling;
    std::size_t length;
};

std::optional<UnitMatch> MatchUnit(std::string_view text, std::span<const Spelling> spellings) {
    for (const Spelling& spelling : spellings) {
        if (text.size() < spelling.text.size()) {
            continue;
        }
        bool matches = true;
        for (std::size_t i = 0; i < spelling.text.size() && matches; ++i) {
            matches = ToLower(text[i]) == spelling.text[i];
        }
        if (matches) {
            return UnitMatch{&spelling, spelling.text.size()};
        }
    }
    return std::nullopt;
}

// A problem, with the piece of the folded text that was not understood.
struct Unread {
    ConversionProblem problem;
    std::string_view piece;
};

using Reading = std::variant<double, Unread>;

// "1,5", "0，2A": a comma where the decimal point would be, or one between thousands.
bool IsCommaInNumber(std::string_view rest) {
    return rest.size() > 1 && rest.front() == ',' && rest[1] >= '0' && rest[1] <= '9';
}

// How a field's text is read: the units it takes, whether a temperature in kelvin is among
// them, and how many of a number written alone make one of the quantity's own unit.
struct Units {
    std::span<const Spelling> spellings;
    Kelvin kelvin = Kelvin::Taken;
    double perNumberAlone = 1;
};

// A number, then optionally one of the units, in a folded text without blanks around it; the
// failures are those of the size reader.
Reading ReadFolded(std::string_view whole, const Units& units) {
    const std::span<const Spelling> spellings = units.spellings;
    const std::size_t numberLength = DecimalLength(whole);
    if (numberLength == 0) {
        const auto unit = MatchUnit(whole, spellings);
        const bool unitAlone = unit && unit->length == whole.size();
        return Unread{unitAlone ? ConversionProblem::UnitWithoutNumber
                                : ConversionProblem::NotANumber,
                      whole};
    }
    double perUnit = units.perNumberAlone;
    bool refusedKelvin = false;
    const std::string_view rest = TrimBlanks(whole.substr(numberLength));
    if (!rest.empty()) {
        // What cannot start a unit belongs to a malformed number: "1,5", "1 0", "1.5.2".
        const auto first = static_cast<unsigned char>(rest.front());
        if (first < 0x80 && !IsLatinLetter(rest.front())) {
            return Unread{IsCommaInNumber(rest) ? ConversionProblem::CommaInNumber
                                                : ConversionProblem::NotANumber,
                          whole};
        }
        const auto unit = MatchUnit(rest, spellings);
        if (!unit) {
            return Unread{ConversionProblem::UnknownUnit, rest};
        }
        const std::string_view extra = TrimBlanks(rest.substr(unit->length));
        if (!extra.empty()) {
            const bool another = MatchUnit(extra, spellings) || DecimalLength(extra) > 0;
            return Unread{another ? ConversionProblem::TwoUnits : ConversionProblem::UnknownUnit,
                          another ? extra : rest};
        }
        refusedKelvin = unit->spelling->kelvin && units.kelvin == Kelvin::Refused;
        perUnit = unit->spelling->perUnit;
    }
    // A number out of range is told first: it is wrong whatever the unit.
    const auto value = ParseNumber(whole.substr(0, numberLength));
    if (!value) {
        return Unread{ConversionProblem::OutOfRange, whole};
    }
    if (refusedKelvin) {
        return Unread{ConversionProblem::KelvinTemperature, rest};
    }
    return *value / perUnit;
}

QuantityOutcome ReadQuantity(std::string_view text, const Units& units) {
    const std::string folded = FoldFullWidth(text);
    const Reading reading = ReadFolded(TrimBlanks(folded), units);
    if (const auto* value = std::get_if<double>(&reading)) {
        return *value;
    }
    const auto& [problem, piece] = std::get<Unread>(reading);
    return ConversionError{problem, TypedPiece(text, folded, piece)};
}

} // namespace

QuantityOutcome ReadCurrent(std::string_view text) {
    return ReadQuantity(text, {kCurrentSpellings});
}

QuantityOutcome ReadRise(std::string_view text) {
    return ReadQuantity(text, {kTemperatureSpellings, Kelvin::Taken});
}

QuantityOutcome ReadAmbient(std::string_view text) {
    return ReadQuantity(text, {kTemperatureSpellings, Kelvin::Refused});
}

QuantityOutcome ReadDuration(std::string_view text) {
    return ReadQuantity(text, {kDurationSpellings});
}

QuantityOutcome ReadConductivity(std::string_view text) {
    return ReadQuantity(text, {kConductivitySpellings});
}

QuantityOutcome ReadVoltage(std::string_view text) {
    // A drop limit is small: a number alone is in millivolts.
    return ReadQuantity(text, {.spellings = kVoltageSpellings, .perNumberAlone = 1000});
}

QuantityOutcome ReadCount(std::string_view text) {
    return ReadQuantity(text, {kNoSpellings});
}

} // namespace tracecurrent
