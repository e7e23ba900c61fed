/*
 * Passes figures to the std::string formatters and hands the results to Qt, read as UTF-8, so
 * units must be UTF-8 too.
 */
#include "results/FigureText.h"

#include "NumberText.h"
#include "SignificantText.h"

namespace tracecurrent {

QString Significant(double value) {
    return QString::fromStdString(FormatSignificant(value));
}

QString Precise(double value) {
    return QString::fromStdString(FormatNumber(value));
}

QString WithPrefix(double value, const char* unit) {
    return QString::fromStdString(FormatWithPrefix(value, unit));
}

} // namespace tracecurrent
