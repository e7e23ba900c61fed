/*
 * Keeps a window's result fields and their accompanying labels in one shared state, fresh or
 * stale, held in a single flag. Fields and labels are registered once and then given their
 * contents. markStale() greys them together, and the first show() after it makes them fresh again.
 * Both changes go through paintAll(), which repaints the fields, then the labels, then tells the
 * followers.
 */
#include "results/ResultFigures.h"

#include "results/ResultField.h"
#include "window/WrappedText.h"

#include <QLabel>
#include <QLineEdit>

namespace tracecurrent {

QLineEdit* ResultFigures::add(QWidget* parent, const QString& name, const QString& widest) {
    auto* field = new QLineEdit(parent);
    // The frame and the text margins on either side, as QLineEdit's own size hint counts them.
    constexpr int kFrameAndMargins = 16;
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(widest) + kFrameAndMargins);
    field->setObjectName(name);
    field->setAccessibleName(name);
    field->setReadOnly(true);
    shown_.insert(field, {});
    return field;
}

void ResultFigures::show(QLineEdit* field, const QString& text, const QString& hint,
                         bool outOfRange) {
    // The flag must fall before paintAll(), which reads it. Other fields are then drawn fresh
    // while still holding their old text, so a computation has to show every figure, not just
    // some.
    if (stale_) {
        stale_ = false;
        paintAll();
    }
    field->setText(outOfRange ? text + QStringLiteral(" *") : text);
    // A figure wider than its field shows its leading digits, not its last ones.
    field->setCursorPosition(0);
    // Kept so that a later change of state can rebuild the field's colours and tooltip without the
    // caller.
    shown_[field] = {hint, outOfRange};
    paint(field);
}

void ResultFigures::markStale() {
    // Further edits while already stale neither repaint anything nor call the followers again.
    if (stale_) {
        return;
    }
    stale_ = true;
    paintAll();
}

void ResultFigures::paintAll() {
    for (auto it = shown_.begin(); it != shown_.end(); ++it) {
        paint(it.key());
    }
    for (QLabel* label : texts_) {
        paint(label);
    }
    tellFollowers();
}

void ResultFigures::addText(QLabel* label, const QString& name) {
    label->setObjectName(name);
    label->setAccessibleName(name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    texts_.push_back(label);
}

// Leaves the flag alone: a text set while the figures are stale stays grey until the next show()
// repaints it.
void ResultFigures::showText(QLabel* label, const QString& text) {
    SetWrappedText(*label, text);
    paint(label);
}

// The follower is not called here; it first hears at the next change of state.
void ResultFigures::followStale(std::function<void(const QString& staleNotice)> follower) {
    followers_.push_back(std::move(follower));
}

void ResultFigures::tellFollowers() const {
    const QString notice = stale_ ? StaleHint(computeButton_) : QString();
    for (const auto& follower : followers_) {
        follower(notice);
    }
}

QString ResultFigures::copyOf(const QString& table) const {
    if (!stale_) {
        return table;
    }
    return QStringLiteral("注意：输入已更改，以下结果是按更改前的输入算出的，尚未重新%1。\n")
               .arg(computeButton_) +
           table;
}

void ResultFigures::paint(QLabel* label) const {
    // A default palette sets no colour of its own, so a fresh label drops the grey it was given
    // earlier.
    QPalette palette;
    if (stale_) {
        palette.setColor(QPalette::WindowText,
                         palette.color(QPalette::Disabled, QPalette::WindowText));
    }
    label->setPalette(palette);
    const QString notice = stale_ ? StaleHint(computeButton_) : QString();
    label->setToolTip(notice);
    label->setAccessibleDescription(stale_ ? notice + QLatin1Char('\n') + label->text()
                                           : label->text());
}

void ResultFigures::paint(QLineEdit* field) {
    // The lookup would insert a missing field, but both callers pass one already in the hash, so
    // the iterator in paintAll() stays valid.
    const Shown& shown = shown_[field];
    PaintResult(*field, {.outOfRange = shown.outOfRange, .stale = stale_});
    SetResultHint(*field, shown.hint, stale_, computeButton_);
}

} // namespace tracecurrent
