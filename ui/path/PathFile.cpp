#include "PathFile.h"

#include "JsonFileText.h"
#include "JsonWritten.h"
#include "PathFileType.h"
#include "TypedText.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <utility>

namespace tracecurrent {
namespace {

// The file's names, each written here alone: its keys, and the words of the values that are
// chosen rather than typed. Its format's name and version are the file type's (PathFileType).
// Version 2 added the board's conditions; a version 1 file opens with none.
constexpr int kBoardVersion = 2;

constexpr QLatin1String kFormatKey("format");
constexpr QLatin1String kVersionKey("version");
constexpr QLatin1String kElementsKey("elements");
constexpr QLatin1String kBoardKey("board");
constexpr QLatin1String kKindKey("kind");
constexpr QLatin1String kLayerKey("layer");
// The element's own name, kept only when it has one.
constexpr QLatin1String kNameKey("name");

// A value chosen from a list, and the word the file has for it.
template <typename Choice> struct ChoiceName {
    Choice choice;
    QLatin1String name;
};

constexpr std::array<ChoiceName<PathElementKind>, 2> kKindNames = {{
    {PathElementKind::Trace, QLatin1String("trace")},
    {PathElementKind::Via, QLatin1String("via")},
}};

constexpr std::array<ChoiceName<Layer>, 2> kLayerNames = {{
    {Layer::Outer, QLatin1String("outer")},
    {Layer::Inner, QLatin1String("inner")},
}};

// Whether a file must hold a text: one that may be left empty need not.
enum class Presence { Required, Optional };

// A text of `Texts` and the key it is kept under.
template <typename Texts> struct TextKey {
    QLatin1String key;
    std::string Texts::*text;
    Presence presence = Presence::Required;
};

constexpr std::array<TextKey<PathTexts>, 4> kPathTextKeys = {{
    {QLatin1String("current"), &PathTexts::current},
    {QLatin1String("ambient"), &PathTexts::ambient},
    {QLatin1String("rise"), &PathTexts::rise},
    {QLatin1String("dropLimit"), &PathTexts::dropLimit, Presence::Optional},
}};

constexpr std::array<TextKey<BoardTexts>, 3> kBoardTextKeys = {{
    {QLatin1String("thickness"), &BoardTexts::thickness},
    {QLatin1String("planeDistance"), &BoardTexts::planeDistance},
    {QLatin1String("conductivity"), &BoardTexts::conductivity},
}};

constexpr std::array<TextKey<PathElementTexts>, 3> kTraceTextKeys = {{
    {QLatin1String("width"), &PathElementTexts::width},
    {QLatin1String("thickness"), &PathElementTexts::thickness},
    {QLatin1String("length"), &PathElementTexts::length},
}};

constexpr std::array<TextKey<PathElementTexts>, 4> kViaTextKeys = {{
    {QLatin1String("hole"), &PathElementTexts::hole},
    {QLatin1String("plating"), &PathElementTexts::plating},
    {QLatin1String("boardThickness"), &PathElementTexts::boardThickness},
    {QLatin1String("count"), &PathElementTexts::count},
}};

std::span<const TextKey<PathElementTexts>> TextKeysOf(PathElementKind kind) {
    if (kind == PathElementKind::Via) {
        return kViaTextKeys;
    }
    return kTraceTextKeys;
}

// Writing.

template <typename Choice, std::size_t Count>
QLatin1String NameOf(const std::array<ChoiceName<Choice>, Count>& names, Choice choice) {
    return std::ranges::find(names, choice, &ChoiceName<Choice>::choice)->name;
}

template <typename Texts>
void PutTexts(QJsonObject& object, const Texts& texts, std::span<const TextKey<Texts>> keys) {
    for (const TextKey<Texts>& key : keys) {
        object.insert(key.key, TypedText(texts.*key.text));
    }
}

QJsonObject ElementObject(const PathElementTexts& element) {
    QJsonObject object;
    object.insert(kKindKey, NameOf(kKindNames, element.kind));
    if (element.kind == PathElementKind::Trace) {
        object.insert(kLayerKey, NameOf(kLayerNames, element.layer));
    }
    PutTexts(object, element, TextKeysOf(element.kind));
    if (!element.name.empty()) {
        object.insert(kNameKey, TypedText(element.name));
    }
    return object;
}

QByteArray PathJson(const PathTexts& path) {
    QJsonObject object;
    object.insert(kFormatKey, kPathFormatName);
    object.insert(kVersionKey, kPathFormatVersion);
    PutTexts<PathTexts>(object, path, kPathTextKeys);
    QJsonObject board;
    PutTexts<BoardTexts>(board, path.board, kBoardTextKeys);
    object.insert(kBoardKey, board);
    QJsonArray elements;
    for (const PathElementTexts& element : path.elements) {
        elements.append(ElementObject(element));
    }
    object.insert(kElementsKey, elements);
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// Reading.

bool IsWholeNumber(const QJsonValue& value) {
    const double number = value.toDouble();
    return value.isDouble() && number >= 1 && std::floor(number) == number;
}

bool IsOfType(const QJsonValue& value, PathFileValueType type) {
    switch (type) {
    case PathFileValueType::WholeNumber:
        return IsWholeNumber(value);
    case PathFileValueType::List:
        return value.isArray();
    case PathFileValueType::Object:
        return value.isObject();
    case PathFileValueType::Text:
        break;
    }
    return value.isString();
}

// Reads one file's content, each value checked for presence and type before it is used; the
// first problem found is the file's error.
class PathReader {
public:
    explicit PathReader(QString file) : file_(std::move(file)) {}

    std::variant<PathTexts, PathFileError> read(QByteArrayView content);

private:
    PathFileError error(PathFileProblem problem, int element = 0) const;
    // The version the file was written in, or why it cannot be read.
    std::variant<int, PathFileError> checkFormat(const QJsonObject& object) const;
    std::optional<PathFileError> checkRepeated(const QJsonObject& object) const;
    QByteArray written(int element, QLatin1String key) const;
    std::variant<QJsonValue, PathFileError> valueOf(const QJsonObject& object, QLatin1String key,
                                                    PathFileValueType type, int element) const;
    std::variant<QString, PathFileError> textOf(const QJsonObject& object, QLatin1String key,
                                                int element,
                                                Presence presence = Presence::Required) const;
    template <typename Texts>
    std::optional<PathFileError> readTexts(const QJsonObject& object,
                                           std::span<const TextKey<Texts>> keys, int element,
                                           Texts& texts) const;
    template <typename Choice, std::size_t Count>
    std::variant<Choice, PathFileError>
    readChoice(const QJsonObject& object, QLatin1String key,
               const std::array<ChoiceName<Choice>, Count>& names, PathFileProblem unknown,
               int element) const;
    std::variant<PathElementTexts, PathFileError> readElement(const QJsonValue& value,
                                                              int element) const;

    QString file_;
    JsonWritten written_;
};

PathFileError PathReader::error(PathFileProblem problem, int element) const {
    PathFileError error;
    error.problem = problem;
    error.file = file_;
    error.element = element;
    return error;
}

// Another program's file is told as such, whatever else is wrong with it; in a path file, a
// name given twice is refused before any value is read, the format's name too, since which of
// the two is meant cannot be known.
std::variant<int, PathFileError> PathReader::checkFormat(const QJsonObject& object) const {
    const bool formatRepeated = written_.repeated == QStringList{kFormatKey};
    if (!formatRepeated && object.value(kFormatKey) != QJsonValue(kPathFormatName)) {
        return error(PathFileProblem::OtherFormat);
    }
    if (auto failure = checkRepeated(object)) {
        return *failure;
    }
    auto version = valueOf(object, kVersionKey, PathFileValueType::WholeNumber, 0);
    if (auto* failure = std::get_if<PathFileError>(&version)) {
        return *failure;
    }
    if (std::get<QJsonValue>(version).toDouble() > kPathFormatVersion) {
        PathFileError newer = error(PathFileProblem::NewerVersion);
        newer.text = QString::fromLatin1(written(0, kVersionKey));
        return newer;
    }
    return std::get<QJsonValue>(version).toInt();
}

// A name given twice in an element, or anywhere in what an element holds, is told as the
// element's.
std::optional<PathFileError> PathReader::checkRepeated(const QJsonObject& object) const {
    const QStringList& place = written_.repeated;
    if (place.isEmpty()) {
        return std::nullopt;
    }
    int element = 0;
    if (place.size() > 2 && place.front() == kElementsKey && object.value(kElementsKey).isArray()) {
        element = place.at(1).toInt() + 1;
    }
    PathFileError failure = error(PathFileProblem::RepeatedKey, element);
    failure.key = place.back();
    return failure;
}

// A number of the path (`element` 0) or of an element, as the file has it.
QByteArray PathReader::written(int element, QLatin1String key) const {
    const QStringList place = element == 0
                                  ? QStringList{key}
                                  : QStringList{kElementsKey, QString::number(element - 1), key};
    return written_.numbers.value(JsonPlace(place));
}

std::variant<QJsonValue, PathFileError> PathReader::valueOf(const QJsonObject& object,
                                                            QLatin1String key,
                                                            PathFileValueType type,
                                                            int element) const {
    const QJsonValue value = object.value(key);
    if (value.isUndefined()) {
        PathFileError failure = error(PathFileProblem::Missing, element);
        failure.key = key;
        return failure;
    }
    if (!IsOfType(value, type)) {
        PathFileError failure = error(PathFileProblem::WrongType, element);
        failure.key = key;
        failure.expected = type;
        return failure;
    }
    return value;
}

// A text, or a number where a text is expected, as it is written: `"count": 6` is "6", and
// 1e3 is "1e3". An optional text that is not there is empty.
std::variant<QString, PathFileError> PathReader::textOf(const QJsonObject& object,
                                                        QLatin1String key, int element,
                                                        Presence presence) const {
    const QJsonValue value = object.value(key);
    if (value.isUndefined() && presence == Presence::Optional) {
        return QString();
    }
    if (value.isDouble()) {
        return QString::fromLatin1(written(element, key));
    }
    auto text = valueOf(object, key, PathFileValueType::Text, element);
    if (auto* failure = std::get_if<PathFileError>(&text)) {
        return *failure;
    }
    return std::get<QJsonValue>(text).toString();
}

template <typename Texts>
std::optional<PathFileError> PathReader::readTexts(const QJsonObject& object,
                                                   std::span<const TextKey<Texts>> keys,
                                                   int element, Texts& texts) const {
    for (const TextKey<Texts>& key : keys) {
        auto text = textOf(object, key.key, element, key.presence);
        if (auto* failure = std::get_if<PathFileError>(&text)) {
            return *failure;
        }
        texts.*key.text = std::get<QString>(text).toStdString();
    }
    return std::nullopt;
}

template <typename Choice, std::size_t Count>
std::variant<Choice, PathFileError>
PathReader::readChoice(const QJsonObject& object, QLatin1String key,
                       const std::array<ChoiceName<Choice>, Count>& names, PathFileProblem unknown,
                       int element) const {
    auto text = textOf(object, key, element);
    if (auto* failure = std::get_if<PathFileError>(&text)) {
        return *failure;
    }
    const QString& name = std::get<QString>(text);
    const auto named = std::ranges::find(names, name, &ChoiceName<Choice>::name);
    if (named == names.end()) {
        PathFileError failure = error(unknown, element);
        failure.text = name;
        return failure;
    }
    return named->choice;
}

std::variant<PathElementTexts, PathFileError> PathReader::readElement(const QJsonValue& value,
                                                                      int element) const {
    if (!value.isObject()) {
        PathFileError failure = error(PathFileProblem::WrongType, element);
        failure.expected = PathFileValueType::Object;
        return failure;
    }
    const QJsonObject object = value.toObject();
    PathElementTexts texts;
    auto kind = readChoice(object, kKindKey, kKindNames, PathFileProblem::UnknownKind, element);
    if (auto* failure = std::get_if<PathFileError>(&kind)) {
        return *failure;
    }
    texts.kind = std::get<PathElementKind>(kind);
    if (texts.kind == PathElementKind::Trace) {
        auto layer =
            readChoice(object, kLayerKey, kLayerNames, PathFileProblem::UnknownLayer, element);
        if (auto* failure = std::get_if<PathFileError>(&layer)) {
            return *failure;
        }
        texts.layer = std::get<Layer>(layer);
    }
    if (auto failure = readTexts(object, TextKeysOf(texts.kind), element, texts)) {
        return *failure;
    }
    auto name = textOf(object, kNameKey, element, Presence::Optional);
    if (auto* failure = std::get_if<PathFileError>(&name)) {
        return *failure;
    }
    texts.name = std::get<QString>(name).toStdString();
    return texts;
}

std::variant<PathTexts, PathFileError> PathReader::read(QByteArrayView content) {
    auto decoded = JsonAsUtf8(content);
    if (const auto* undecoded = std::get_if<UndecodedLine>(&decoded)) {
        PathFileError failure =
            error(undecoded->known ? PathFileProblem::NotJson : PathFileProblem::NotUtf8);
        failure.line = undecoded->line;
        return failure;
    }
    auto& json = std::get<QByteArray>(decoded);
    // QJsonDocument drops a U+FEFF that begins a string, as QString::fromUtf8 does; escaped,
    // it is kept. Outside a string it is no JSON either way.
    json.replace("\xEF\xBB\xBF", "\\ufeff");
    if (json.trimmed().isEmpty()) {
        return error(PathFileProblem::Empty);
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        PathFileError failure = error(PathFileProblem::NotJson);
        failure.line = int(json.left(parseError.offset).count('\n')) + 1;
        return failure;
    }
    written_ = ScanJson(json);
    const QJsonObject object = document.object();
    const auto version = checkFormat(object);
    if (const auto* failure = std::get_if<PathFileError>(&version)) {
        return *failure;
    }
    PathTexts path;
    if (auto failure = readTexts<PathTexts>(object, kPathTextKeys, 0, path)) {
        return *failure;
    }
    if (std::get<int>(version) >= kBoardVersion) {
        auto board = valueOf(object, kBoardKey, PathFileValueType::Object, 0);
        if (auto* failure = std::get_if<PathFileError>(&board)) {
            return *failure;
        }
        if (auto failure = readTexts<BoardTexts>(std::get<QJsonValue>(board).toObject(),
                                                 kBoardTextKeys, 0, path.board)) {
            return *failure;
        }
    }
    auto elements = valueOf(object, kElementsKey, PathFileValueType::List, 0);
    if (auto* failure = std::get_if<PathFileError>(&elements)) {
        return *failure;
    }
    int number = 0;
    for (const auto& value : std::get<QJsonValue>(elements).toArray()) {
        auto element = readElement(value, ++number);
        if (auto* failure = std::get_if<PathFileError>(&element)) {
            return *failure;
        }
        path.elements.push_back(std::get<PathElementTexts>(std::move(element)));
    }
    return path;
}

bool WriteAll(QIODevice& device, const QByteArray& bytes) {
    for (qsizetype written = 0; written < bytes.size();) {
        const qint64 more = device.write(bytes.constData() + written, bytes.size() - written);
        if (more <= 0) {
            return false;
        }
        written += more;
    }
    return true;
}

} // namespace

std::optional<PathFileError> SavePathFile(const PathTexts& path, const QString& file) {
    const QByteArray json = PathJson(path);
    QSaveFile saved(file);
    // Unbuffered, so that a write the system stops short of the end, as on a full disk, is
    // seen here, and the next one gives the system's reason. Qt 6.4 flushes its buffer as the
    // file is committed without checking that all of it was written, and a cut-short file
    // would take the old one's place.
    if (saved.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && WriteAll(saved, json) &&
        saved.commit()) {
        return std::nullopt;
    }
    PathFileError failure;
    failure.problem = PathFileProblem::NotWritten;
    failure.file = file;
    failure.reason = saved.errorString();
    return failure;
}

std::variant<PathTexts, PathFileError> OpenPathFile(const QString& file) {
    QFile opened(file);
    QByteArray content;
    if (opened.open(QIODevice::ReadOnly)) {
        content = opened.readAll();
    }
    if (opened.error() != QFileDevice::NoError) {
        PathFileError failure;
        failure.problem = PathFileProblem::NotReadable;
        failure.file = file;
        failure.reason = opened.errorString();
        return failure;
    }
    return PathReader(file).read(content);
}

} // namespace tracecurrent
