#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tracecurrent {

// The pieces that the readers of typed numbers and sizes share.

// Full-width ASCII forms (U+FF01 … U+FF5E), which a Chinese input method types, become their
// ASCII forms, and the spaces that pasted or typed text brings (the ideographic space and the
// no-break, narrow no-break and thin spaces) a blank; every other byte is kept as it is.
std::string FoldFullWidth(std::string_view text);

// The part of `text` that FoldFullWidth folds into the bytes [begin, end) of its result, so
// that a piece of the folded text can be quoted as it was typed.
std::string_view UnfoldedPart(std::string_view text, std::size_t begin, std::size_t end);

// A piece of `folded`, which is FoldFullWidth(text), as it was typed in `text`: "ｃｍ", not
// "cm".
std::string TypedPiece(std::string_view text, std::string_view folded, std::string_view piece);

// Without the blanks (spaces, tabs and line breaks) around it.
std::string_view TrimBlanks(std::string_view text);

// Length of the decimal number that `text` starts with: [sign] digits [. digits]
// [e [sign] digits], at least one mantissa digit; 0 when it starts with none.
std::size_t DecimalLength(std::string_view text);

// The value of a decimal number as DecimalLength delimits it, read with '.' as the point
// whatever the locale: the nearest double (an infinity beyond the double range), or a long
// double within a few units of its last place of the exact value.
double DecimalValue(std::string_view number);
long double LongDecimalValue(std::string_view number);

// Whether the number a text starts with is written as a positive one: no minus sign, and a
// digit other than 0 before its exponent or unit. "1e-400" and "0.5e-400mA" are; "0e5",
// "0mA" and "-1e-400" are not. Tells a value too small for the doubles from a zero.
bool WrittenPositive(std::string_view text);

} // namespace tracecurrent
