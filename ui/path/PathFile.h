#pragma once

#include "PathElement.h"
#include "PathFileError.h"

#include <QString>

#include <optional>
#include <variant>

namespace tracecurrent {

// A current path kept in a file: UTF-8 JSON, an object that names its format
// ("tracecurrent-path") and version (2) and holds the path's inputs, the board's conditions
// and its elements' fields as typed, each element with its kind, only the fields of its kind
// and its name when it has one. A version 1 file, which has no board, opens with none. Nothing
// computed is kept, so a file opens the same whatever the program computes from it.

// Writes the path to `file` whole or not at all: a file already there is replaced only once
// the new one is complete, and stays as it was when the saving fails.
std::optional<PathFileError> SavePathFile(const PathTexts& path, const QString& file);

// The path `file` holds, as it was typed. A text that does not read as a number or size
// opens as it is, to be told about where it is read. The file may also be in UTF-16 or UTF-32,
// as editors on Windows save it; a number where a text is expected is the text it is written
// as, and a drop limit left out is none. A name given twice in one object is refused.
std::variant<PathTexts, PathFileError> OpenPathFile(const QString& file);

} // namespace tracecurrent
