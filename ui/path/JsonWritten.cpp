#include "JsonWritten.h"

#include "TypedText.h"

#include <QSet>

#include <vector>

namespace tracecurrent {
namespace {

// An object or a list the scan is in.
struct Container {
    bool object = false;
    bool nameNext = false;    // in an object: the next string is a name, not a value
    qsizetype items = 0;      // in a list: the values so far
    QSet<QString> names = {}; // in an object: the names so far
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Reads a document that is known to be JSON, so that every token is where it should be, and
// keeps a stack of the containers it is in rather than recursing, however deep they nest.
class Scan {
public:
    explicit Scan(QByteArrayView json) : json_(json) {}

    JsonWritten run();

private:
    QString string();
    QByteArrayView token();
    void valueEnds();

    QByteArrayView json_;
    qsizetype at_ = 0;
    std::vector<Container> open_;
    QStringList place_;
    JsonWritten written_;
};

// A string at `at_`, its escapes undone.
QString Scan::string() {
    QString text;
    qsizetype run = ++at_;
    const auto endRun = [&] { text += TypedText(json_.sliced(run, at_ - run)); };
    while (json_[at_] != '"') {
        if (json_[at_] != '\\') {
            ++at_;
            continue;
        }
        endRun();
        const char escaped = json_[at_ + 1];
        at_ += 2;
        switch (escaped) {
        case 'b':
            text += QLatin1Char('\b');
            break;
        case 'f':
            text += QLatin1Char('\f');
            break;
        case 'n':
            text += QLatin1Char('\n');
            break;
        case 'r':
            text += QLatin1Char('\r');
            break;
        case 't':
            text += QLatin1Char('\t');
            break;
        case 'u': // a UTF-16 code unit; a pair of them makes a character beyond the BMP
            text += QChar(json_.sliced(at_, 4).toUShort(nullptr, 16));
            at_ += 4;
            break;
        default: // '"', '\\' or '/'
            text += QLatin1Char(escaped);
            break;
        }
        run = at_;
    }
    endRun();
    ++at_;
    return text;
}

// A number, true, false or null at `at_`.
QByteArrayView Scan::token() {
    const qsizetype start = at_;
    while (at_ < json_.size() && !IsBlank(json_[at_]) && json_[at_] != ',' && json_[at_] != '}' &&
           json_[at_] != ']') {
        ++at_;
    }
    return json_.sliced(start, at_ - start);
}

// A value is over: the scan is back in its container, before the next name or value.
void Scan::valueEnds() {
    if (open_.empty()) {
        return;
    }
    place_.removeLast();
    open_.back().nameNext = open_.back().object;
}

JsonWritten Scan::run() {
    while (at_ < json_.size()) {
        const char c = json_[at_];
        if (IsBlank(c) || c == ',' || c == ':') {
            ++at_;
            continue;
        }
        if (c == '}' || c == ']') {
            ++at_;
            open_.pop_back();
            valueEnds();
            continue;
        }
        if (!open_.empty() && open_.back().nameNext) {
            const QString name = string();
            Container& object = open_.back();
            if (written_.repeated.isEmpty() && object.names.contains(name)) {
                written_.repeated = place_ + QStringList{name};
            }
            object.names.insert(name);
            object.nameNext = false;
            place_.append(name);
            continue;
        }
        if (!open_.empty() && !open_.back().object) {
            place_.append(QString::number(open_.back().items++));
        }
        if (c == '{' || c == '[') {
            ++at_;
            open_.push_back({.object = c == '{', .nameNext = c == '{'});
            continue;
        }
        if (c == '"') {
            string();
        } else if (const QByteArrayView written = token();
                   written.front() != 't' && written.front() != 'f' && written.front() != 'n') {
            written_.numbers.insert(JsonPlace(place_), written.toByteArray());
        }
        valueEnds();
    }
    return written_;
}

} // namespace

JsonWritten ScanJson(QByteArrayView json) {
    return Scan(json).run();
}

QString JsonPlace(const QStringList& steps) {
    QString place;
    for (QString step : steps) {
        place += QLatin1Char('/') + step.replace(QLatin1Char('~'), QStringLiteral("~0"))
                                        .replace(QLatin1Char('/'), QStringLiteral("~1"));
    }
    return place;
}

} // namespace tracecurrent
