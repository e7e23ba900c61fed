/*
 * Round-trips a current path's texts through SavePathFile and OpenPathFile, and checks that broken
 * files, unreadable places and failed writes give the right PathFileError and a sentence naming
 * it. Most tests are tables: a function ending in _data fills the rows, and Qt Test runs its
 * namesake once for each. Nearly all the altered files are one hand-written file with a single
 * piece swapped, so the expected line and element numbers follow that file's layout. Files go into
 * one temporary folder that lasts the whole run; the test of an interrupted save takes a folder of
 * its own because it lists everything in it.
 */
#include "PathFile.h"

#include "FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#ifdef Q_OS_UNIX
#include <cerrno>
#endif

namespace tracecurrent {

// What a failed comparison prints: every text in quotes, so that a blank shows.
char* toString(const PathTexts& path) {
    const auto quoted = [](const std::string& text) { return "\"" + text + "\" "; };
    std::string text =
        quoted(path.current) + quoted(path.ambient) + quoted(path.rise) + quoted(path.dropLimit);
    for (const PathElementTexts& element : path.elements) {
        text += "\nkind " + std::to_string(int(element.kind)) + " layer " +
                std::to_string(int(element.layer)) + ' ' + quoted(element.width) +
                quoted(element.thickness) + quoted(element.length) + quoted(element.hole) +
                quoted(element.plating) + quoted(element.boardThickness) + quoted(element.count) +
                "name " + quoted(element.name);
    }
    // QTest::toString copies the text into a new array that Qt Test frees after printing; the
    // local string would be gone by then.
    return QTest::toString(QString::fromStdString(text));
}

// QCOMPARE finds this overload through the namespace of the type it prints, so it has to stay in
// tracecurrent.
char* toString(const PathFileError& error) {
    // All eight values go to a single arg call, which fills the places in one pass. With chained
    // calls, a “%1” inside a file name or a quoted text would be taken for a place to fill. That
    // is why the numbers are made into QStrings first.
    return QTest::toString(QStringLiteral("problem %1, line %2, element %3, key “%4”, expected "
                                          "%5, text “%6”, reason “%7”, file %8")
                               .arg(QString::number(int(error.problem)),
                                    QString::number(error.line), QString::number(error.element),
                                    error.key, QString::number(int(error.expected)), error.text,
                                    error.reason, error.file));
}

} // namespace tracecurrent

using namespace tracecurrent;

namespace {

// The texts become std::string, so none may be null; an absent one is "". Leaving the board out
// gives three empty board texts, which is what a version 1 file opens as.
PathTexts Path(const char* current, const char* ambient, const char* rise, const char* dropLimit,
               std::vector<PathElementTexts> elements, BoardTexts board = {}) {
    return {current, ambient, rise, dropLimit, std::move(elements), std::move(board)};
}

// A version 1 file written by hand, as the format is described rather than as the program
// writes it, and what it holds: no board's conditions, which version 1 did not keep.
const QByteArray kHandWritten = R"({
    "format": "tracecurrent-path",
    "version": 1,
    "current": "3",
    "ambient": "25",
    "rise": "10",
    "dropLimit": "",
    "elements": [
        {"kind": "trace", "layer": "outer", "width": "100mil", "thickness": "1oz", "length": "50mm"},
        {"kind": "via", "hole": "0.3mm", "plating": "25um", "boardThickness": "1.6mm", "count": "4"}
    ]
}
)";

// Has to change together with kHandWritten. Errors count elements from 1, so the trace here is
// element 1 and the via group element 2.
const PathTexts kHandWrittenPath = Path("3", "25", "10", "",
                                        {TraceTexts(Layer::Outer, "100mil", "1oz", "50mm"),
                                         ViaGroupTexts("0.3mm", "25um", "1.6mm", "4")});

// A version 2 file, with the board's conditions.
const QByteArray kHandWrittenOnBoard = QByteArray(kHandWritten)
                                           .replace(R"("version": 1)", R"("version": 2)")
                                           .replace(R"("dropLimit": "",)",
                                                    R"("dropLimit": "",
    "board": {"thickness": "1.6mm", "planeDistance": "0.2mm", "conductivity": ""},)");

// The conductivity is present in the file but empty, and opens as an empty text.
const PathTexts kHandWrittenPathOnBoard = Path("3", "25", "10", "",
                                               {TraceTexts(Layer::Outer, "100mil", "1oz", "50mm"),
                                                ViaGroupTexts("0.3mm", "25um", "1.6mm", "4")},
                                               {"1.6mm", "0.2mm", ""});

// The hand-written file with one piece of it changed. A piece that is not there once stops
// the run, so that no row tests the unchanged file.
QByteArray HandWrittenWith(const char* piece, const char* replacement) {
    // Two matches are as bad as none, since replace changes each of them: "kind" alone occurs in
    // both elements and is refused, while "kind": "via" occurs once.
    if (kHandWritten.count(piece) != 1) {
        // QVERIFY can only leave a function that returns nothing, so this helper ends the whole
        // run instead.
        qFatal("the hand-written file holds %s not once", piece);
    }
    return QByteArray(kHandWritten).replace(piece, replacement);
}

// Works on its own copy, so an element taken from kHandWrittenPath stays unnamed there.
PathElementTexts Named(PathElementTexts element, const char* name) {
    element.name = name;
    return element;
}

// The hand-written file's path with one text changed.
PathTexts HandWrittenPathWith(std::string PathTexts::*text, const char* typed) {
    PathTexts path = kHandWrittenPath;
    // The member pointer picks the text: &PathTexts::ambient with "2.50e1" changes the ambient
    // alone. It reaches the path's own texts, not those of its elements or board.
    path.*text = typed;
    return path;
}

// UTF-8 text in another encoding, as an editor saves it.
QByteArray Encoded(const QByteArray& utf8, QStringConverter::Encoding encoding,
                   bool byteOrderMark) {
    // Default writes no byte order mark, so a reader has only the bytes of the text to tell the
    // encoding from.
    QStringEncoder encoder(encoding, byteOrderMark ? QStringConverter::Flag::WriteBom
                                                   : QStringConverter::Flag::Default);
    return encoder.encode(QString::fromUtf8(utf8));
}

// What went wrong, for a failed check to print; nothing when nothing did.
QByteArray Why(const PathFileError* error) {
    // A null pointer stands for success. It has to be accepted, because the checks pass their
    // result here without first asking whether it is an error.
    return error != nullptr ? PathFileErrorText(*error).toUtf8() : QByteArray();
}

QByteArray Why(const std::optional<PathFileError>& error) {
    return Why(error ? &*error : nullptr);
}

QByteArray Why(const std::variant<PathTexts, PathFileError>& opened) {
    // get_if gives null when the variant holds a path, which becomes an empty message.
    return Why(std::get_if<PathFileError>(&opened));
}

QByteArray Content(const QString& file) {
    QFile opened(file);
    // Opened without text mode, so that line ends are compared as the bytes on disk.
    if (!opened.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", qPrintable(file));
    }
    return opened.readAll();
}

void Write(const QString& file, const QByteArray& content) {
    QFile written(file);
    // WriteOnly empties a file that is already there, so a short row keeps no tail of the longer
    // row before it. Comparing the count catches a partial write as well as a failed one; empty
    // content writes 0 bytes and passes. The file is closed on return, before anything opens it
    // for reading.
    if (!written.open(QIODevice::WriteOnly) || written.write(content) != content.size()) {
        qFatal("cannot write %s", qPrintable(file));
    }
}

} // namespace

// One object serves every test and row, so files stay in dir_ from one to the next. Each test uses
// its own file name, and missing.json must never be written.
class PathFileTest : public QObject {
    Q_OBJECT

private slots:
    void savedPathOpensAsTyped_data() {
        // The column's name and type are matched with QFETCH at run time, not by the compiler;
        // change both together.
        QTest::addColumn<PathTexts>("path");
        QTest::newRow("trace and vias") << kHandWrittenPath;
        // Sizes without a unit must come back without one.
        QTest::newRow("inner layer and drop limit")
            << Path("1.5", "40", "20", "50", {TraceTexts(Layer::Inner, "12", "0.5oz", "2000")});
        // Kept to the character: blanks, full-width forms, quotes, backslashes, tabs and line
        // breaks, and characters beyond the Basic Multilingual Plane.
        QTest::newRow("full-width and odd texts")
            << Path("３Ａ", " －５℃ ", "10 K", "50 毫伏",
                    {TraceTexts(Layer::Inner, "１００ｍｉｌ", "½oz", "\"5\" 厘米\\n"),
                     ViaGroupTexts("0.3\tmm", "\u300025um\r\n", "1,6 mm", "四🔥")});
        QTest::newRow("on a board")
            << Path("5", "25", "20", "", {TraceTexts(Layer::Outer, "40", "1oz", "20mm")},
                    {"62mil", "８ｍｉｌ", "0.3 W/mK"});
        // No elements and only empty texts: saving must accept this, and opening must not take it
        // for a file with something missing.
        QTest::newRow("nothing typed") << PathTexts{};
        // Named and unnamed elements are mixed, so a name must stay with its own element. The
        // blanks around the second name and the tab in it must survive.
        QTest::newRow("named elements")
            << Path("5", "25", "10", "",
                    {Named(TraceTexts(Layer::Outer, "100mil", "1oz", "50mm"), "L1 焊盘"),
                     Named(ViaGroupTexts("0.3mm", "25um", "1.6mm", "4"), " J1\t缩颈 "),
                     TraceTexts(Layer::Inner, "20", "1oz", "2mm")});
        // U+FEFF, the byte order mark, begins a text as any character does.
        QTest::newRow("byte order marks at the start")
            << Path("\uFEFF3", "\uFEFF", "\uFEFF\uFEFF10", "50",
                    {TraceTexts(Layer::Outer, "\uFEFF100mil", "1oz", "50mm"),
                     ViaGroupTexts("0.3mm", "25um", "1.6mm", "\uFEFF4")});
    }
    // Each row saves over the file the row before saved.
    void savedPathOpensAsTyped() {
        QFETCH(PathTexts, path);
        const QString file = dir_.filePath(QStringLiteral("path.json"));
        const std::optional<PathFileError> saveError = SavePathFile(path, file);
        // Checked before the file is opened: after a failed save, the file of the row before could
        // still be there and be read instead.
        QVERIFY2(!saveError, Why(saveError).constData());
        const auto opened = OpenPathFile(file);
        // std::get throws when the variant holds the error, so this check comes first and prints
        // the reason.
        QVERIFY2(std::holds_alternative<PathTexts>(opened), Why(opened).constData());
        QCOMPARE(std::get<PathTexts>(opened), path);
    }

    // Files written before the program that reads them, by hand or by an editor on Windows.
    void handWrittenFileOpens_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<PathTexts>("path");
        QTest::newRow("as described") << kHandWritten << kHandWrittenPath;
        // The three bytes are U+FEFF in UTF-8. At the start of the file it belongs to the encoding
        // and is dropped, unlike one at the start of a text, which savedPathOpensAsTyped expects
        // to be kept.
        QTest::newRow("byte order mark and CR LF")
            << "\xEF\xBB\xBF" + QByteArray(kHandWritten).replace("\n", "\r\n") << kHandWrittenPath;
        QTest::newRow("version 2 on a board") << kHandWrittenOnBoard << kHandWrittenPathOnBoard;
        // Notepad's "Unicode" and "Unicode big endian", PowerShell 5's `>`, and the same
        // without a byte order mark, known from the zeros around the first character.
        const QByteArray unicode = HandWrittenWith(R"("current": "3")", R"("current": "３Ａ🔥")");
        // The last character, U+1F525, takes two units in UTF-16 (D83D DD25) and one in UTF-32, so
        // the rows also cover surrogate pairs.
        const PathTexts unicodePath = HandWrittenPathWith(&PathTexts::current, "３Ａ🔥");
        const std::pair<QStringConverter::Encoding, const char*> encodings[] = {
            {QStringConverter::Utf16LE, "UTF-16 LE"},
            {QStringConverter::Utf16BE, "UTF-16 BE"},
            {QStringConverter::Utf32LE, "UTF-32 LE"},
            {QStringConverter::Utf32BE, "UTF-32 BE"},
        };
        for (const auto& [encoding, name] : encodings) {
            // Line ends are changed while the text is still UTF-8. Done after encoding, the
            // replacement would insert a single byte and shift every wider unit behind it.
            QTest::addRow("%s with byte order mark and CR LF", name)
                << Encoded(QByteArray(unicode).replace("\n", "\r\n"), encoding, true)
                << unicodePath;
            // The first character, {, is 7B 00 in UTF-16 LE, 00 7B in UTF-16 BE, 7B 00 00 00 in
            // UTF-32 LE and 00 00 00 7B in UTF-32 BE, which tells the four apart.
            QTest::addRow("%s without byte order mark", name)
                << Encoded(unicode, encoding, false) << unicodePath;
        }
        // The file now starts with 20 00 0A 00, so recognising the encoding cannot depend on {
        // coming first.
        QTest::newRow("UTF-16 starting with blanks")
            << Encoded(" \n" + unicode, QStringConverter::Utf16LE, false) << unicodePath;
        // The path is spelled out because HandWrittenPathWith cannot reach a text inside an
        // element.
        QTest::newRow("a name") << HandWrittenWith(R"("kind": "via", )",
                                                   R"("kind": "via", "name": "J1 缩颈", )")
                                << PathTexts{kHandWrittenPath.current,
                                             kHandWrittenPath.ambient,
                                             kHandWrittenPath.rise,
                                             kHandWrittenPath.dropLimit,
                                             {kHandWrittenPath.elements.at(0),
                                              Named(kHandWrittenPath.elements.at(1), "J1 缩颈")},
                                             {}};
        // The drop limit may be left empty, and so out.
        QTest::newRow("no drop limit")
            << HandWrittenWith(R"("dropLimit": "",)", "") << kHandWrittenPath;
        // A number where a text is expected is the text it is written as.
        QTest::newRow("count as a number")
            << HandWrittenWith(R"("count": "4")", R"("count": 4)") << kHandWrittenPath;
        // The value equals 25, but the characters in the file are what must come back.
        QTest::newRow("ambient in exponent form")
            << HandWrittenWith(R"("ambient": "25")", R"("ambient": 2.50e1)")
            << HandWrittenPathWith(&PathTexts::ambient, "2.50e1");
        // A double keeps about 17 digits, so a reader going through one would return -3.
        QTest::newRow("current beyond the doubles' digits")
            << HandWrittenWith(R"("current": "3")", R"("current": -3.0000000000000000000001)")
            << HandWrittenPathWith(&PathTexts::current, "-3.0000000000000000000001");
    }
    void handWrittenFileOpens() {
        QFETCH(QByteArray, content);
        QFETCH(PathTexts, path);
        const QString file = dir_.filePath(QStringLiteral("hand-written.json"));
        Write(file, content);
        const auto opened = OpenPathFile(file);
        QVERIFY2(std::holds_alternative<PathTexts>(opened), Why(opened).constData());
        QCOMPARE(std::get<PathTexts>(opened), path);
    }

    // Rows set only the fields that matter to them; the rest stay at their defaults. The file is
    // filled in by the test, being the same for all rows.
    void refusesBrokenFile_data() {
        using enum PathFileProblem;
        using enum PathFileValueType;
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<PathFileError>("expected");
        QTest::newRow("empty") << QByteArray() << PathFileError{.problem = Empty};
        QTest::newRow("blanks only") << QByteArray(" \r\n\t") << PathFileError{.problem = Empty};
        // Saved in the system's code page, GBK: 安 is B0 B2.
        QTest::newRow("not UTF-8 from line 4")
            << HandWrittenWith(R"("current": "3")", "\"current\": \"3\xB0\xB2\"")
            << PathFileError{.problem = NotUtf8, .line = 4};
        QTest::newRow("UTF-16 cut short")
            << Encoded(kHandWritten, QStringConverter::Utf16LE, true).chopped(1)
            << PathFileError{.problem = NotJson, .line = int(kHandWritten.count('\n'))};
        QTest::newRow("damaged on line 3")
            << HandWrittenWith(R"("version": 1,)", R"("version": 1,,)")
            << PathFileError{.problem = NotJson, .line = 3};
        QTest::newRow("cut short") << kHandWritten.left(kHandWritten.indexOf(R"("rise")"))
                                   << PathFileError{.problem = NotJson, .line = 6};
        QTest::newRow("not an object")
            << QByteArray("[1, 2]") << PathFileError{.problem = OtherFormat};
        // A missing "format" means another program's file, not a path file with a key missing,
        // even though a version is given.
        QTest::newRow("another program's JSON") << QByteArray(R"({"name": "board", "version": 1})")
                                                << PathFileError{.problem = OtherFormat};
        QTest::newRow("another format")
            << HandWrittenWith("tracecurrent-path", "tracecurrent-chart")
            << PathFileError{.problem = OtherFormat};
        // Versions 1 and 2 open in the tests above, so 3 is the first that must be refused.
        QTest::newRow("newer version") << HandWrittenWith(R"("version": 1)", R"("version": 3)")
                                       << PathFileError{.problem = NewerVersion, .text = "3"};
        // The board is required from version 2 on; the same text marked version 1 opens without
        // it.
        QTest::newRow("version 2 without its board")
            << HandWrittenWith(R"("version": 1)", R"("version": 2)")
            << PathFileError{.problem = Missing, .key = "board"};
        QTest::newRow("board not an object")
            << QByteArray(kHandWrittenOnBoard)
                   .replace(
                       R"({"thickness": "1.6mm", "planeDistance": "0.2mm", "conductivity": ""})",
                       R"("1.6mm")")
            << PathFileError{.problem = WrongType, .key = "board", .expected = Object};
        // As written, not as the nearest double prints.
        QTest::newRow("huge version")
            << HandWrittenWith(R"("version": 1)", R"("version": 123456789012345678901234567890)")
            << PathFileError{.problem = NewerVersion, .text = "123456789012345678901234567890"};
        // Which of a name's two values is meant cannot be known.
        QTest::newRow("current given twice")
            << HandWrittenWith(R"("current": "3",)", R"("current": "5", "current": "500",)")
            << PathFileError{.problem = RepeatedKey, .key = "current"};
        // The first "format" is the right one, so the file counts as a path file and the
        // repetition is reported, not the foreign second value.
        QTest::newRow("format given twice")
            << HandWrittenWith(R"("format": "tracecurrent-path",)",
                               R"("format": "tracecurrent-path", "format": "chart",)")
            << PathFileError{.problem = RepeatedKey, .key = "format"};
        QTest::newRow("name given twice, once escaped")
            << HandWrittenWith(R"("rise": "10",)", R"("rise": "10", "ri\u0073e": "20",)")
            << PathFileError{.problem = RepeatedKey, .key = "rise"};
        QTest::newRow("width given twice")
            << HandWrittenWith(R"("width": "100mil", )", R"("width": "100mil", "width": "1", )")
            << PathFileError{.problem = RepeatedKey, .element = 1, .key = "width"};
        // Repetitions count at any depth, even below the "note" key that the program does not
        // write. The error gives the inner name "by" and the element around it.
        QTest::newRow("name given twice within an element's value")
            << HandWrittenWith(R"("kind": "via", )",
                               R"("kind": "via", "note": [{"by": "a", "by": "b"}], )")
            << PathFileError{.problem = RepeatedKey, .element = 2, .key = "by"};
        // Without a "format", being another program's file comes before the repeated name.
        QTest::newRow("another program's JSON with a name given twice")
            << QByteArray(R"({"name": "board", "name": "net"})")
            << PathFileError{.problem = OtherFormat};
        QTest::newRow("no version") << HandWrittenWith(R"("version": 1,)", "")
                                    << PathFileError{.problem = Missing, .key = "version"};
        // Numbers are accepted where a text is expected, but not the other way round.
        QTest::newRow("version as text")
            << HandWrittenWith(R"("version": 1)", R"("version": "1")")
            << PathFileError{.problem = WrongType, .key = "version", .expected = WholeNumber};
        QTest::newRow("version not whole")
            << HandWrittenWith(R"("version": 1)", R"("version": 0.5)")
            << PathFileError{.problem = WrongType, .key = "version", .expected = WholeNumber};
        QTest::newRow("no current") << HandWrittenWith(R"("current": "3",)", "")
                                    << PathFileError{.problem = Missing, .key = "current"};
        // Only a number is read as the text it is written as; true is refused.
        QTest::newRow("ambient as true")
            << HandWrittenWith(R"("ambient": "25")", R"("ambient": true)")
            << PathFileError{.problem = WrongType, .key = "ambient", .expected = Text};
        QTest::newRow("no elements") << HandWrittenWith(R"("elements")", R"("parts")")
                                     << PathFileError{.problem = Missing, .key = "elements"};
        // The original list moves to "parts", so the brackets still match and the wrong type is
        // the only thing to report.
        QTest::newRow("elements not a list")
            << HandWrittenWith(R"("elements": [)", R"("elements": "none", "parts": [)")
            << PathFileError{.problem = WrongType, .key = "elements", .expected = List};
        // The error has no key, because the element itself is wrong rather than a value in it.
        QTest::newRow("element not an object")
            << HandWrittenWith(R"("elements": [)", R"("elements": ["trace", )")
            << PathFileError{.problem = WrongType, .element = 1, .expected = Object};
        // The number is read as the text "1", which is then an unknown kind. The null of the next
        // row has no such text and is a wrong type.
        QTest::newRow("kind as a number")
            << HandWrittenWith(R"("kind": "trace")", R"("kind": 1)")
            << PathFileError{.problem = UnknownKind, .element = 1, .text = "1"};
        QTest::newRow("kind as null")
            << HandWrittenWith(R"("kind": "trace")", R"("kind": null)")
            << PathFileError{.problem = WrongType, .element = 1, .key = "kind", .expected = Text};
        QTest::newRow("unknown kind")
            << HandWrittenWith(R"("kind": "via")", R"("kind": "wire")")
            << PathFileError{.problem = UnknownKind, .element = 2, .text = "wire"};
        QTest::newRow("unknown layer")
            << HandWrittenWith(R"("outer")", R"("top")")
            << PathFileError{.problem = UnknownLayer, .element = 1, .text = "top"};
        QTest::newRow("trace without width")
            << HandWrittenWith(R"("width": "100mil", )", "")
            << PathFileError{.problem = Missing, .element = 1, .key = "width"};
        // A name may be left out, but one that is given must be a text.
        QTest::newRow("name as a list")
            << HandWrittenWith(R"("kind": "via", )", R"("kind": "via", "name": ["J1"], )")
            << PathFileError{.problem = WrongType, .element = 2, .key = "name", .expected = Text};
        QTest::newRow("count as a list")
            << HandWrittenWith(R"("count": "4")", R"("count": [4])")
            << PathFileError{.problem = WrongType, .element = 2, .key = "count", .expected = Text};
    }
    void refusesBrokenFile() {
        QFETCH(QByteArray, content);
        QFETCH(PathFileError, expected);
        const QString file = dir_.filePath(QStringLiteral("broken.json"));
        Write(file, content);
        expected.file = file;
        const auto opened = OpenPathFile(file);
        QVERIFY(std::holds_alternative<PathFileError>(opened));
        const auto& error = std::get<PathFileError>(opened);
        QCOMPARE(error, expected);

        // The sentence names the file and what in it is wrong.
        const QString text = PathFileErrorText(error);
        // The sentence shows the path with the platform's separators, which differ from Qt's
        // forward slashes on Windows.
        QVERIFY2(text.contains(QDir::toNativeSeparators(file)), qPrintable(text));
        // Any text contains an empty one, so rows without a key or a text pass this unchanged.
        QVERIFY2(text.contains(error.key) && text.contains(error.text), qPrintable(text));
        // Zero means that the error lies in no particular element.
        if (error.element > 0) {
            QVERIFY2(text.contains(QStringLiteral("第 %1 个元件").arg(error.element)),
                     qPrintable(text));
        }
        if (error.line > 0) {
            QVERIFY2(text.contains(QStringLiteral("第 %1 行").arg(error.line)), qPrintable(text));
        }
    }

    void refusesWhatCannotBeRead_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("missing") << dir_.filePath(QStringLiteral("missing.json"));
        // The folder exists, unlike the file above, but cannot be read as a file.
        QTest::newRow("a folder") << dir_.path();
    }
    void refusesWhatCannotBeRead() {
        QFETCH(QString, file);
        const auto opened = OpenPathFile(file);
        QVERIFY(std::holds_alternative<PathFileError>(opened));
        const auto& error = std::get<PathFileError>(opened);
        // Compared field by field because the reason is worded by the system; it only has to be
        // there and appear in the sentence.
        QCOMPARE(error.problem, PathFileProblem::NotReadable);
        QCOMPARE(error.file, file);
        QVERIFY(!error.reason.isEmpty());
        const QString text = PathFileErrorText(error);
        QVERIFY2(text.contains(QDir::toNativeSeparators(file)) && text.contains(error.reason),
                 qPrintable(text));
    }

    // No folder can be made where a file is.
    void saveBeneathFileFails() {
        const QString blocking = dir_.filePath(QStringLiteral("file.txt"));
        Write(blocking, "kept");
        // Uses file.txt as if it were a folder, so the save has no place to write to.
        const QString file = blocking + QStringLiteral("/path.json");
        const std::optional<PathFileError> error = SavePathFile(kHandWrittenPath, file);
        QVERIFY(error);
        QCOMPARE(error->problem, PathFileProblem::NotWritten);
        QCOMPARE(error->file, file);
        QVERIFY(!error->reason.isEmpty());
        const QString text = PathFileErrorText(*error);
        QVERIFY2(text.contains(QDir::toNativeSeparators(file)) && text.contains(error->reason),
                 qPrintable(text));
        // The save must not have removed or replaced the file that stood in its way.
        QCOMPARE(Content(blocking), QByteArray("kept"));
    }

    // The new content is written in full before it takes the old one's place: when the
    // writing fails, the old file is all there and nothing is left beside it.
    void failedSaveKeepsOldFile() {
#ifdef Q_OS_UNIX
        // A folder of its own, because the check at the end expects path.json to be the only thing
        // in it.
        const QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("path.json"));
        QVERIFY(!SavePathFile(kHandWrittenPath, file));
        const QByteArray old = Content(file);
        PathTexts longer = kHandWrittenPath;
        longer.ambient = "85";
        // The added element makes the new content longer than the old; changing "25" to "85" alone
        // would keep the length and fit within the limit.
        longer.elements.push_back(ViaGroupTexts("0.2mm", "20um", "1.6mm", "8"));
        std::optional<PathFileError> error;
        {
            // The old content would just fit and the longer one cannot. The limit holds for the
            // whole process, so the block ends it right after the save, before anything else needs
            // to write.
            const FileSizeLimit limit(old.size());
            error = SavePathFile(longer, file);
        }
        QVERIFY(error);
        QCOMPARE(error->problem, PathFileProblem::NotWritten);
        // EFBIG is what a write past the limit fails with, so the reason must come from that write
        // and not from a later step such as the clean-up.
        QCOMPARE(error->reason, qt_error_string(EFBIG));
        QCOMPARE(Content(file), old);
        // Hidden entries are listed too, so a temporary file left under a dotted name would be
        // found.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("path.json")});
#else
        QSKIP("needs a limit on file sizes");
#endif
    }

private:
    // Creates its folder when the test object is made and deletes it with all its files at the end
    // of the run.
    QTemporaryDir dir_;
};

// Runs with a QCoreApplication, so these tests need no display. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(PathFileTest)

#include "PathFileTest.moc"
