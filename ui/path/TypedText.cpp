#include "TypedText.h"

#include <QStringDecoder>

namespace tracecurrent {

QString TypedText(QByteArrayView utf8) {
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(utf8);
}

} // namespace tracecurrent
