// The practice page's series: started, worked through, kept as it goes, listed with its score,
// handed in; opened from a file and written to one (the series, its summary, a question bank).
#include "i2c_gyakorlas/ui/practice_page.h"

#include "i2c_gyakorlas/ui/practice_widgets.h"

#include "i2c/export/timing_words.h"
#include "i2c/io/save_file.h"
#include "i2c/ui/caption_keeper.h"
#include "i2c/ui/file_dialogs.h"
#include "i2c/ui/labels.h"
#include "i2c/ui/messages.h"
#include "i2c/ui/signal_chart.h"
#include "i2c/ui/spin_field.h"
#include "i2c_gyakorlas/export/class_grading.h"
#include "i2c_gyakorlas/export/exercise_json.h"
#include "i2c_gyakorlas/export/exercise_words.h"
#include "i2c_gyakorlas/picture/moodle_quiz.h"
#include "i2c_gyakorlas/picture/worksheet.h"

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace i2c::gyakorlas {

using namespace practice_widgets;

QWidget* PracticePage::buildSeries(QWidget* tab) {
    auto* group = new QGroupBox(tab);
    captions_->keep(group, "title", QT_TR_NOOP("Sorozat"));
    auto* l = new QGridLayout(group);
    l->setContentsMargins(6, 4, 6, 4);
    list_ = new QListWidget(group);
    list_->setObjectName(named("lista"));
    list_->setFixedHeight(96);
    list_->setWordWrap(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    score_ = new QLabel(group);
    score_->setObjectName(named("pont"));
    score_->setMinimumWidth(200);
    score_->setWordWrap(true);
    auto* save = button("mentes", group);
    captions_->keep(save, "text", QT_TR_NOOP("Mentés…"));
    auto* open = button("megnyitas", group);
    captions_->keep(open, "text", QT_TR_NOOP("Sorozat megnyitása…"));
    auto* summary = button("pdf", group);
    captions_->keep(summary, "text", QT_TR_NOOP("Összesítő (PDF)…"));
    auto* quiz = button("moodle", group);
    captions_->keep(quiz, "text", QT_TR_NOOP("Moodle-kérdésbank…"));
    l->addWidget(list_, 0, 0);
    l->addWidget(score_, 1, 0);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(open);
    buttons->addWidget(save);
    buttons->addWidget(summary);
    buttons->addWidget(quiz);
    buttons->addStretch();
    l->addLayout(buttons, 0, 1, 2, 1);
    connect(save, &QPushButton::clicked, this, &PracticePage::lab_i2c_gyak_mentesClick);
    connect(open, &QPushButton::clicked, this, &PracticePage::lab_i2c_gyak_megnyitasClick);
    connect(summary, &QPushButton::clicked, this, &PracticePage::lab_i2c_gyak_pdfClick);
    connect(quiz, &QPushButton::clicked, this, &PracticePage::lab_i2c_gyak_moodleClick);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int r) {
        if (series_ && r >= 0 && static_cast<std::size_t>(r) != series_->current &&
            static_cast<std::size_t>(r) < series_->entries.size()) {
            series_->current = static_cast<std::size_t>(r);
            const SeriesEntry& e = series_->entries[series_->current];
            task_ = e.task;
            grade_ = e.grade;
            hint_ = e.hint;
            clearAnswer();
            present();
            showFeedback();
        }
    });
    return group;
}

void PracticePage::lab_i2c_gyak_sorozatClick() {
    if (chosenKind() == TaskKind::Recording && !recordingTaskOf(0)) {
        return;
    }
    series_ = chosenKind() == TaskKind::Recording
                  ? recordingSeries(*recording_, chosenLevel(),
                                    static_cast<std::uint32_t>(seed_->value()), count_->value())
                  : makeSeries(chosenKind(), chosenLevel(),
                               static_cast<std::uint32_t>(seed_->value()), count_->value());
    series_->exam = exam_->isChecked();
    series_->student = student_->text().trimmed().toStdString();
    clock_.start();
    showTask(series_->entries.front().task);
    keepSeries();
    showSeries();
}

void PracticePage::lab_i2c_gyak_beadasClick() {
    if (!series_ || !series_->exam || series_->handedIn) {
        return;
    }
    series_->handedIn = true;
    keepSeries();
    present();
    showFeedback();
    markBits();
    showSeries();
}

void PracticePage::lab_i2c_gyak_kovetkezoClick() {
    if (series_) {
        if (series_->current + 1 < series_->entries.size()) {
            ++series_->current;
            const SeriesEntry& e = series_->entries[series_->current];
            task_ = e.task;
            grade_ = e.grade;
            hint_ = e.hint;
            clearAnswer();
            present();
            showFeedback();
            keepSeries();
            showSeries();
        }
        return;
    }
    seed_->setValue(seed_->value() + 1);
    lab_i2c_gyak_ujClick();
}

void PracticePage::lab_i2c_gyak_megnyitasClick() {
    const QString path = ui::openFileName(chart_->window(), tr("Sorozat megnyitása"), tr("Gyakorlás (*.json)"));
    if (!path.isEmpty()) {
        openSeries(path);
    }
}

bool PracticePage::openSeries(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        messages_.error(tr("A sorozat nem olvasható: %1 (%2)").arg(path, file.errorString()));
        return false;
    }
    // A series file is small: what is beyond 4 MiB is no series of this program's.
    const HandedInSeries read = readHandedIn(path, file.read(4 << 20));
    if (!read.series) {
        messages_.error(tr("Ez nem gyakorló sorozat: %1 (%2)").arg(path, read.error));
        return false;
    }
    series_ = read.series;
    // Opened to be seen graded: an exam's results are shown as handed in.
    series_->handedIn = series_->exam;
    clock_.invalidate();
    showTask(series_->entries[series_->current].task);
    const SeriesEntry& e = series_->entries[series_->current];
    grade_ = e.grade;
    hint_ = e.hint;
    present();
    showFeedback();
    showSeries();
    if (!read.intact) {
        messages_.warning(damagedSeriesText());
    }
    return true;
}

void PracticePage::lab_i2c_gyak_mentesClick() {
    const QString path = ui::saveFileName(chart_->window(), tr("Sorozat mentése"),
                                          tr("gyakorlas") + QStringLiteral(".json"), tr("Gyakorlás (*.json)"));
    if (!path.isEmpty()) {
        saveSeries(path);
    }
}

void PracticePage::lab_i2c_gyak_pdfClick() {
    const QString path = ui::saveFileName(chart_->window(), tr("Összesítő mentése"),
                                          tr("gyakorlas") + QStringLiteral(".pdf"), tr("PDF dokumentum (*.pdf)"));
    if (!path.isEmpty()) {
        saveSummary(path);
    }
}

// An exam's answers stay unseen until it is handed in: what would show them is refused, with
// `said` in a message.
bool PracticePage::withheldInExam(const QString& said) {
    if (series_ && !series_->answersShown()) {
        messages_.information(said);
        return true;
    }
    return false;
}

bool PracticePage::saveSummary(const QString& path) {
    if (withheldInExam(tr("Vizsga: az összesítő a sorozat beadása után készíthető."))) {
        return false;
    }
    return writeSeries([this, &path] { saveSeriesSummary(path, *series_); });
}

void PracticePage::lab_i2c_gyak_moodleClick() {
    const QString path = ui::saveFileName(chart_->window(), tr("Moodle-kérdésbank mentése"),
                                          tr("gyakorlas") + QStringLiteral(".xml"), tr("Moodle XML (*.xml)"));
    if (!path.isEmpty()) {
        saveQuiz(path);
    }
}

bool PracticePage::saveQuiz(const QString& path) {
    // The bank holds every answer.
    if (withheldInExam(tr("Vizsga: a kérdésbank a sorozat beadása után készíthető."))) {
        return false;
    }
    return writeSeries([this, &path] {
        std::vector<Task> tasks;
        for (const SeriesEntry& e : series_->entries) {
            tasks.push_back(e.task);
        }
        saveMoodleQuiz(path, quizCategories(tasks, 0));
    });
}

bool PracticePage::saveSeries(const QString& path) {
    return writeSeries([this, &path] {
        io::saveFile(path, QJsonDocument(seriesJson(*series_)).toJson(QJsonDocument::Indented));
    });
}

// The series under way, written by `write`; a failure said in a message.
bool PracticePage::writeSeries(const std::function<void()>& write) {
    if (!series_) {
        messages_.information(
            tr("Nincs mentendő sorozat: indítson egyet a „Sorozat indítása” gombbal."));
        return false;
    }
    keepSeries();
    try {
        write();
    } catch (const std::exception& error) {
        messages_.error(QString::fromUtf8(error.what()));
        return false;
    }
    return true;
}

void PracticePage::keepSeries() {
    if (!series_) {
        return;
    }
    if (clock_.isValid()) {
        series_->seconds += clock_.restart() / 1000;
    }
    if (store_.save) {
        store_.save(QJsonDocument(seriesJson(*series_)).toJson(QJsonDocument::Compact));
    }
}

// How a task of the series stands: what its first check scored, once it may be shown.
QString PracticePage::entryResult(const SeriesEntry& e) const {
    if (e.attempts.empty()) {
        return e.practice() ? tr("gyakorlás, nincs még válasz") : tr("nincs még válasz");
    }
    if (!answersShown()) {
        return tr("válasz rögzítve");
    }
    if (e.practice()) {
        return tr("gyakorlás, 0 pont");
    }
    const QString points = pointsText(e.points());
    const Grade& first = e.attempts.front().grade;
    return first.correct    ? tr("helyes, %1").arg(points)
           : e.points() > 0 ? tr("részben helyes, %1").arg(points)
                            : tr("hibás");
}

// "1 pont", "0,5 pont"; "1 point", "0.5 points".
QString PracticePage::pointsText(double points) {
    return points == 1.0 ? tr("1 pont") : tr("%1 pont").arg(ui::numberText(points, 2));
}

void PracticePage::showSeries() {
    list_->blockSignals(true);
    list_->clear();
    if (!series_) {
        score_->setText(tr("Egy-egy feladat; sorozathoz válassza a „Sorozat indítása” gombot."));
        list_->blockSignals(false);
        return;
    }
    for (std::size_t i = 0; i < series_->entries.size(); ++i) {
        const SeriesEntry& e = series_->entries[i];
        const QString result = entryResult(e);
        list_->addItem(
            tr("%1. %2 (%3): %4").arg(i + 1).arg(taskLabel(e.task), kindName(e.task.kind), result));
    }
    list_->setCurrentRow(static_cast<int>(series_->current));
    list_->blockSignals(false);
    const long long seconds = series_->seconds;
    const QString time =
        QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    score_->setText(answersShown()
                        ? tr("Pontszám: %1 / %2, helyes: %3, idő: %4")
                              .arg(ui::numberText(series_->points(), 2))
                              .arg(series_->entries.size())
                              .arg(series_->right())
                              .arg(time)
                        : tr("Vizsga: %1 / %2 feladat megválaszolva, idő: %3. Az eredmény a "
                             "„Beadás” után látszik.")
                              .arg(series_->answered())
                              .arg(series_->entries.size())
                              .arg(time));
}

} // namespace i2c::gyakorlas
