#include "NumberText.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h> // NOLINT(modernize-deprecated-headers): newlocale is POSIX, not <clocale>
#include <utility>

namespace tracecurrent {
namespace {

// Full-width forms that a Chinese input method types, in UTF-8, with their ASCII forms.
constexpr std::array<std::pair<std::string_view, char>, 6> kFullWidthSigns = {{
    {"\xEF\xBC\x8E", '.'}, // ．
    {"\xEF\xBC\x8B", '+'}, // ＋
    {"\xEF\xBC\x8D", '-'}, // －
    {"\xEF\xBC\xA5", 'E'}, // Ｅ
    {"\xEF\xBD\x85", 'e'}, // ｅ
    {"\xE3\x80\x80", ' '}, // ideographic space
}};

std::optional<char> FullWidthToAscii(std::string_view symbol) {
    // ０ … ９ are U+FF10 … U+FF19: EF BC 90 … EF BC 99.
    if (symbol.size() == 3 && symbol[0] == '\xEF' && symbol[1] == '\xBC') {
        const auto last = static_cast<unsigned char>(symbol[2]);
        if (last >= 0x90 && last <= 0x99) {
            return static_cast<char>('0' + (last - 0x90));
        }
    }
    for (const auto& [wide, ascii] : kFullWidthSigns) {
        if (symbol == wide) {
            return ascii;
        }
    }
    return std::nullopt;
}

std::optional<std::string> ToAscii(std::string_view text) {
    std::string ascii;
    ascii.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ascii += text[i++];
            continue;
        }
        const auto mapped = FullWidthToAscii(text.substr(i, 3));
        if (!mapped) {
            return std::nullopt;
        }
        ascii += *mapped;
        i += 3;
    }
    return ascii;
}

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t SkipDigits(std::string_view text, std::size_t pos) {
    while (pos < text.size() && IsDigit(text[pos])) {
        ++pos;
    }
    return pos;
}

// [sign] digits [. digits] [e [sign] digits], with at least one mantissa digit.
bool IsDecimalNumber(std::string_view text) {
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        ++pos;
    }
    const std::size_t intEnd = SkipDigits(text, pos);
    std::size_t mantissaDigits = intEnd - pos;
    pos = intEnd;
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t fracEnd = SkipDigits(text, pos + 1);
        mantissaDigits += fracEnd - pos - 1;
        pos = fracEnd;
    }
    if (mantissaDigits == 0) {
        return false;
    }
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            ++pos;
        }
        const std::size_t expEnd = SkipDigits(text, pos);
        if (expEnd == pos) {
            return false;
        }
        pos = expEnd;
    }
    return pos == text.size();
}

// At 15 digits the doubles closest to the largest one round up past it, to a text that
// reads back as an overflow; they are shown rounded down to this instead.
constexpr double kLargestShown = 1.79769313486231e308;

// The program runs under the user's locale; numbers are read with '.' regardless.
locale_t CLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

} // namespace

std::optional<double> ParseNumber(std::string_view text) {
    const auto ascii = ToAscii(text);
    if (!ascii) {
        return std::nullopt;
    }
    const std::string number(TrimBlanks(*ascii));
    if (!IsDecimalNumber(number)) {
        return std::nullopt;
    }
    errno = 0;
    const double value = strtod_l(number.c_str(), nullptr, CLocale());
    // Underflow is fine (the value rounds towards zero); overflow is not a number we can use.
    if (errno == ERANGE && std::isinf(value)) {
        return std::nullopt;
    }
    return value;
}

std::string FormatNumber(double value) {
    if (value == 0) {
        return "0"; // also for -0
    }
    const double shown = std::clamp(value, -kLargestShown, kLargestShown);
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), shown,
                                      std::chars_format::general, 15);
    return {buffer.data(), result.ptr};
}

} // namespace tracecurrent
