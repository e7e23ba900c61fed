#pragma once

#include <QByteArrayView>
#include <QString>

namespace tracecurrent {

// A text kept in UTF-8, as typed, to the character. QString::fromUtf8 and fromStdString drop
// a byte order mark at the start, which a typed text keeps as one of its characters.
QString TypedText(QByteArrayView utf8);

} // namespace tracecurrent
