#pragma once

#include <QString>

namespace tracecurrent {

// The part of a message between its first pair of quotation marks: what a message about a
// field's text quotes of it.
inline QString QuotedPart(const QString& message) {
    const qsizetype open = message.indexOf(QStringLiteral("“"));
    const qsizetype close = message.indexOf(QStringLiteral("”"), open + 1);
    return open < 0 || close < 0 ? QString() : message.mid(open + 1, close - open - 1);
}

} // namespace tracecurrent
