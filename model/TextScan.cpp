#include "TextScan.h"

#include <clocale>
#include <cstdlib>
#include <locale.h> // NOLINT(modernize-deprecated-headers): newlocale is POSIX, not <clocale>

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

// The program runs under the user's locale; numbers are read with '.' regardless.
locale_t CLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

} // namespace

std::string FoldFullWidth(std::string_view text) {
    // U+FF01 … U+FF3F are EF BC 81 … BF, U+FF40 … U+FF5E are EF BD 80 … 9E; the ideographic
    // space U+3000 is E3 80 80.
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view symbol = text.substr(i, 3);
        const auto last = symbol.size() == 3 ? static_cast<unsigned char>(symbol[2]) : 0;
        if (symbol == "\xE3\x80\x80") {
            folded += ' ';
        } else if (symbol.starts_with("\xEF\xBC") && last >= 0x81 && last <= 0xBF) {
            folded += static_cast<char>('!' + (last - 0x81));
        } else if (symbol.starts_with("\xEF\xBD") && last >= 0x80 && last <= 0x9E) {
            folded += static_cast<char>('`' + (last - 0x80));
        } else {
            folded += text[i++];
            continue;
        }
        i += 3;
    }
    return folded;
}

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t";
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
    return strtod_l(std::string(number).c_str(), nullptr, CLocale());
}

long double LongDecimalValue(std::string_view number) {
    return strtold_l(std::string(number).c_str(), nullptr, CLocale());
}

} // namespace tracecurrent
