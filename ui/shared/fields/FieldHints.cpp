/*
 * Builds the tooltips that tell how a typed size was read: the size restated, in mil, and in
 * further units where they help. A text that cannot be read gives the explanation of the error
 * instead, so a hint is useful at each stage of typing.
 */
#include "fields/FieldHints.h"

#include "SizeText.h"
#include "results/FigureText.h"
#include "window/FailureMessage.h"

#include <QLineEdit>

#include <variant>

namespace tracecurrent {
namespace {

// To `digits` significant digits, in exponent form only where FormatNumber would use it.
QString Rounded(double value, int digits) {
    // Rounding goes through text and back because 'g' may give an exponent: 12345 to 3 digits is
    // "1.23e+04", which is read back as 12300 and then formatted.
    return Precise(QString::number(value, 'g', digits).toDouble());
}

QString Symbol(SizeUnit unit) {
    switch (unit) {
    case SizeUnit::Millimetre:
        return QStringLiteral("mm");
    case SizeUnit::Micrometre:
        return QStringLiteral("µm");
    case SizeUnit::Inch:
        return QStringLiteral("in");
    case SizeUnit::Ounce:
        return QStringLiteral("oz");
    case SizeUnit::Centimetre:
        return QStringLiteral("cm");
    case SizeUnit::Metre:
        return QStringLiteral("m");
    case SizeUnit::Mil:
        break;
    }
    return QStringLiteral("mil");
}

// Starts with a space so it can be appended directly: 10 mil in millimetres gives " ≈ 0.254 mm".
QString Approx(double mils, SizeUnit unit) {
    const auto inUnit = static_cast<double>(mils / MilsPer(unit));
    return QStringLiteral(" ≈ %1 %2").arg(Rounded(inUnit, 3), Symbol(unit));
}

QString SizeHint(const QString& text, Dimension dimension) {
    const SizeOutcome outcome = ReadSize(text.toStdString(), dimension);
    if (const auto* error = std::get_if<ConversionError>(&outcome)) {
        return ConversionExplanation(dimension, *error);
    }
    const Size& size = std::get<Size>(outcome);
    // A size in mil is what the calculation uses as it stands; one in another unit is
    // restated as read, then in mil to the precision that matters on a board.
    QString hint = size.unit == SizeUnit::Mil
                       ? Precise(size.mils) + QStringLiteral(" mil")
                       : QStringLiteral("%1%2 = %3 mil")
                             .arg(Precise(size.amount), Symbol(size.unit), Rounded(size.mils, 4));
    // Skipped for a size typed in millimetres, which the hint already shows: a width of 1mm ends
    // at 39.37 mil.
    if (size.unit != SizeUnit::Millimetre) {
        hint += Approx(size.mils, SizeUnit::Millimetre);
    }
    if (dimension == Dimension::Thickness && size.unit != SizeUnit::Ounce) {
        hint += Approx(size.mils, SizeUnit::Ounce);
    }
    return hint;
}

} // namespace

QString ThicknessHint(const QString& text) {
    return SizeHint(text, Dimension::Thickness);
}

QString WidthHint(const QString& text) {
    return SizeHint(text, Dimension::TraceWidth);
}

QString ReadAsHint(const QString& field, const QString& text, Dimension dimension) {
    const SizeOutcome outcome = ReadSize(text.toStdString(), dimension);
    // Handled here so that the explanation names the field; past this point SizeHint reads the
    // same text successfully.
    if (const auto* error = std::get_if<ConversionError>(&outcome)) {
        return ConversionExplanation(field, dimension, *error);
    }
    return text.trimmed() + QStringLiteral(" → ") + SizeHint(text, dimension);
}

void KeepSizeHint(QLineEdit& field, QString (*hint)(const QString&)) {
    // Set once now, as textChanged tells of later changes only. That signal also comes when the
    // program sets the text, so the hint follows an undo too.
    field.setToolTip(hint(field.text()));
    QObject::connect(&field, &QLineEdit::textChanged, &field,
                     [&field, hint](const QString& text) { field.setToolTip(hint(text)); });
}

} // namespace tracecurrent
