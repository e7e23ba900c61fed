/*
 * Keeps a window's input fields in one list keyed by an int id, with the enabled state of each
 * line edit deciding whether it is an input or the quantity being solved for. The edit handler,
 * text(), setText() and rememberedFields() all test that state. setSolved() flips it and moves the
 * typed text between the line edit and `held`, so callers read the same text either way.
 */
#include "fields/InputFields.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QSettings>

#include <algorithm>

namespace tracecurrent {

InputFieldSet::InputFieldSet(QObject& window, std::function<void()> edited,
                             std::function<void()> entered)
    : window_(window), edited_(std::move(edited)), entered_(std::move(entered)) {}

QLineEdit* InputFieldSet::add(int id, QGridLayout& grid, int row, int column,
                              const InputField& input) {
    QString note;
    QLineEdit* field = AddInputField(grid, row, column, input, note);
    if (!note.isEmpty()) {
        notes_ << note;
    }
    // Connected after AddInputField has restored the remembered text, so that restoring does not
    // report an edit. The enabled check silences the clearing and refilling done by setSolved().
    QObject::connect(field, &QLineEdit::textChanged, &window_, [this, field] {
        if (field->isEnabled()) {
            edited_();
        }
    });
    QObject::connect(field, &QLineEdit::returnPressed, &window_, [this] { entered_(); });
    entries_.push_back({id, field, input, {}});
    return field;
}

QGroupBox* InputFieldSet::addFrame(QWidget& window, std::span<const int> ids,
                                   const std::function<InputField(int)>& inputOf) {
    auto* frame = new QGroupBox(QStringLiteral("已知条件"), &window);
    frame->setObjectName(QStringLiteral("inputs"));
    auto* grid = new QGridLayout(frame);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // A field takes three columns, so the fourth id (i = 3) lands in row 1 from column 3.
        add(ids[i], *grid, int(i) / 2, 3 * (int(i) % 2), inputOf(ids[i]));
    }
    return frame;
}

InputFieldSet::Entry& InputFieldSet::entry(int id) {
    // The id must have been added before; the result is dereferenced without comparing it with
    // end().
    return *std::find_if(entries_.begin(), entries_.end(),
                         [id](const Entry& entry) { return entry.id == id; });
}

const InputFieldSet::Entry& InputFieldSet::entry(int id) const {
    return *std::find_if(entries_.begin(), entries_.end(),
                         [id](const Entry& entry) { return entry.id == id; });
}

QLineEdit* InputFieldSet::field(int id) const {
    return entry(id).field;
}

QString InputFieldSet::text(int id) const {
    const Entry& found = entry(id);
    // A field being solved for is blank on screen, so its text comes from `held`.
    return found.field->isEnabled() ? found.field->text() : found.held;
}

void InputFieldSet::setText(int id, const QString& text) {
    Entry& found = entry(id);
    if (found.field->isEnabled()) {
        found.field->setText(text);
    } else {
        found.held = text;
        // The line edit does not change here, so no textChanged handler stores the text; it is
        // written to the settings directly.
        QSettings().setValue(found.input.key, text);
    }
}

// The field is disabled before it is cleared and filled again before it is enabled, so that
// neither is stored nor marks anything stale.
void InputFieldSet::setSolved(int id, bool solved) {
    Entry& found = entry(id);
    QLineEdit* field = found.field;
    // Enabled and not solved, or disabled and solved, is already the wanted state. Going on with a
    // second setSolved(id, true) would overwrite `held` with the blank text of the cleared field.
    if (field->isEnabled() != solved) {
        return;
    }
    if (solved) {
        field->setEnabled(false);
        found.held = field->text();
        field->clear();
        field->setPlaceholderText(SolvedFieldPlaceholder());
    } else {
        field->setPlaceholderText(QString());
        field->setText(found.held);
        field->setEnabled(true);
    }
}

QString InputFieldSet::nameOf(const QLineEdit* field) const {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [field](const Entry& entry) { return entry.field == field; });
    return found == entries_.end() ? QString() : found->input.name;
}

QList<RememberedField> InputFieldSet::rememberedFields() const {
    QList<RememberedField> fields;
    for (const Entry& entry : entries_) {
        // The field solved for is left out: its blank text differs from its default, so
        // ComputeRememberedInputs could otherwise fill the default into it.
        if (entry.field->isEnabled()) {
            fields.append({entry.field, entry.input.name, entry.input.text});
        }
    }
    return fields;
}

} // namespace tracecurrent
