#include "document/FieldUndo.h"

#include <QLineEdit>
#include <QPointer>
#include <QUndoCommand>
#include <QUndoStack>

#include <utility>

namespace tracecurrent {
namespace {

// The id under which QUndoStack offers a step to the one before it to merge with.
constexpr int kFieldEditId = 1;

class FieldEdit : public QUndoCommand {
public:
    // `typed` when the user has typed it already, rather than the step to set it.
    FieldEdit(QLineEdit& field, QString before, QString after, bool startsStretch, bool typed)
        : field_(&field), before_(std::move(before)), after_(std::move(after)),
          startsStretch_(startsStretch), typed_(typed) {
        setText(QStringLiteral("编辑%1").arg(field.accessibleName()));
    }

    int id() const override { return kFieldEditId; }

    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const FieldEdit*>(other);
        if (next->field_ != field_ || next->startsStretch_) {
            return false;
        }
        after_ = next->after_;
        setObsolete(after_ == before_);
        return true;
    }

    void redo() override {
        if (!std::exchange(typed_, false)) {
            set(after_);
        }
    }
    void undo() override { set(before_); }

private:
    void set(const QString& text) {
        if (field_) {
            field_->setText(text);
        }
    }

    QPointer<QLineEdit> field_;
    QString before_;
    QString after_;
    bool startsStretch_;
    bool typed_;
};

// Knows what the field showed before the edit it is told of: a field tells of an edit
// (textEdited) before its text changes (textChanged).
class FieldEditRecorder : public QObject {
public:
    FieldEditRecorder(QLineEdit& field, QUndoStack& steps) : QObject(&field), shown_(field.text()) {
        connect(&field, &QLineEdit::textEdited, this, [this, &field, &steps](const QString& text) {
            steps.push(
                new FieldEdit(field, shown_, text, std::exchange(stretchEnded_, false), true));
        });
        connect(&field, &QLineEdit::textChanged, this,
                [this](const QString& text) { shown_ = text; });
        connect(&field, &QLineEdit::editingFinished, this, [this] { stretchEnded_ = true; });
    }

private:
    QString shown_;
    bool stretchEnded_ = true;
};

} // namespace

void RecordFieldEdits(QLineEdit& field, QUndoStack& steps) {
    new FieldEditRecorder(field, steps);
}

QUndoCommand* SetFieldText(QLineEdit& field, const QString& text) {
    return new FieldEdit(field, field.text(), text, true, false);
}

} // namespace tracecurrent
