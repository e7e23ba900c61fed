#include "PathFileError.h"

#include <QDir>

namespace tracecurrent {
namespace {

// The system's words as the end of a sentence: Windows ends its own with a full stop.
QString AsSentenceEnd(QString reason) {
    reason = reason.trimmed();
    while (reason.endsWith(QLatin1Char('.')) || reason.endsWith(QStringLiteral("。"))) {
        reason.chop(1);
    }
    return reason + QStringLiteral("。");
}

QString TypeName(PathFileValueType type) {
    switch (type) {
    case PathFileValueType::WholeNumber:
        return QStringLiteral("正整数");
    case PathFileValueType::List:
        return QStringLiteral("方括号括起的列表");
    case PathFileValueType::Object:
        return QStringLiteral("花括号括起的一组值");
    case PathFileValueType::Text:
        break;
    }
    return QStringLiteral("带引号的文字");
}

QString ElementName(int element) {
    return QStringLiteral("第 %1 个元件").arg(element);
}

// Where the value is: "“current”", "第 2 个元件的“width”", "第 2 个元件".
QString PlaceOf(const PathFileError& error) {
    QString key = QStringLiteral("“%1”").arg(error.key);
    if (error.element == 0) {
        return key;
    }
    return error.key.isEmpty() ? ElementName(error.element)
                               : ElementName(error.element) + QStringLiteral("的") + key;
}

// What is wrong with the file's content, after the file is named.
QString ContentProblem(const PathFileError& error) {
    switch (error.problem) {
    case PathFileProblem::Empty:
        return QStringLiteral("文件是空的。");
    case PathFileProblem::NotUtf8:
        return QStringLiteral("文件不是 UTF-8 编码，从第 %1 行起无法读取：请在编辑器中把它另存为 "
                              "UTF-8 后再打开。")
            .arg(error.line);
    case PathFileProblem::NotJson:
        return QStringLiteral("文件不完整或已损坏，从第 %1 行起无法读取。").arg(error.line);
    case PathFileProblem::NewerVersion:
        return QStringLiteral("文件由新版程序保存（格式版本 %1），请用新版程序打开。")
            .arg(error.text);
    case PathFileProblem::Missing:
        return error.element == 0
                   ? QStringLiteral("文件缺少“%1”。").arg(error.key)
                   : QStringLiteral("%1缺少“%2”。").arg(ElementName(error.element), error.key);
    case PathFileProblem::WrongType:
        return QStringLiteral("%1应为%2。").arg(PlaceOf(error), TypeName(error.expected));
    case PathFileProblem::RepeatedKey:
        return (error.element == 0 ? QStringLiteral("文件中") : QString()) + PlaceOf(error) +
               QStringLiteral("出现了两次，无法确定用哪一个。");
    case PathFileProblem::UnknownKind:
        return QStringLiteral("%1的类型“%2”无法识别。").arg(ElementName(error.element), error.text);
    case PathFileProblem::UnknownLayer:
        return QStringLiteral("%1的层“%2”无法识别。").arg(ElementName(error.element), error.text);
    case PathFileProblem::NotReadable:
        return AsSentenceEnd(error.reason);
    case PathFileProblem::OtherFormat:
    case PathFileProblem::NotWritten:
        break;
    }
    return QStringLiteral("不是电流路径文件。");
}

} // namespace

QString PathFileErrorText(const PathFileError& error) {
    const QString file = QDir::toNativeSeparators(error.file);
    if (error.problem == PathFileProblem::NotWritten) {
        return QStringLiteral("无法把电流路径保存到“%1”：%2")
            .arg(file, AsSentenceEnd(error.reason));
    }
    return QStringLiteral("无法打开“%1”：%2").arg(file, ContentProblem(error));
}

} // namespace tracecurrent
