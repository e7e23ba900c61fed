#pragma once

#include "BoardConditions.h"
#include "fields/InputField.h"
#include "window/Message.h"

#include <QString>

namespace tracecurrent {

// IPC-2152's board conditions as a window's input fields, each optional: the board's
// thickness and the distance to a plane as sizes (a bare number in mil), the material's
// conductivity in W/(m·K). Remembered under `prefix` and the condition's key
// ("design/boardThickness"), read once from `oldPrefix` when an earlier version kept it there.
InputField BoardInputOf(BoardField field, const QString& prefix, const QString& oldPrefix = {});

// What a board condition that cannot be used says, the same in every window, quoting the
// conditions as `typed` where two disagree.
Message BoardFailureMessage(const BoardFailure& failure, const BoardTexts& typed);

} // namespace tracecurrent
