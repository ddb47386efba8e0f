#include "i2c/ui/timing_verdict_view.h"
#include "i2c/picture/interface_font.h"

#include "i2c/bus/timing_texts.h"
#include "i2c/export/timing_words.h"
#include "i2c/colour.h"
#include "i2c/ui/bit_table.h"
#include "i2c/picture/qt_colour.h"

#include <QEvent>

#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <set>

namespace i2c::ui {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The heading and the parameters a mode judges: High-speed mode's per-edge ones in place of
// tr and tf make the most.
constexpr int tableRows = static_cast<int>(bus::parameterCount) - 2 + 1;
// In view: every row of a mode that judges all edges by tr and tf; High-speed mode's three
// more scroll, so that the list of violations below keeps its room.
constexpr int rowsInView = tableRows - 3;
// Paraméter, Jelentése, Legrosszabb, Határérték, Ért.: the meaning takes what the others leave.
const std::vector<int> columnWidths = {62, 190, 84, 104, 74};
// The columns that keep their width; the meaning column takes what is left.
constexpr int fittedColumns[] = {0, 2, 3, 4};
const QColor brokenColour(0xC0, 0x00, 0x00);
const QColor metColour(0x00, 0x70, 0x00);

// The limit a row's worst value was judged by, with its part's mode where that is not the
// report's (a check made in parts).
QString limitCell(const bus::TimingReport& report, const bus::JudgedWorst& judged, bus::Parameter p) {
    const QString limit = limitText(p, (*judged.limits)[p]);
    return judged.judgedAs == report.mode ? limit
                                          : limit + QStringLiteral(" (") + modeAbbreviation(judged.judgedAs) + QLatin1Char(')');
}

} // namespace

TimingVerdictView::TimingVerdictView(const QString& stem, bool withViolationList, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    verdict_ = new QLabel(this);
    verdict_->setObjectName(stem + "itelet");
    verdict_->setWordWrap(true);
    verdict_->setFont(boldOf(verdict_->font()));
    layout->addWidget(verdict_);

    table_ = new BitTable(columnWidths, this);
    table_->setObjectName(stem + "tabla");
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table_->setHeadings([] {
        return QStringList{tr("Paraméter"), tr("Jelentése"), tr("Legrosszabb"), tr("Határérték"), tr("Ért.")};
    });
    table_->setRowCount(tableRows);
    table_->keepRowsInView(rowsInView);
    layout->addWidget(table_);

    if (withViolationList) {
        violations_ = new QListWidget(this);
        violations_->setObjectName(stem + "hibak");
        violations_->setWordWrap(true);
        // Two lines at least: the table above keeps every parameter's row in view.
        violations_->setMinimumHeight(2 * BitTable::rowHeight + 8);
        QPalette p = violations_->palette();
        p.setColor(QPalette::Base, toQColor(readOnlyFieldBackground));
        violations_->setPalette(p);
        layout->addWidget(violations_, 1);
        connect(violations_, &QListWidget::currentRowChanged, this, [this](int row) {
            if (row >= faultRows_) {
                emit violationChosen(row - faultRows_);
            }
        });
    } else {
        layout->addStretch(1);
    }
    clear();
}

void TimingVerdictView::clear() {
    shown_.reset();
    verdict_->setText(QString());
    // Row 0 is the heading and keeps its texts.
    for (int r = 1; r < tableRows; ++r) {
        for (int c = 0; c < 5; ++c) {
            table_->setCellText(r, c, QString());
        }
    }
    if (violations_ != nullptr) {
        violations_->clear();
    }
}

void TimingVerdictView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitColumns();
    }
    if (event->type() == QEvent::LanguageChange && shown_) {
        const auto shown = std::move(*shown_);
        showReport(shown.first, shown.second);
    }
}

void TimingVerdictView::showReport(const bus::TimingReport& report, const Extras& extras) {
    clear();
    shown_.emplace(report, extras);
    const QStringList& lineFaults = extras.lineFaults;
    const QString verdict = extras.verdict.isEmpty() ? ui::verdictText(report) : extras.verdict;
    verdict_->setText(extras.note.isEmpty() ? verdict : verdict + QLatin1Char('\n') + extras.note);
    QPalette p = verdict_->palette();
    p.setColor(QPalette::WindowText, report.clean() && lineFaults.empty() ? metColour : brokenColour);
    verdict_->setPalette(p);

    std::set<bus::Parameter> broken;
    for (const bus::Violation& v : report.violations) {
        broken.insert(v.measurement.parameter);
    }
    const bus::ModeLimits& limits = report.limits;
    int row = 1;
    for (bus::Parameter parameter : bus::allParameters) {
        if (!bus::judgedIn(parameter, limits)) {
            continue;
        }
        const bus::JudgedWorst judged = bus::judgedWorst(report, parameter);
        const auto& worst = judged.worst;
        const bool isBroken = broken.count(parameter) > 0;
        table_->setCellText(row, 0, q(std::string(bus::parameterName(parameter))));
        QString meaning = parameterMeaning(parameter);
        if (parameter == bus::Parameter::FScl && extras.setRate) {
            meaning = tr("%1 (beállítva: %2)").arg(meaning, frequencyText(*extras.setRate));
        }
        table_->setCellText(row, 1, meaning);
        table_->setCellText(row, 2, worst ? ui::measurementText(*worst) : QStringLiteral("—"));
        table_->setCellText(row, 3, limitCell(report, judged, parameter));
        table_->setCellText(row, 4, bus::unmeasurable(report, parameter)          ? tr("nem mérhető")
                                    : !worst                                       ? tr("nem mért")
                                    : isBroken                                     ? tr("HIBA")
                                    : bus::withinOneSample(report, parameter) ? tr("±1 minta")
                                                                                   : tr("ok"));
        for (int c = 0; c < 5; ++c) {
            if (QTableWidgetItem* item = table_->item(row - 1, c)) {
                item->setForeground(isBroken ? brokenColour : QColor(Qt::black));
            }
        }
        ++row;
    }
    table_->setRowCount(row);
    fitColumns();
    if (violations_ != nullptr) {
        faultRows_ = static_cast<int>(lineFaults.size());
        for (const QString& fault : lineFaults) {
            auto* item = new QListWidgetItem(fault, violations_);
            item->setForeground(brokenColour);
        }
        for (const bus::Violation& v : report.violations) {
            auto* item = new QListWidgetItem(violationText(v), violations_);
            item->setForeground(brokenColour);
        }
        if (report.clean() && lineFaults.empty()) {
            new QListWidgetItem(tr("Nincs időzítési hiba."), violations_);
        }
        if (report.violationCount > report.violations.size()) {
            const auto more = static_cast<long long>(report.violationCount - report.violations.size());
            new QListWidgetItem(groupedCount(tr("… és további %n hely.", nullptr, pluralCount(more)), more), violations_);
        }
    }
}

void TimingVerdictView::fitColumns() {
    const QFontMetrics metrics(table_->font());
    // A cell's text is drawn inside the focus frame's margin on either side and the grid line.
    const int padding = 2 * (table_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table_) + 1) + 2;
    for (const int c : fittedColumns) {
        int width = columnWidths[static_cast<std::size_t>(c)];
        for (int r = 0; r < table_->rowCount(); ++r) {
            width = std::max(width, metrics.horizontalAdvance(table_->cellText(r, c)) + padding);
        }
        table_->setColumnWidth(c, width);
    }
    int fixed = table_->verticalScrollBar()->sizeHint().width() + 4;
    for (const int c : fittedColumns) {
        fixed += table_->columnWidth(c);
    }
    table_->setColumnWidth(1, std::max(80, table_->width() - fixed));
}

void TimingVerdictView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitColumns();
}

} // namespace i2c::ui
