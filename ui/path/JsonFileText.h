#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <variant>

namespace tracecurrent {

// A line of a file that is not text in the encoding it was taken to be in.
struct UndecodedLine {
    // Whether the file was known to be in UTF-16 or UTF-32; when not, it was taken for UTF-8,
    // and another encoding, such as the system's code page, cannot be told from its bytes.
    bool known = false;
    int line = 0; // counted from 1
};

// A JSON file's bytes as UTF-8, for a reader that takes UTF-8 alone, without a byte order
// mark. The file may be in UTF-8, with or without a byte order mark, or in UTF-16 or UTF-32
// in either byte order, as Windows' editors and shells save text (Notepad's "Unicode",
// PowerShell 5's `>`): known from its byte order mark or, without one, from the zero bytes
// around its first character, which in JSON is ASCII.
std::variant<QByteArray, UndecodedLine> JsonAsUtf8(QByteArrayView content);

} // namespace tracecurrent
