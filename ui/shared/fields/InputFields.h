#pragma once

#include "InputProblem.h"
#include "fields/InputField.h"
#include "fields/RememberedInputs.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class QGridLayout;
class QGroupBox;
class QLineEdit;
class QObject;
class QWidget;

namespace tracecurrent {

// The input fields of a window, each found by its window's own field enum (as an int here;
// see InputFields below), with what was typed in the field being solved for kept in one
// place while the field shows where its answer is.
class InputFieldSet {
public:
    // An edit of any input marks the results stale; Enter in one computes.
    InputFieldSet(QObject& window, std::function<void()> edited, std::function<void()> entered);

    QLineEdit* add(int id, QGridLayout& grid, int row, int column, const InputField& input);
    QLineEdit* field(int id) const;
    // What is typed, also in a field being solved for.
    QString text(int id) const;
    // A field being solved for keeps the text for when it is an input again.
    void setText(int id, const QString& text);
    // The field of the quantity solved for is no input and shows no value that could be taken
    // for the answer; what was typed in it comes back when it is an input again. Neither
    // counts as an edit.
    void setSolved(int id, bool solved);

    QString nameOf(const QLineEdit* field) const;
    // A frame "已知条件" on `window` with the fields of `ids`, two to a row.
    QGroupBox* addFrame(QWidget& window, std::span<const int> ids,
                        const std::function<InputField(int)>& inputOf);
    // The inputs as the window opens, for ComputeRememberedInputs, and what was dropped of
    // the remembered texts.
    QList<RememberedField> rememberedFields() const;
    QStringList notes() const { return notes_; }

private:
    struct Entry {
        int id;
        QLineEdit* field;
        InputField input;
        QString held; // what was typed while the field is solved for
    };
    Entry& entry(int id);
    const Entry& entry(int id) const;

    QObject& window_;
    std::function<void()> edited_;
    std::function<void()> entered_;
    std::vector<Entry> entries_; // in the order added
    QStringList notes_;
};

// The same, found by the window's field enum.
template <typename Field> class InputFields : public InputFieldSet {
public:
    using InputFieldSet::InputFieldSet;
    QLineEdit* add(Field id, QGridLayout& grid, int row, int column, const InputField& input) {
        return InputFieldSet::add(int(id), grid, row, column, input);
    }
    QLineEdit* operator[](Field id) const { return field(int(id)); }
    QString text(Field id) const { return InputFieldSet::text(int(id)); }
    std::string typed(Field id) const { return text(id).toStdString(); }
    void setText(Field id, const QString& text) { InputFieldSet::setText(int(id), text); }
    void setSolved(Field id, bool solved) { InputFieldSet::setSolved(int(id), solved); }

    template <std::size_t N>
    QGroupBox* addFrame(QWidget& window, const std::array<Field, N>& fields,
                        InputField (*inputOf)(Field)) {
        std::array<int, N> ids{};
        std::transform(fields.begin(), fields.end(), ids.begin(),
                       [](Field field) { return int(field); });
        return InputFieldSet::addFrame(window, ids,
                                       [inputOf](int id) { return inputOf(Field(id)); });
    }

    // The remembered inputs computed as the window opens, by `solve`, which tells its failure
    // (with the field it lies in) or nothing: returns the notes of ComputeRememberedInputs.
    // A failing field gives way to its default, but an answer out of reach is no field's
    // fault.
    template <typename Solve> QStringList computeRemembered(const Solve& solve) const {
        return ComputeRememberedInputs(
            [this, &solve]() -> std::optional<QLineEdit*> {
                const auto failure = solve();
                if (!failure) {
                    return std::nullopt;
                }
                if (failure->problem == InputProblem::OutOfReach) {
                    return nullptr;
                }
                return (*this)[failure->field];
            },
            rememberedFields(), notes());
    }
};

} // namespace tracecurrent
