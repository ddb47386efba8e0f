/*
 * Keeps an integer as the text of a spin box's line edit: the text holds the value, and value()
 * parses it afresh on each call. Typing may leave the range, while setValue, stepping and loss of
 * focus bring the number back into it. A changed text reaches onTextEdited through the line edit's
 * textChanged, which either announces the value or first puts the minimum back. Typed keys are
 * sifted by refusesKey, and whole texts by validate.
 */
#include "i2c/ui/spin_field.h"

#include "i2c/picture/qt_colour.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <optional>

namespace i2c::ui {

namespace {

std::optional<int> integerIn(const QString& text) {
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    return ok ? std::optional<int>(v) : std::nullopt;
}

} // namespace

// A maximum below the minimum is raised to it, because std::clamp needs ordered bounds. The first
// text is set before textChanged is connected, so construction announces nothing.
SpinField::SpinField(int minimum, int maximum, int value, QWidget* parent)
    : QAbstractSpinBox(parent), minimum_(minimum), maximum_(std::max(minimum, maximum)) {
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
    lineEdit()->setText(QString::number(std::clamp(value, minimum_, maximum_)));
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinField::onTextEdited);
    lineEdit()->installEventFilter(this);
}

int SpinField::value() const { return integerIn(text()).value_or(minimum_); }

void SpinField::setValue(int value) {
    lineEdit()->setText(QString::number(std::clamp(value, minimum_, maximum_)));
}

// The text is left alone: a number outside the new range stays until focus leaves, a step is made
// or setValue is called.
void SpinField::setRange(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
}

void SpinField::setResultField(bool result) {
    setReadOnly(result);
    setButtonSymbols(result ? QAbstractSpinBox::NoButtons : QAbstractSpinBox::UpDownArrows);
    // Click focus keeps a result out of the Tab order, yet lets its text be selected.
    setFocusPolicy(result ? Qt::ClickFocus : Qt::WheelFocus);
    setFieldBackground(result ? toQColor(readOnlyFieldBackground) : QColor(Qt::white));
}

void SpinField::setFieldBackground(const QColor& colour) {
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(lineEdit())}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Base, colour);
        w->setPalette(p);
    }
}

void SpinField::stepBy(int steps) {
    // Added as long long, so that a number typed near the int limits cannot overflow. In a range
    // of 0 to 100, a typed 500 stepped down gives 499, which is clamped to 100.
    const long long stepped = static_cast<long long>(value()) + steps;
    setValue(static_cast<int>(std::clamp<long long>(stepped, minimum_, maximum_)));
}

QValidator::State SpinField::validate(QString& input, int& pos) const {
    // A pasted text keeps its digits ("400 000" → "400000") and a minus sign in front; what
    // remains may lie outside the range while typing.
    QString digits;
    int cursor = pos;
    for (int i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        const bool keep = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                          (c == QLatin1Char('-') && digits.isEmpty());
        if (keep) {
            digits += c;
        } else if (i < pos) {
            // Each character dropped before the cursor pulls it one place left: "400 000" with the
            // cursor at 7 becomes "400000" with it at 6.
            --cursor;
        }
    }
    input = digits;
    pos = cursor;
    return QValidator::Acceptable;
}

QSize SpinField::sizeHint() const {
    const QSize hint = QAbstractSpinBox::sizeHint();
    const int digits = static_cast<int>(
        std::max(QString::number(minimum_).size(), QString::number(maximum_).size()));
    // One digit more than the longer bound needs: a range of 0 to 100 is measured as four zeros.
    const int textWidth = fontMetrics().horizontalAdvance(QString(digits + 1, QLatin1Char('0')));
    return {std::max(textWidth + 28, 48), hint.height()};
}

QAbstractSpinBox::StepEnabled SpinField::stepEnabled() const {
    if (isReadOnly()) {
        return StepNone;
    }
    StepEnabled enabled = StepNone;
    if (value() < maximum_) {
        enabled |= StepUpEnabled;
    }
    if (value() > minimum_) {
        enabled |= StepDownEnabled;
    }
    return enabled;
}

bool SpinField::refusesKey(const QKeyEvent& event) const {
    // A key that cannot make an integer is refused, as a numeric field refuses it: the text and
    // its selection stay as they were.
    const QString typed = event.text();
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint();
    const bool shortcut = (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
    if (!printable || shortcut) {
        return false;
    }
    // The typed text is tested alone, so a minus passes here wherever the cursor stands.
    QString kept = typed;
    int pos = 0;
    validate(kept, pos);
    return kept.isEmpty();
}

void SpinField::keyPressEvent(QKeyEvent* event) {
    if (refusesKey(*event)) {
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

bool SpinField::eventFilter(QObject* watched, QEvent* event) {
    // Keys can reach the line edit directly (it holds the focus); they are refused there too.
    if (watched == lineEdit() && event->type() == QEvent::KeyPress && refusesKey(static_cast<QKeyEvent&>(*event))) {
        return true;
    }
    return QAbstractSpinBox::eventFilter(watched, event);
}

void SpinField::focusOutEvent(QFocusEvent* event) {
    // Done before the base class emits editingFinished, so that its receivers read a value within
    // the range.
    clampToRange();
    QAbstractSpinBox::focusOutEvent(event);
}

void SpinField::onTextEdited(const QString& text) {
    if (!integerIn(text)) {
        // Putting the minimum back changes the text again, and that change is announced.
        // It is left selected, so that the next key typed replaces it.
        lineEdit()->setText(QString::number(minimum_));
        if (hasFocus()) {
            lineEdit()->selectAll();
        }
        // The nested textChanged has already announced the minimum; going on would announce it
        // twice.
        return;
    }
    emit changed(value());
}

void SpinField::clampToRange() {
    const int v = value();
    // Text within the range is not rewritten, so "007" stays as typed.
    if (v < minimum_ || v > maximum_) {
        setValue(v);
    }
}

} // namespace i2c::ui
