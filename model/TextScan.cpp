#include "TextScan.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace tracecurrent {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t SkipDigits(std::string_view text, std::size_t pos) {
    while (pos < text.size() && IsDigit(text[pos])) {
        ++pos;
    }
    return pos;
}

std::size_t SkipSign(std::string_view text, std::size_t pos) {
    return pos < text.size() && (text[pos] == '+' || text[pos] == '-') ? pos + 1 : pos;
}

// 10^exponent, exact up to 10^27 and within a few units of the last place beyond.
long double PowerOfTen(std::int64_t exponent) {
    long double power = 1;
    long double square = 10;
    for (; exponent > 0; exponent /= 2) {
        if (exponent % 2 != 0) {
            power *= square;
        }
        square *= square;
    }
    return power;
}

// The exponent after 'e', held to a size that already lies far beyond every floating-point
// range, so that no digit string overflows it.
std::int64_t ExponentValue(std::string_view digits, bool negative) {
    constexpr std::int64_t kFarBeyond = 100000;
    std::int64_t exponent = 0;
    for (const char digit : digits) {
        exponent = std::min(exponent * 10 + (digit - '0'), kFarBeyond);
    }
    return negative ? -exponent : exponent;
}

struct FoldedSymbol {
    char folded;
    std::size_t length; // bytes of the text it stands for
};

// The symbol at `pos` as FoldFullWidth folds it. Full-width forms U+FF01 … U+FF3F are
// EF BC 81 … BF, U+FF40 … U+FF5E are EF BD 80 … 9E; the spaces that become a blank are
// U+00A0 (C2 A0), U+2009 (E2 80 89), U+202F (E2 80 AF) and U+3000 (E3 80 80). Byte by byte,
// since every reading folds its whole text and most of it is ASCII.
FoldedSymbol FoldAt(std::string_view text, std::size_t pos) {
    const auto byte = [text, pos](std::size_t offset) {
        return pos + offset < text.size() ? static_cast<unsigned char>(text[pos + offset]) : 0;
    };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return {text[pos], 1};
    }
    const unsigned char second = byte(1);
    const unsigned char last = byte(2);
    if (lead == 0xC2 && second == 0xA0) {
        return {' ', 2};
    }
    if ((lead == 0xE2 && second == 0x80 && (last == 0x89 || last == 0xAF)) ||
        (lead == 0xE3 && second == 0x80 && last == 0x80)) {
        return {' ', 3};
    }
    if (lead == 0xEF && second == 0xBC && last >= 0x81 && last <= 0xBF) {
        return {static_cast<char>('!' + (last - 0x81)), 3};
    }
    if (lead == 0xEF && second == 0xBD && last >= 0x80 && last <= 0x9E) {
        return {static_cast<char>('`' + (last - 0x80)), 3};
    }
    return {text[pos], 1};
}

} // namespace

std::string FoldFullWidth(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const FoldedSymbol symbol = FoldAt(text, i);
        folded += symbol.folded;
        i += symbol.length;
    }
    return folded;
}

std::string_view UnfoldedPart(std::string_view text, std::size_t begin, std::size_t end) {
    std::size_t from = text.size();
    std::size_t i = 0;
    for (std::size_t folded = 0; folded < end && i < text.size(); ++folded) {
        if (folded == begin) {
            from = i;
        }
        i += FoldAt(text, i).length;
    }
    return begin < end ? text.substr(from, i - from) : std::string_view{};
}

std::string TypedPiece(std::string_view text, std::string_view folded, std::string_view piece) {
    if (piece.empty()) {
        return {};
    }
    const auto begin = static_cast<std::size_t>(piece.data() - folded.data());
    return std::string(UnfoldedPart(text, begin, begin + piece.size()));
}

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::size_t DecimalLength(std::string_view text) {
    std::size_t pos = SkipSign(text, 0);
    const std::size_t intEnd = SkipDigits(text, pos);
    std::size_t mantissaDigits = intEnd - pos;
    pos = intEnd;
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t fracEnd = SkipDigits(text, pos + 1);
        mantissaDigits += fracEnd - pos - 1;
        pos = fracEnd;
    }
    if (mantissaDigits == 0) {
        return 0;
    }
    // An 'e' without digits after it is not part of the number.
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        const std::size_t expStart = SkipSign(text, pos + 1);
        const std::size_t expEnd = SkipDigits(text, expStart);
        if (expEnd > expStart) {
            pos = expEnd;
        }
    }
    return pos;
}

double DecimalValue(std::string_view number) {
    // from_chars reads no leading '+', and '.' is its point whatever the locale.
    const bool negative = number.starts_with('-');
    const std::string_view digits = number.substr(SkipSign(number, 0));
    double value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond the double range it leaves the value alone: past the largest double the
        // nearest is an infinity, below the smallest a zero.
        value =
            std::fabs(LongDecimalValue(digits)) > 1 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

// Not through from_chars or strtold: the first reads long double only as precisely as
// double on some platforms (MinGW), the second reads the point of the user's locale. The
// first 19 significant digits are exact in a 64-bit integer; one rounding scales them.
long double LongDecimalValue(std::string_view number) {
    static_assert(std::numeric_limits<long double>::digits >= 64,
                  "reading 19 digits exactly needs a long double of 64 significant bits");
    const bool negative = number.starts_with('-');
    std::size_t pos = SkipSign(number, 0);
    constexpr int kExactDigits = 19;
    std::uint64_t significand = 0;
    int significantDigits = 0;
    std::int64_t exponent = 0;
    bool afterPoint = false;
    for (; pos < number.size() && number[pos] != 'e' && number[pos] != 'E'; ++pos) {
        if (number[pos] == '.') {
            afterPoint = true;
            continue;
        }
        const int digit = number[pos] - '0';
        if (significantDigits < kExactDigits && (digit != 0 || significantDigits > 0)) {
            significand = significand * 10 + static_cast<std::uint64_t>(digit);
            ++significantDigits;
            exponent -= afterPoint ? 1 : 0;
        } else if (significantDigits == 0) {
            exponent -= afterPoint ? 1 : 0; // a leading zero
        } else {
            exponent += afterPoint ? 0 : 1; // a digit past the exact ones
        }
    }
    if (pos < number.size()) {
        const std::string_view exponentText = number.substr(pos + 1);
        exponent += ExponentValue(exponentText.substr(SkipSign(exponentText, 0)),
                                  exponentText.starts_with('-'));
    }
    long double value = 0;
    if (significand != 0) {
        value = exponent >= 0 ? static_cast<long double>(significand) * PowerOfTen(exponent)
                              : static_cast<long double>(significand) / PowerOfTen(-exponent);
    }
    return negative ? -value : value;
}

bool WrittenPositive(std::string_view text) {
    const std::string folded = FoldFullWidth(text);
    const std::string_view number = TrimBlanks(folded);
    if (number.starts_with('-')) {
        return false;
    }
    const std::size_t mantissaEnd = number.find_first_not_of("0123456789.+/ \t");
    return number.substr(0, mantissaEnd).find_first_of("123456789") != std::string_view::npos;
}

} // namespace tracecurrent
