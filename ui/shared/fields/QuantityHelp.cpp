/*
 * Returns fixed help sentences for four quantities, naming first the unit a bare number is taken
 * in and then the accepted spellings.
 */
#include "fields/QuantityHelp.h"

namespace tracecurrent {

QString CurrentHelp() {
    return QStringLiteral("可以直接填安培数，例如 3；也可以带单位：A、mA，或 安、毫安，"
                          "例如 3A、500mA。");
}

QString RiseHelp() {
    // Kelvin is listed here but not in AmbientHelp: a difference needs no offset, an absolute
    // temperature does.
    return QStringLiteral("可以直接填摄氏度数，例如 10；也可以带单位：℃、°C、C、度、摄氏度，"
                          "或开尔文 K（温差 1 K 等于 1 ℃）。");
}

QString AmbientHelp() {
    return QStringLiteral("可以直接填摄氏度数，例如 25；也可以带单位：℃、°C、C、度、摄氏度。");
}

QString DurationHelp() {
    return QStringLiteral("可以直接填秒数，例如 0.01；也可以带单位：s、ms、us，或 秒、毫秒、"
                          "微秒，例如 10ms、10 毫秒。");
}

} // namespace tracecurrent
