#pragma once

#include "Overload.h"

#include <QString>

namespace tracecurrent {

// What the overload window shows of a result, each figure's text and its tooltip, and the copy.

// A rise: "301.4 ℃"; and in full with ℃.
QString RiseText(double rise);
QString PreciseRiseText(double rise);

// The rise once the current has flowed its time (a train: its settled peak), or 熔化 and when.
QString EndText(const OverloadResult& result);
QString EndHint(const OverloadResult& result);
bool EndCaution(const OverloadResult& result);

// How long the current may flow, or 不会达到.
QString WithstandTimeText(const OverloadResult& result);
QString WithstandTimeHint(const OverloadResult& result);

// The largest current for the time given (a train: the largest peak).
QString WithstandCurrentText(const OverloadResult& result);
QString WithstandCurrentHint(const OverloadResult& result);

// IPC-2152's steady rise of the current held (a train: of its RMS current), or 无稳态.
QString SteadyText(const OverloadResult& result);
QString SteadyHint(const OverloadResult& result);

// The inputs as read and as typed, then every figure, as tab-separated text with the units in
// the headings; `typed` in the order of the inputs shown, with its headings.
struct TypedInput {
    QString heading; // "线宽 (mil)"
    double read = 0;
    QString typed;
};
QString OverloadResultTable(const OverloadResult& result, const QList<TypedInput>& inputs);

} // namespace tracecurrent
