// Integer field with up/down buttons whose typed text may leave the range until the field
// is left or stepped; keys that cannot make an integer are refused, a pasted text keeps its
// digits, and every change of its text is announced once.
#pragma once

#include <QAbstractSpinBox>

namespace i2c::ui {

class SpinField : public QAbstractSpinBox {
    Q_OBJECT

public:
    SpinField(int minimum, int maximum, int value, QWidget* parent = nullptr);

    // The integer in the text as typed, also outside the range; the minimum while the
    // text holds no integer that fits an int.
    int value() const;
    // Limited to the range; announces a change when the text changes.
    void setValue(int value);

    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    void setRange(int minimum, int maximum);

    // A read-only result field: no buttons, no typing, the result-field background.
    void setResultField(bool result);
    // The background of the field's text area.
    void setFieldBackground(const QColor& colour);

    // The editor inside, as typing and pasting reach it.
    using QAbstractSpinBox::lineEdit;

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    QSize sizeHint() const override;

signals:
    void changed(int value);

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void onTextEdited(const QString& text);
    void clampToRange();
    bool refusesKey(const QKeyEvent& event) const;

    int minimum_;
    int maximum_;
};

} // namespace i2c::ui
