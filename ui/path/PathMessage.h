#pragma once

#include "CurrentPath.h"
#include "PathLines.h"
#include "window/Message.h"

#include <QString>

namespace tracecurrent {

// What the path's own inputs are called: "电流", "压降上限".
QString PathInputName(PathInput input);

// Why the path cannot be computed, naming the input, or the row, the column and the text as
// typed.
Message PathFailureMessage(const PathFailure& failure, const PathTexts& texts);

// Why pasted lines were not taken: the line by its number and what is wrong with it.
QString PathLineErrorText(const PathLineError& error);

// Why a paste that read holds no element: only blanks, or only the head of the columns on
// line `headLine` (0 for none), as PathLinesHeadLine tells.
QString PathNothingPastedText(std::size_t headLine);

} // namespace tracecurrent
