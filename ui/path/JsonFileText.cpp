#include "JsonFileText.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace tracecurrent {
namespace {

// The encoding of a JSON file's bytes. Without a byte order mark, the file's first byte that is
// not zero is its first character, in ASCII, and the zeros before or after it tell the width
// and the byte order of UTF-16 or UTF-32; a UTF-8 file has no zero byte.
QStringConverter::Encoding EncodingOf(QByteArrayView content) {
    const qsizetype first = std::min(content.size(), qsizetype(4));
    char16_t firstCharacter = 0;
    for (qsizetype at = 0; at < first && firstCharacter == 0; ++at) {
        firstCharacter = static_cast<unsigned char>(content[at]);
    }
    if (firstCharacter >= 0x80) {
        firstCharacter = 0;
    }
    return QStringConverter::encodingForData(content, firstCharacter)
        .value_or(QStringConverter::Utf8);
}

// Where the line after the one starting at `from` starts: past the next line feed in the
// encoding, aligned to its code units.
qsizetype NextLine(QByteArrayView content, qsizetype from, QByteArrayView lineFeed) {
    for (qsizetype at = content.indexOf(lineFeed, from); at >= 0;
         at = content.indexOf(lineFeed, at + 1)) {
        if ((at - from) % lineFeed.size() == 0) {
            return at + lineFeed.size();
        }
    }
    return content.size();
}

} // namespace

std::variant<QByteArray, UndecodedLine> JsonAsUtf8(QByteArrayView content) {
    const QStringConverter::Encoding encoding = EncodingOf(content);
    QStringEncoder encoder(encoding);
    const QByteArray lineFeed = encoder.encode(u"\n");
    const QByteArray byteOrderMark = encoder.encode(QChar(QChar::ByteOrderMark));
    if (content.startsWith(byteOrderMark)) {
        content = content.sliced(byteOrderMark.size());
    }
    // Line by line, so that a line that does not decode is named. Each line ends in a whole
    // code unit, and is decoded alone: a sequence cut short at its end is an error, and a
    // byte order mark at its start a character.
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless |
                                         QStringConverter::Flag::ConvertInitialBom);
    QString text;
    int line = 1;
    for (qsizetype start = 0; start < content.size(); ++line) {
        const qsizetype next = NextLine(content, start, lineFeed);
        text += decoder.decode(content.sliced(start, next - start));
        if (decoder.hasError()) {
            return UndecodedLine{encoding != QStringConverter::Utf8, line};
        }
        start = next;
    }
    return text.toUtf8();
}

} // namespace tracecurrent
