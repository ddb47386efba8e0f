#include "i2c_meres/ui/supply_field.h"

#include "i2c/export/timing_words.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace i2c::meres {

SupplyField::SupplyField(const QString& stem, QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    label_ = new QLabel(this);
    layout->addWidget(label_);
    box_ = new QDoubleSpinBox(this);
    box_->setObjectName(stem + "vdd");
    box_->setRange(0, 30);
    box_->setDecimals(2);
    box_->setSingleStep(0.1);
    box_->setSuffix(QStringLiteral(" V"));
    layout->addWidget(box_, 1);
    retell();
    connect(box_, &QDoubleSpinBox::editingFinished, this, [this] {
        if (box_->value() != told_) {
            told_ = box_->value();
            emit changed();
        }
    });
}

std::optional<double> SupplyField::vdd() const {
    return box_->value() > 0 ? std::optional<double>(box_->value()) : std::nullopt;
}

void SupplyField::retell() {
    label_->setText(tr("A feszültségek VDD-je:"));
    box_->setSpecialValueText(tr("a felvételből"));
    box_->setLocale(ui::numberLocale());
    box_->setToolTip(tr("A feszültségként rögzített vonalak ennél a tápfeszültségnél olvasódnak "
                        "(VIL = 0,3 VDD, VIH = 0,7 VDD); 0: a felvétel beállt magas szintje"));
}

void SupplyField::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retell();
    }
}

} // namespace i2c::meres
