#include "i2c_meres/ui/device_panel.h"

#include "i2c/export/device_words.h"
#include "i2c/ui/caption_keeper.h"
#include "i2c/ui/labels.h"

#include <QComboBox>

#include <algorithm>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>

namespace i2c::meres {

namespace {

const QString stem = QStringLiteral("lab_i2c_meres_eszkoz_");

// Two hexadecimal digits, without the "h" where a table's heading says what they are.
QString hex2(int v) { return ui::hexText(v).chopped(1); }

// A byte or register written in the recording stands out.
void markWritten(QTableWidgetItem* item) {
    QFont bold = item->font();
    bold.setBold(true);
    item->setFont(bold);
    item->setBackground(QColor(0xFF, 0xE8, 0x90));
}

QString partLine(const devices::ChosenPart& c) {
    return QStringLiteral("%1 @ %2").arg(QString::fromStdString(c.part.name), ui::hexText(c.address));
}

} // namespace

DevicePanel::DevicePanel(QWidget* tab, devices::PartCatalogue catalogue)
    : QObject(tab), captions_(new ui::CaptionKeeper(tab, staticMetaObject.className())), catalogue_(std::move(catalogue)) {
    ui::makeLabel(*captions_, QT_TR_NOOP("Részegység:"), tab, 8, 9);
    part_ = new QComboBox(tab);
    part_->setObjectName(stem + "nev");
    part_->setGeometry(100, 6, 200, 22);
    // By name, each with its place in the catalogue; the part's own name, never translated.
    std::vector<std::size_t> order(catalogue_.parts.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) { return catalogue_.parts[a].name < catalogue_.parts[b].name; });
    for (const std::size_t i : order) {
        part_->addItem(QString::fromStdString(catalogue_.parts[i].name), static_cast<qulonglong>(i));
    }
    address_ = new QComboBox(tab);
    address_->setObjectName(stem + "cim");
    address_->setGeometry(306, 6, 80, 22);
    const auto button = [&](const char* name, const char* caption, int x, int width) {
        auto* b = new QPushButton(tab);
        b->setObjectName(stem + name);
        captions_->keep(b, "text", caption);
        b->setGeometry(x, 5, width, 24);
        return b;
    };
    add_ = button("hozzaad", QT_TR_NOOP("Hozzáadás"), 392, 120);
    auto_ = button("auto", QT_TR_NOOP("Keresés a címekből"), 518, 160);
    auto_->setEnabled(false);
    remove_ = button("torol", QT_TR_NOOP("Eltávolítás"), 684, 130);
    list_ = new QListWidget(tab);
    list_->setObjectName(stem + "lista");
    list_->setGeometry(8, 36, 806, 76);
    note_ = ui::makeLabel(QString(), tab, 8, 116, ui::LabelStyle::Plain, 806, stem + "megjegyzes");
    note_->setFixedHeight(34);
    note_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QStringList problems;
    for (const devices::DescriptionError& e : catalogue_.errors) {
        problems << ui::descriptionErrorText(e);
    }
    note_->setText(problems.join(QLatin1Char('\n')));
    ui::makeLabel(*captions_, QT_TR_NOOP("Memória és regiszterek a felvétel végén (a felvételben írt bájtok kiemelve):"), tab, 8,
                  156, ui::LabelStyle::Bold);
    shown_ = new QComboBox(tab);
    shown_->setObjectName(stem + "mutatott");
    shown_->setGeometry(8, 178, 200, 22);
    memory_ = new QTableWidget(tab);
    memory_->setObjectName(stem + "memoria");
    memory_->setGeometry(8, 206, 806, 514);
    memory_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    memory_->verticalHeader()->setDefaultSectionSize(18);
    connect(part_, &QComboBox::currentIndexChanged, this, &DevicePanel::fillAddresses);
    connect(add_, &QPushButton::clicked, this, &DevicePanel::add);
    connect(remove_, &QPushButton::clicked, this, &DevicePanel::removeChosen);
    connect(shown_, &QComboBox::currentIndexChanged, this, &DevicePanel::showMemory);
    connect(auto_, &QPushButton::clicked, this, &DevicePanel::autoRequested);
    captions_->onChange([this] {
        fillChosen();
        showMemory();
    });
    fillAddresses();
}

void DevicePanel::fillAddresses() {
    address_->clear();
    if (part_->currentIndex() < 0) {
        return;
    }
    const devices::Part& p = catalogue_.parts[part_->currentData().toULongLong()];
    const std::vector<int> possible = p.anyAddress ? [] {
        std::vector<int> all;
        for (int a = 0x08; a <= 0x77; ++a) {
            all.push_back(a);
        }
        return all;
    }()
                                                   : p.possibleAddresses();
    for (const int a : possible) {
        address_->addItem(ui::hexText(a), a);
    }
}

void DevicePanel::add() {
    if (part_->currentIndex() < 0 || address_->currentIndex() < 0) {
        return;
    }
    chosen_.push_back({catalogue_.parts[part_->currentData().toULongLong()], address_->currentData().toInt()});
    reasons_.clear();
    fillChosen();
    emit partsChanged();
}

void DevicePanel::removeChosen() {
    const int row = list_->currentRow();
    if (row < 0 || static_cast<std::size_t>(row) >= chosen_.size()) {
        return;
    }
    chosen_.erase(chosen_.begin() + row);
    reasons_.clear();
    fillChosen();
    emit partsChanged();
}

void DevicePanel::choose(std::vector<devices::ChosenPart> parts) {
    chosen_ = std::move(parts);
    reasons_.clear();
    fillChosen();
    emit partsChanged();
}

void DevicePanel::chooseFrom(const std::vector<devices::BusTransfer>& sample) {
    const devices::AutoChoice c = devices::chooseParts(sample, catalogue_.parts);
    chosen_ = c.parts;
    reasons_ = c.reasons;
    fillChosen();
    emit partsChanged();
}

void DevicePanel::fillChosen() {
    list_->clear();
    for (const devices::ChosenPart& c : chosen_) {
        list_->addItem(partLine(c));
    }
    QStringList undecided;
    for (const devices::AutoReason& r : reasons_) {
        if (!r.chosen) {
            QStringList names;
            for (const std::string& n : r.fitting.empty() ? r.candidates : r.fitting) {
                names << QString::fromStdString(n);
            }
            undecided << (names.isEmpty() ? tr("%1h: egyik ismert részegységé sem").arg(hex2(r.address))
                                          : tr("%1h: több részegység lehet (%2), válasszon").arg(hex2(r.address), names.join(QStringLiteral(", "))));
        }
    }
    if (!reasons_.empty()) {
        note_->setText(undecided.isEmpty() ? tr("Minden nyugtázott címhez egy részegység illik.") : undecided.join(QStringLiteral("; ")));
    }
    shown_->blockSignals(true);
    const int was = shown_->currentIndex();
    shown_->clear();
    for (const devices::ChosenPart& c : chosen_) {
        shown_->addItem(partLine(c));
    }
    shown_->setCurrentIndex(was >= 0 && was < shown_->count() ? was : 0);
    shown_->blockSignals(false);
    showMemory();
}

void DevicePanel::setSearchable(bool searchable) { auto_->setEnabled(searchable); }

void DevicePanel::showStates(std::vector<devices::PartState> states) {
    states_ = std::move(states);
    showMemory();
}

void DevicePanel::showMemory() {
    const int i = shown_->currentIndex();
    memory_->clear();
    memory_->setRowCount(0);
    memory_->setColumnCount(0);
    if (i < 0 || static_cast<std::size_t>(i) >= states_.size()) {
        return;
    }
    const devices::PartState& s = states_[static_cast<std::size_t>(i)];
    if (s.chosen.part.addressing == devices::Addressing::Word) {
        showEeprom(s);
    } else {
        showRegisters(s);
    }
}

void DevicePanel::showEeprom(const devices::PartState& s) {
    const int rows = (static_cast<int>(s.memory.size()) + 15) / 16;
    memory_->setColumnCount(16);
    memory_->setRowCount(rows);
    QStringList columns;
    for (int c = 0; c < 16; ++c) {
        columns << QString::number(c, 16).toUpper();
        memory_->setColumnWidth(c, 44);
    }
    memory_->setHorizontalHeaderLabels(columns);
    QStringList rowNames;
    for (int r = 0; r < rows; ++r) {
        rowNames << ui::hexText(r * 16, 4);
    }
    memory_->setVerticalHeaderLabels(rowNames);
    for (std::size_t a = 0; a < s.memory.size(); ++a) {
        auto* item = new QTableWidgetItem(s.memory[a] < 0 ? QStringLiteral("··") : hex2(s.memory[a]));
        item->setTextAlignment(Qt::AlignCenter);
        if (s.changed[a]) {
            markWritten(item);
            item->setToolTip(tr("a felvételben írva"));
        } else if (s.memory[a] < 0) {
            item->setForeground(Qt::gray);
        }
        memory_->setItem(static_cast<int>(a / 16), static_cast<int>(a % 16), item);
    }
}

void DevicePanel::showRegisters(const devices::PartState& s) {
    const devices::Part& p = s.chosen.part;
    memory_->setColumnCount(4);
    memory_->setHorizontalHeaderLabels({tr("Cím"), tr("Regiszter"), tr("Érték"), tr("Mezők")});
    memory_->setColumnWidth(0, 60);
    memory_->setColumnWidth(1, 180);
    memory_->setColumnWidth(2, 80);
    memory_->setColumnWidth(3, 460);
    memory_->setRowCount(static_cast<int>(p.registers.size()));
    int row = 0;
    for (const devices::Register& r : p.registers) {
        long long raw = 0;
        bool known = r.bytes > 0;
        bool changed = false;
        QStringList bytes;
        for (int b = 0; b < r.bytes; ++b) {
            const auto cell = static_cast<std::size_t>(p.cellOf(r.address, b));
            const int v = s.memory[cell];
            known = known && v >= 0;
            changed = changed || s.changed[cell];
            bytes << (v < 0 ? QStringLiteral("··") : hex2(v));
            raw |= static_cast<long long>(std::max(v, 0)) << (p.littleEndian ? 8 * b : 8 * (r.bytes - 1 - b));
        }
        QStringList fields;
        if (known) {
            for (const auto& [name, v] : devices::registerFields(r, raw)) {
                QString value;
                if (const auto* n = std::get_if<long long>(&v)) {
                    value = QString::number(*n);
                } else if (const auto* d = std::get_if<double>(&v)) {
                    value = QLocale().toString(*d, 'g', 6);
                } else {
                    value = QString::fromStdString(std::get<std::string>(v));
                }
                fields << QString::fromStdString(name) + QLatin1Char('=') + value;
            }
        }
        const QStringList cells = {ui::hexText(r.address), QString::fromStdString(r.name), bytes.join(QLatin1Char(' ')),
                                   fields.join(QStringLiteral(", "))};
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (changed) {
                markWritten(item);
            }
            memory_->setItem(row, c, item);
        }
        ++row;
    }
}

} // namespace i2c::meres
