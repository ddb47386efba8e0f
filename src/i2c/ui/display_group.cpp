#include "i2c/ui/display_group.h"

#include "i2c/colour.h"
#include "i2c/picture/qt_colour.h"
#include "i2c/ui/signal_chart.h"
#include "i2c/ui/spin_field.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace i2c::ui {

namespace {

QLineEdit* makeDisplay(const QString& name, int width, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::ClickFocus);
    field->setFixedWidth(width);
    // The window's own colour, as a label's: nothing to type into.
    QPalette p = field->palette();
    p.setColor(QPalette::Base, toQColor(windowBackground));
    field->setPalette(p);
    return field;
}

// Passing the length converts the whole string, even if it holds a zero byte.
QString qText(const std::string& text) { return QString::fromUtf8(text.data(),
                                                                  static_cast<qsizetype>(text.size())); }

} // namespace

// Columns count from 0 as DEC, HEX, BIN and ASCII, the last falling under default. A 10-bit
// address has more digits, so its BIN column is 90 wide instead of 70.
int DisplayGroup::columnWidth(ValueKind kind, int column) {
    const bool wide = kind == ValueKind::Address10;
    switch (column) {
    case 0:
        return wide ? 60 : 56;
    case 1:
        return wide ? 40 : 34;
    case 2:
        return wide ? 90 : 70;
    default:
        return 30;
    }
}

QWidget* DisplayGroup::makeHeadings(ValueKind kind, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // The spacing and zero margins match the group's own layout; changing them in one place alone
    // would move the heads off their columns.
    layout->setSpacing(4);
    QStringList heads{"DEC", "HEX", "BIN"};
    if (kind == ValueKind::Byte) {
        heads << "ASCII";
    }
    for (int c = 0; c < heads.size(); ++c) {
        auto* label = new QLabel(heads[c], row);
        label->setFixedWidth(columnWidth(kind, c));
        layout->addWidget(label);
    }
    // The stretch takes the spare width, so the fixed columns stay together at the left.
    layout->addStretch(1);
    return row;
}

DisplayGroup::DisplayGroup(const DisplayGroupConfig& config, QWidget* parent)
    : QWidget(parent), kind_(config.kind) {
    setObjectName(config.name + "_group");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    spin_ = new SpinField(config.minimum, config.maximum, config.value, this);
    spin_->setObjectName(config.name);
    spin_->setFixedWidth(columnWidth(kind_, 0));
    spin_->setResultField(config.result);
    hex_ = makeDisplay(config.name + "h", columnWidth(kind_, 1), this);
    bin_ = makeDisplay(config.name + "b", columnWidth(kind_, 2), this);
    layout->addWidget(spin_);
    layout->addWidget(hex_);
    layout->addWidget(bin_);
    if (kind_ == ValueKind::Byte) {
        ascii_ = makeDisplay(config.name + "a", columnWidth(kind_, 3), this);
        layout->addWidget(ascii_);
    }
    layout->addStretch(1);

    result_ = config.result;
    tellHowToChange();

    // The texts stored with the design agree with the designed value.
    const ValueTexts texts = formatValue(kind_, spin_->value());
    hex_->setText(qText(texts.hex));
    bin_->setText(qText(texts.bin));
    if (ascii_ != nullptr) {
        ascii_->setText(qText(asciiText(spin_->value())));
    }
    connect(spin_, &SpinField::changed, this, &DisplayGroup::onSpinChanged);
}

int DisplayGroup::value() const { return spin_->value(); }

void DisplayGroup::setValue(int value) { spin_->setValue(value); }

// This only stores the target; nothing is drawn until the next change or a call to refresh. The
// group does not own the chart, which must stay alive while attached. A null chart turns the
// pattern off again.
void DisplayGroup::attachPattern(SignalChart* chart, const QString& seriesName) {
    patternChart_ = chart;
    patternSeries_ = seriesName;
}

void DisplayGroup::refresh() {
    const int v = spin_->value();
    // An attached chart changes the HEX and BIN texts too, not just the drawing: for a 7-bit
    // address the two formatters differ in their upper limit, so values above 119 are affected.
    const ValueTexts texts =
        patternChart_ != nullptr ? formatPatternValue(kind_, v) : formatValue(kind_, v);
    hex_->setText(qText(texts.hex));
    bin_->setText(qText(texts.bin));
    // The BIN field must be rewritten before this line, or the chart would show the previous
    // value's bits.
    if (patternChart_ != nullptr) {
        // The pattern is read back from the BIN text, as the window shows it.
        patternChart_->setPoints(patternSeries_, patternTrace(bin_->text().toStdString()));
    }
    if (ascii_ != nullptr) {
        ascii_->setText(qText(asciiText(v)));
    }
}

void DisplayGroup::onSpinChanged() {
    refresh();
    emit changed(spin_->value());
}

// The name given here is the one to pass to attachPattern, since the points are set by series
// name.
SignalChart* makePatternChart(const QString& chartName, const QString& seriesName, int cells,
                              QWidget* parent) {
    auto* chart = new SignalChart(ChartModel::Style::MiniPattern, parent);
    chart->setObjectName(chartName);
    chart->addSeries(seriesName, false, patternSeriesColour);
    // Each cell is one unit wide, so 8 cells span 0 to 8, and the levels run from 0 to 1 for a
    // bit.
    chart->setBottomRange(0, cells);
    chart->setLeftRange(0, 1);
    chart->setBackground(0xFFFFFF);
    return chart;
}

void DisplayGroup::tellHowToChange() {
    const QString tip = result_ ? tr("Csak olvasható: az értéket a szimuláció írja.")
                                : tr("Csak olvasható: az érték a DEC mezőben változtatható.");
    for (QLineEdit* field : {hex_, bin_, ascii_}) {
        if (field != nullptr) {
            field->setToolTip(tip);
        }
    }
}

void DisplayGroup::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        tellHowToChange();
    }
}

} // namespace i2c::ui
