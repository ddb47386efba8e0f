#include "i2c/ui/lab_check_view.h"

#include "i2c/ui/caption_keeper.h"
#include "i2c/ui/file_dialogs.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>

namespace i2c::ui {

QColor rowColour(unsigned rgb) {
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

LabCheckView::LabCheckView(const QString& name, QWidget* parent, Qt::Orientation orientation)
    : QWidget(parent), captions_(new CaptionKeeper(this, staticMetaObject.className())) {
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    title_ = new QLabel(this);
    title_->setObjectName(name + "cim");
    title_->setWordWrap(true);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    layout->addWidget(title_);
    auto* parts = new QBoxLayout(orientation == Qt::Vertical ? QBoxLayout::TopToBottom
                                                             : QBoxLayout::LeftToRight);
    layout->addLayout(parts, 1);
    steps_ = new QListWidget(this);
    steps_->setObjectName(name + "lepesek");
    parts->addWidget(steps_, 3);
    points_ = new QTableWidget(0, 2, this);
    points_->setObjectName(name + "pontok");
    points_->verticalHeader()->hide();
    points_->verticalHeader()->setDefaultSectionSize(points_->fontMetrics().height() + 6);
    points_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    points_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    points_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    points_->setSelectionMode(QAbstractItemView::NoSelection);
    parts->addWidget(points_, 2);
    total_ = new QLabel(this);
    total_->setObjectName(name + "osszesen");
    total_->setFont(bold);
    total_->setWordWrap(true);
    layout->addWidget(total_);
    difference_ = new QLabel(this);
    difference_->setObjectName(name + "elteres");
    difference_->setWordWrap(true);
    difference_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(difference_);
    connect(steps_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && static_cast<std::size_t>(row) < shown_.steps.size()) {
            const LabCheckStep& s = shown_.steps[static_cast<std::size_t>(row)];
            if (s.from) {
                emit stepChosen(*s.from);
            } else if (s.differs && shown_.differenceAt) {
                emit stepChosen(*shown_.differenceAt);
            }
        }
    });
    captions_->onChange([this] { present(); });
    present();
}

LabCheckView::~LabCheckView() {
    // Each check still under way ends before its thread goes.
    for (QThread* thread : threads_) {
        thread->wait();
        delete thread;
    }
}

void LabCheckView::clear() {
    worker_ = nullptr; // a check under way is given up: its result is not shown
    words_ = {};
    present();
}

QString LabCheckView::askForAssignment(QWidget* parent) {
    return openFileName(parent, tr("Laborfeladat megnyitása"),
                        tr("Laborfeladatok (*.json);;Minden fájl (*)"));
}

void LabCheckView::setStepWords(bool shown) {
    stepWords_ = shown;
    present();
}

void LabCheckView::run(std::function<LabCheckWords()> check) {
    // A check under way is given up, not waited for: it ends on its own, its result unseen.
    auto result = std::make_shared<LabCheckWords>();
    QThread* thread = QThread::create([check = std::move(check), result] { *result = check(); });
    worker_ = thread;
    threads_.push_back(thread);
    connect(thread, &QThread::finished, this, [this, thread, result] {
        threads_.erase(std::remove(threads_.begin(), threads_.end(), thread), threads_.end());
        thread->deleteLater();
        if (thread != worker_) {
            return;
        }
        worker_ = nullptr;
        words_ = *result;
        present();
        emit checked();
    });
    title_->setText(tr("Ellenőrzés…"));
    thread->start();
}

void LabCheckView::present() {
    shown_ = words_ ? words_() : LabCheck{};
    const LabCheck& c = shown_;
    if (!c.refusal.isEmpty()) {
        title_->setText(tr("A feladat nem ellenőrizhető"));
    } else if (c.student.isEmpty()) {
        title_->setText(c.title);
    } else {
        title_->setText(QStringLiteral("%1 — %2").arg(c.title, c.student));
    }
    steps_->blockSignals(true);
    steps_->clear();
    for (std::size_t k = 0; k < c.steps.size(); ++k) {
        const LabCheckStep& s = c.steps[k];
        auto* item =
            new QListWidgetItem(stepWords_ && !s.words.isEmpty()
                                    ? QStringLiteral("%1. %2 — %3").arg(k + 1).arg(s.text, s.words)
                                    : QStringLiteral("%1. %2").arg(k + 1).arg(s.text),
                                steps_);
        item->setToolTip(s.words);
        if (s.differs) {
            item->setBackground(rowColour(differsRgb));
        } else if (s.from) {
            item->setBackground(rowColour(foundRgb));
        }
    }
    steps_->blockSignals(false);
    points_->setHorizontalHeaderLabels({tr("Szempont"), tr("Pont")});
    points_->setRowCount(static_cast<int>(c.criteria.size()));
    for (std::size_t i = 0; i < c.criteria.size(); ++i) {
        const LabCheckCriterion& k = c.criteria[i];
        const int row = static_cast<int>(i);
        points_->setItem(row, 0, new QTableWidgetItem(k.name));
        auto* value =
            new QTableWidgetItem(QStringLiteral("%1 / %2").arg(k.points).arg(k.maxPoints));
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setBackground(rowColour(k.passed ? foundRgb : differsRgb));
        points_->setItem(row, 1, value);
    }
    if (!c.graded) {
        total_->setText(c.refusal.isEmpty() && !c.steps.empty()
                            ? tr("Ezt kell felvenni: a lépések sorban; %1.").arg(c.setting)
                            : QString());
    } else {
        total_->setText(
            c.passed
                ? tr("Összesen: %1 / %2 pont — megfelelt").arg(c.points).arg(c.maxPoints)
                : tr("Összesen: %1 / %2 pont — nem felelt meg").arg(c.points).arg(c.maxPoints));
    }
    // A refusal says why and where; a grade's first difference says where the bus differs.
    const QString said = !c.refusal.isEmpty()                 ? c.refusal
                         : c.graded && c.difference.isEmpty() ? tr("Nincs eltérés.")
                                                              : c.difference;
    difference_->setText(said);
    difference_->setStyleSheet(!c.refusal.isEmpty() || !c.difference.isEmpty()
                                   ? QStringLiteral("color: #B00000")
                                   : QString());
}

} // namespace i2c::ui
