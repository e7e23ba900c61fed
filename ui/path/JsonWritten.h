#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>

namespace tracecurrent {

// What QJsonDocument leaves out of a document it reads: a name given twice in one object, of
// which it keeps the last value alone, and each number as it was written, which it keeps as
// a double alone ("1e3", "123456789012345678901234567890").
struct JsonWritten {
    // Where the first name given a second time in its object is: the names and list positions
    // from the top down to it, as JsonPlace takes them; empty when every name is given once.
    QStringList repeated;
    // Each number as written, by its place.
    QHash<QString, QByteArray> numbers;
};

// The document in `json`, which QJsonDocument::fromJson has read without an error.
JsonWritten ScanJson(QByteArrayView json);

// A value's place, from the names and list positions down to it: a JSON Pointer ("/a/0/b").
QString JsonPlace(const QStringList& steps);

} // namespace tracecurrent
