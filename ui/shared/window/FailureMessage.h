#pragma once

#include "CalcFailure.h"
#include "SizeText.h"
#include "window/Message.h"

#include <QString>

namespace tracecurrent {

// Tells the user in Chinese which field or step failed and why.
Message FailureMessage(const CalcFailure& failure);

// A typed or pasted text as a message quotes it: on one line, its control characters shown
// (a line break as ⏎, a tab as →), and cut short after 20 characters rather than filling the
// message.
QString Quoted(QString text);

// What a field's text holds that was not understood, in one sentence naming the field:
// "线宽的单位“kg”无法识别。"
QString WhatWasNotUnderstood(const QString& field, const ConversionError& error);

// Why a field's text is not a size, and the units the field takes.
QString ConversionExplanation(Dimension dimension, const ConversionError& error);

// The same for a field of another name that takes sizes as `dimension`'s field does: "孔径".
QString ConversionExplanation(const QString& field, Dimension dimension,
                              const ConversionError& error);

// Why an ambient at or above copper's melting point is refused, the same in every window.
QString AmbientTooHotText();

} // namespace tracecurrent
