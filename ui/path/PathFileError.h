#pragma once

#include <QString>

namespace tracecurrent {

// Why a path could not be saved to a file, or a file does not open as a path.
enum class PathFileProblem {
    NotWritten,   // the file could not be written: see `reason`
    NotReadable,  // the file could not be opened or read: see `reason`
    Empty,        // nothing in it but blanks
    NotUtf8,      // taken for UTF-8, but not UTF-8 from `line` on: in another encoding, as GBK
    NotJson,      // cut short or damaged: no longer JSON from `line` on
    OtherFormat,  // not a path file: no object with this program's format name
    NewerVersion, // written by a newer version of the program: `text` is the file's version
    Missing,      // the value `key` is not there
    WrongType,    // the value `key` is not of the type `expected`
    RepeatedKey,  // the value `key` is given twice in its object
    UnknownKind,  // an element's kind is neither a trace nor a via group: see `text`
    UnknownLayer, // a trace's layer is neither outer nor inner: see `text`
};

// What a value in a path file has to be.
enum class PathFileValueType {
    Text,        // a JSON string, in quotes
    WholeNumber, // a positive whole number
    List,        // a JSON array, in brackets
    Object,      // a JSON object, in braces
};

struct PathFileError {
    PathFileProblem problem = PathFileProblem::NotReadable;
    QString file = {};   // as it was given to save or open
    QString reason = {}; // the system's own words, for NotWritten and NotReadable
    int line = 0;        // for NotUtf8 and NotJson, counted from 1
    // The element the value is in, counted from 1; 0 for the path's own values.
    int element = 0;
    QString key = {}; // the value's name in the file; empty for an element as a whole
    PathFileValueType expected = PathFileValueType::Text; // for WrongType
    QString text = {}; // the kind, layer or version not understood, as the file has it

    friend bool operator==(const PathFileError&, const PathFileError&) = default;
};

// What went wrong, in one sentence for the user that names the file:
// "无法打开“D:\路径\a.json”：不是电流路径文件。"
QString PathFileErrorText(const PathFileError& error);

} // namespace tracecurrent
